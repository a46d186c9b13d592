// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/Twips.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velmaras::ui {

// Turns layout lengths in twips, 1440 to the inch, into whole pixels, and measures how far a font
// outgrows the layouts. Points and rectangles round through this one function, to the nearest
// pixel: 100 twips at 96 per inch are 6.67, so 7.
int TwipsAPixeles(int TwipsAux, double PuntosPorPulgadaAux) {
  return static_cast<int>(std::lround(TwipsAux * PuntosPorPulgadaAux / 1440.0));
}

QRect RectanguloDeTwips(int IzquierdaAux, int ArribaAux, int AnchoAux, int AltoAux,
                        double PuntosPorPulgadaXAux, double PuntosPorPulgadaYAux) {
  // The size is the difference of two rounded corners, so controls that share an edge in twips
  // share it in pixels. At 96 per inch, left 100 and width 100 give 7 and 13: 6 wide, not 7.
  const QPoint arribaIzquierda =
      PuntoDeTwips(IzquierdaAux, ArribaAux, PuntosPorPulgadaXAux, PuntosPorPulgadaYAux);
  const QPoint abajoDerecha = PuntoDeTwips(IzquierdaAux + AnchoAux, ArribaAux + AltoAux,
                                           PuntosPorPulgadaXAux, PuntosPorPulgadaYAux);
  return {arribaIzquierda,
          QSize(abajoDerecha.x() - arribaIzquierda.x(), abajoDerecha.y() - arribaIzquierda.y())};
}

double EscalaDeFuente(const QFont& FuenteAux, double PuntosPorPulgadaAux) {
  // Captions of the main window with their widths, in twips, in the font the layouts were drawn
  // for.
  static const std::pair<const char*, int> Muestras[] = {
      {"Tipo de unidad:", 1110},   {"Unidad dato:", 915}, {"Unidad a convertir:", 1350},
      {"Dato a convertir:", 1185}, {"Conversión:", 840},
  };
  const QFontMetricsF medidas(FuenteAux);
  // Starting at 1.0 keeps a narrower font from shrinking the layout.
  double escala = 1.0;
  for (const auto& [texto, twips] : Muestras) {
    const double ancho = medidas.horizontalAdvance(QString::fromUtf8(texto));
    // The caption that grows most decides: 90 pixels at 96 per inch are 1350 twips, which against
    // 1110 give about 1.22.
    escala = std::max(escala, ancho * 1440.0 / (twips * PuntosPorPulgadaAux));
  }
  return escala;
}

QPoint PuntoDeTwips(int XAux, int YAux, double PuntosPorPulgadaXAux, double PuntosPorPulgadaYAux) {
  return {TwipsAPixeles(XAux, PuntosPorPulgadaXAux), TwipsAPixeles(YAux, PuntosPorPulgadaYAux)};
}

}  // namespace velmaras::ui
