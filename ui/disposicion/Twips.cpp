// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/disposicion/Twips.h"

#include <cmath>

namespace velmaras::ui {

// Turns twips into whole pixels, each axis at its own DPI. Points and rectangles all go through
// this one rounding, so equal coordinates land on the same pixel; halves round away from zero.
int TwipsAPixeles(int TwipsAux, double PuntosPorPulgadaAux) {
  return static_cast<int>(std::lround(TwipsAux * PuntosPorPulgadaAux / 1440.0));
}

QRect RectanguloDeTwips(int IzquierdaAux, int ArribaAux, int AnchoAux, int AltoAux,
                        double PuntosPorPulgadaXAux, double PuntosPorPulgadaYAux) {
  const QPoint arribaIzquierda =
      PuntoDeTwips(IzquierdaAux, ArribaAux, PuntosPorPulgadaXAux, PuntosPorPulgadaYAux);
  // At 96 DPI, left 10 and width 25 give edges 1 and 2, so one pixel, though 25 twips alone round
  // to 2.
  const QPoint abajoDerecha = PuntoDeTwips(IzquierdaAux + AnchoAux, ArribaAux + AltoAux,
                                           PuntosPorPulgadaXAux, PuntosPorPulgadaYAux);
  // Built from a size because QRect counts a bottom-right corner as inside, one pixel more.
  return {arribaIzquierda,
          QSize(abajoDerecha.x() - arribaIzquierda.x(), abajoDerecha.y() - arribaIzquierda.y())};
}

QPoint PuntoDeTwips(int XAux, int YAux, double PuntosPorPulgadaXAux, double PuntosPorPulgadaYAux) {
  return {TwipsAPixeles(XAux, PuntosPorPulgadaXAux), TwipsAPixeles(YAux, PuntosPorPulgadaYAux)};
}

}  // namespace velmaras::ui
