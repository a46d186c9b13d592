// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/Colores.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velmaras::ui {

// Only the role this widget paints its background with changes; the rest of its palette stays.
// Without the auto-fill, a plain child widget would let its parent show through.
void ColorDeFondo(QWidget& ControlAux, const QColor& ColorAux) {
  QPalette paleta = ControlAux.palette();
  paleta.setColor(ControlAux.backgroundRole(), ColorAux);
  ControlAux.setPalette(paleta);
  ControlAux.setAutoFillBackground(true);
}

void ColorDeTexto(QWidget& ControlAux, const QColor& ColorAux) {
  QPalette paleta = ControlAux.palette();
  paleta.setColor(ControlAux.foregroundRole(), ColorAux);
  ControlAux.setPalette(paleta);
}

namespace {

// The relative luminance of an sRGB colour.
double Luminancia(const QColor& ColorAux) {
  // Undoes sRGB's gamma, which is linear near black: a channel of 0.5 gives about 0.214.
  const auto lineal = [](double CanalAux) {
    return CanalAux <= 0.04045 ? CanalAux / 12.92 : std::pow((CanalAux + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineal(ColorAux.redF()) + 0.7152 * lineal(ColorAux.greenF()) +
         0.0722 * lineal(ColorAux.blueF());
}

}  // namespace

double Contraste(const QColor& UnoAux, const QColor& OtroAux) {
  const double uno = Luminancia(UnoAux);
  const double otro = Luminancia(OtroAux);
  // Lighter over darker, so the order of the arguments does not matter: black and white give 1.05
  // / 0.05 = 21.
  return (std::max(uno, otro) + 0.05) / (std::min(uno, otro) + 0.05);
}

QColor ColorLegible(const QColor& ColorAux, const QPalette& PaletaAux, double MinimoAux) {
  const QColor fondo = PaletaAux.color(QPalette::Window);
  if (Contraste(ColorAux, fondo) >= MinimoAux) return ColorAux;
  const QColor delTema = PaletaAux.color(QPalette::WindowText);
  if (Contraste(delTema, fondo) >= MinimoAux) return delTema;
  // Not measured against MinimoAux: the better of the two reaches at least about 4.58 on any
  // background, so only a higher minimum can be missed.
  return Contraste(Qt::black, fondo) >= Contraste(Qt::white, fondo) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}
}  // namespace velmaras::ui
