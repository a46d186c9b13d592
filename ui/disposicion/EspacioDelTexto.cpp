// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/disposicion/EspacioDelTexto.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/controles/EtiquetaDeResultado.h"

namespace velmaras::ui {
namespace {

// Edges are rounded to whole pixels, so a scaled box may come out a pixel short of its exact size.
constexpr double Redondeo = 1.0;

// The factor at which a box, less a margin that does not scale (frames, the style's padding),
// holds a text of the given size.
double Factor(QSizeF TextoAux, QSizeF CajaAux, QSizeF MargenAux) {
  return std::max((TextoAux.width() + MargenAux.width() + Redondeo) / CajaAux.width(),
                  (TextoAux.height() + MargenAux.height() + Redondeo) / CajaAux.height());
}

// A wrapping text needs fewer lines in a wider box: the factor is found by halving the interval.
double FactorEnLineas(const QFontMetrics& MedidasAux, const QString& TextoAux, QSizeF CajaAux,
                      QSizeF MargenAux) {
  const auto cabe = [&](double EscalaAux) {
    const int ancho = static_cast<int>(EscalaAux * CajaAux.width() - MargenAux.width() - Redondeo);
    const int alto = static_cast<int>(EscalaAux * CajaAux.height() - MargenAux.height() - Redondeo);
    if (ancho <= 0 || alto <= 0) return false;
    const QRect medida =
        MedidasAux.boundingRect(QRect(0, 0, ancho, 1 << 20), Qt::TextWordWrap, TextoAux);
    return medida.width() <= ancho && medida.height() <= alto;
  };
  double cabeYa = 1.0;
  while (!cabe(cabeYa)) cabeYa *= 2;
  double noCabe = 0.0;
  while (cabeYa - noCabe > 1e-3) {
    const double medio = (cabeYa + noCabe) / 2;
    (cabe(medio) ? cabeYa : noCabe) = medio;
  }
  return cabeYa;
}

QSizeF Margen(QSizeF CajaAux, const QRect& DentroAux) {
  const QSize caja = CajaAux.toSize();
  return {static_cast<double>(caja.width() - DentroAux.width()),
          static_cast<double>(caja.height() - DentroAux.height())};
}

}  // namespace

double EscalaParaSuTexto(const QWidget& ControlAux, const QFont& FuenteAux, QSizeF CajaAux) {
  const QFontMetrics medidas(FuenteAux);
  const QRect caja(QPoint(), CajaAux.toSize());
  QStyle& estilo = *ControlAux.style();
  if (const auto* resultado = dynamic_cast<const EtiquetaDeResultado*>(&ControlAux)) {
    const int holgura = EtiquetaDeResultado::Holgura;
    const QMargins borde =
        resultado->contentsMargins() + QMargins(holgura, holgura, holgura, holgura);
    const QSizeF margen(borde.left() + borde.right(), borde.top() + borde.bottom());
    const int dosLineas =
        medidas.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, QStringLiteral("0\n0")).height();
    return Factor({0, static_cast<double>(dosLineas)}, CajaAux, margen);
  }
  if (const auto* etiqueta = dynamic_cast<const QLabel*>(&ControlAux)) {
    if (etiqueta->text().isEmpty()) return 0;
    const int marco = 2 * (etiqueta->frameWidth() + etiqueta->margin());
    const QSizeF margen(marco, marco);
    if (etiqueta->wordWrap()) return FactorEnLineas(medidas, etiqueta->text(), CajaAux, margen);
    return Factor(medidas.size(0, etiqueta->text()), CajaAux, margen);
  }
  if (const auto* boton = dynamic_cast<const QPushButton*>(&ControlAux)) {
    QStyleOptionButton opcion;
    opcion.initFrom(boton);
    opcion.rect = caja;
    opcion.text = boton->text();
    const QRect dentro = estilo.subElementRect(QStyle::SE_PushButtonContents, &opcion, boton);
    return Factor(medidas.size(Qt::TextShowMnemonic, boton->text()), CajaAux,
                  Margen(CajaAux, dentro));
  }
  if (const auto* lista = dynamic_cast<const QComboBox*>(&ControlAux)) {
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.rect = caja;
    const QRect campo =
        estilo.subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, lista);
    return Factor({0, static_cast<double>(medidas.height())}, CajaAux, Margen(CajaAux, campo));
  }
  if (const auto* texto = dynamic_cast<const QLineEdit*>(&ControlAux)) {
    QStyleOptionFrame opcion;
    opcion.initFrom(texto);
    opcion.rect = caja;
    opcion.lineWidth = estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, texto);
    const QRect dentro = estilo.subElementRect(QStyle::SE_LineEditContents, &opcion, texto);
    // QLineEdit keeps a pixel above and below its text inside that rectangle.
    return Factor({0, static_cast<double>(medidas.height() + 2)}, CajaAux, Margen(CajaAux, dentro));
  }
  return 0;
}

}  // namespace velmaras::ui
