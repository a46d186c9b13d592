// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QSizeF>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmaras::ui {

class TextoDeResultado;

// The smallest factor by which a control's box, in pixels, may be scaled with the control's text,
// in the given font, still whole inside it, in width and in height; one function for each kind.
// A caption on one line, a wrapping label's text in its lines; 0 for a picture.
[[nodiscard]] double EscalaParaSuTexto(const QLabel& EtiquetaAux, const QFont& FuenteAux,
                                       QSizeF CajaAux);
// Two lines of the result.
[[nodiscard]] double EscalaParaSuTexto(const TextoDeResultado& ResultadoAux,
                                       const QFont& FuenteAux, QSizeF CajaAux);
// One line in a button, a list or a text box.
[[nodiscard]] double EscalaParaSuTexto(const QPushButton& BotonAux, const QFont& FuenteAux,
                                       QSizeF CajaAux);
[[nodiscard]] double EscalaParaSuTexto(const QComboBox& ListaAux, const QFont& FuenteAux,
                                       QSizeF CajaAux);
[[nodiscard]] double EscalaParaSuTexto(const QLineEdit& TextoAux, const QFont& FuenteAux,
                                       QSizeF CajaAux);

}  // namespace velmaras::ui
