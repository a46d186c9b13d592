// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QPalette;
class QWidget;

// The colours of the windows' controls, and the contrast that keeps them readable.
namespace velmaras::ui {

void ColorDeFondo(QWidget& ControlAux, const QColor& ColorAux);
void ColorDeTexto(QWidget& ControlAux, const QColor& ColorAux);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21.
[[nodiscard]] double Contraste(const QColor& UnoAux, const QColor& OtroAux);

// A fixed colour where it keeps at least MinimoAux:1 against the palette's window colour;
// otherwise the palette's text colour, or black or white, whichever contrasts more, should that
// not do either.  A light palette keeps the windows' own colours; a dark one cannot hide them.
[[nodiscard]] QColor ColorLegible(const QColor& ColorAux, const QPalette& PaletaAux,
                                  double MinimoAux);

}  // namespace velmaras::ui
