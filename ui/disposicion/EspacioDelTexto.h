// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QSizeF>

class QFont;
class QWidget;

namespace velmaras::ui {

// The smallest factor by which a control's box, in pixels, may be scaled with the control's text,
// in the given font, still whole inside it, in width and in height: a caption or a button's text
// on one line, a wrapping label's text in its lines, a line of text in a list or a text box, two
// lines in the result label.  0 for a control with no text (a picture).
[[nodiscard]] double EscalaParaSuTexto(const QWidget& ControlAux, const QFont& FuenteAux,
                                       QSizeF CajaAux);

}  // namespace velmaras::ui
