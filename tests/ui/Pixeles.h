// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

// What a user sees of a control, measured on the pixels of the grabbed window.
namespace pixeles {

// A widget as drawn, at the screen's device pixel ratio, and a rectangle of its own logical
// coordinates in that image's pixels.
inline QImage Captura(QWidget& ControlAux) { return ControlAux.grab().toImage(); }

inline QRect EnPixeles(const QImage& ImagenAux, const QRect& LogicoAux) {
  const double escala = ImagenAux.devicePixelRatio();
  return QRect(QPoint(static_cast<int>(LogicoAux.left() * escala),
                      static_cast<int>(LogicoAux.top() * escala)),
               QPoint(static_cast<int>((LogicoAux.right() + 1) * escala) - 1,
                      static_cast<int>((LogicoAux.bottom() + 1) * escala) - 1));
}

// WCAG 2's contrast ratio, from 1 to 21, worked out here apart from the program's own.
inline double Contraste(const QColor& UnoAux, const QColor& OtroAux) {
  const auto luminancia = [](const QColor& ColorAux) {
    double total = 0;
    const double pesos[] = {0.2126, 0.7152, 0.0722};
    const double canales[] = {ColorAux.redF(), ColorAux.greenF(), ColorAux.blueF()};
    for (int i = 0; i < 3; ++i) {
      const double c = canales[i];
      total += pesos[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return total;
  };
  const double a = luminancia(UnoAux);
  const double b = luminancia(OtroAux);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The commonest colour of a rectangle: the background that a text is drawn on.
inline QColor Fondo(const QImage& ImagenAux, const QRect& ZonaAux) {
  QHash<QRgb, int> cuentas;
  for (int y = ZonaAux.top(); y <= ZonaAux.bottom(); ++y)
    for (int x = ZonaAux.left(); x <= ZonaAux.right(); ++x) ++cuentas[ImagenAux.pixel(x, y)];
  QRgb comun = 0;
  int mas = -1;
  for (auto i = cuentas.cbegin(); i != cuentas.cend(); ++i) {
    if (i.value() > mas) {
      mas = i.value();
      comun = i.key();
    }
  }
  return QColor::fromRgb(comun);
}

// The pixel of a rectangle that stands out most from its background: a text's full ink, where
// its stems cover whole pixels.
inline QColor Tinta(const QImage& ImagenAux, const QRect& ZonaAux) {
  const QColor fondo = Fondo(ImagenAux, ZonaAux);
  QColor tinta = fondo;
  for (int y = ZonaAux.top(); y <= ZonaAux.bottom(); ++y) {
    for (int x = ZonaAux.left(); x <= ZonaAux.right(); ++x) {
      const QColor color = ImagenAux.pixelColor(x, y);
      if (Contraste(color, fondo) > Contraste(tinta, fondo)) tinta = color;
    }
  }
  return tinta;
}

// The bounding box of every pixel of a rectangle that differs from its background.
inline QRect CajaDeTinta(const QImage& ImagenAux, const QRect& ZonaAux) {
  const QRgb fondo = Fondo(ImagenAux, ZonaAux).rgb();
  QRect caja;
  for (int y = ZonaAux.top(); y <= ZonaAux.bottom(); ++y) {
    for (int x = ZonaAux.left(); x <= ZonaAux.right(); ++x) {
      if (ImagenAux.pixel(x, y) != fondo) caja |= QRect(x, y, 1, 1);
    }
  }
  return caja;
}

}  // namespace pixeles
