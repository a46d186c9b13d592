// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>

// Layouts are given in twips, 1/1440 inch, and shown at the screen's logical DPI, so that they
// scale with the fonts (at 96 DPI, 15 twips make a pixel).
namespace velmaras::ui {

[[nodiscard]] int TwipsAPixeles(int TwipsAux, double PuntosPorPulgadaAux);

// Rounds the edges, not the sizes, so that controls whose edges meet in twips meet in pixels.
[[nodiscard]] QRect RectanguloDeTwips(int IzquierdaAux, int ArribaAux, int AnchoAux, int AltoAux,
                                      double PuntosPorPulgadaXAux, double PuntosPorPulgadaYAux);

[[nodiscard]] QPoint PuntoDeTwips(int XAux, int YAux, double PuntosPorPulgadaXAux,
                                  double PuntosPorPulgadaYAux);

}  // namespace velmaras::ui
