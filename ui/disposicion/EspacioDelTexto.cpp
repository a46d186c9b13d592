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
#include <limits>

#include "ui/controles/TextoDeResultado.h"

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
// No factor makes a box of no width or no height hold a text, as Factor says by its division.
double FactorEnLineas(const QFontMetrics& MedidasAux, const QString& TextoAux, QSizeF CajaAux,
                      QSizeF MargenAux) {
  if (CajaAux.isEmpty()) return std::numeric_limits<double>::infinity();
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

double EscalaParaSuTexto(const QLabel& EtiquetaAux, const QFont& FuenteAux, QSizeF CajaAux) {
  if (EtiquetaAux.text().isEmpty()) return 0;
  const int marco = 2 * (EtiquetaAux.frameWidth() + EtiquetaAux.margin());
  const QSizeF margen(marco, marco);
  const QFontMetrics medidas(FuenteAux);
  if (EtiquetaAux.wordWrap()) return FactorEnLineas(medidas, EtiquetaAux.text(), CajaAux, margen);
  return Factor(medidas.size(0, EtiquetaAux.text()), CajaAux, margen);
}

double EscalaParaSuTexto(const TextoDeResultado& ResultadoAux, const QFont& FuenteAux,
                         QSizeF CajaAux) {
  return Factor(ResultadoAux.EspacioDelTexto(FuenteAux), CajaAux, {});
}

double EscalaParaSuTexto(const QPushButton& BotonAux, const QFont& FuenteAux, QSizeF CajaAux) {
  QStyleOptionButton opcion;
  opcion.initFrom(&BotonAux);
  opcion.rect = QRect(QPoint(), CajaAux.toSize());
  opcion.text = BotonAux.text();
  const QRect dentro =
      BotonAux.style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, &BotonAux);
  return Factor(QFontMetrics(FuenteAux).size(Qt::TextShowMnemonic, BotonAux.text()), CajaAux,
                Margen(CajaAux, dentro));
}

double EscalaParaSuTexto(const QComboBox& ListaAux, const QFont& FuenteAux, QSizeF CajaAux) {
  QStyleOptionComboBox opcion;
  opcion.initFrom(&ListaAux);
  opcion.rect = QRect(QPoint(), CajaAux.toSize());
  const QRect campo = ListaAux.style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                       QStyle::SC_ComboBoxEditField, &ListaAux);
  return Factor({0, static_cast<double>(QFontMetrics(FuenteAux).height())}, CajaAux,
                Margen(CajaAux, campo));
}

double EscalaParaSuTexto(const QLineEdit& TextoAux, const QFont& FuenteAux, QSizeF CajaAux) {
  QStyle& estilo = *TextoAux.style();
  QStyleOptionFrame opcion;
  opcion.initFrom(&TextoAux);
  opcion.rect = QRect(QPoint(), CajaAux.toSize());
  opcion.lineWidth = estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, &TextoAux);
  const QRect dentro = estilo.subElementRect(QStyle::SE_LineEditContents, &opcion, &TextoAux);
  // QLineEdit keeps a pixel above and below its text inside that rectangle.
  return Factor({0, static_cast<double>(QFontMetrics(FuenteAux).height() + 2)}, CajaAux,
                Margen(CajaAux, dentro));
}

}  // namespace velmaras::ui
