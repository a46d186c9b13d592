// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QPixmap;
class QString;

// The settings of labels and picture boxes that the windows use, in the toolkit's terms.
namespace velmaras::ui {

// Left-aligned text that wraps at word boundaries inside the label's box.
void TextoEnLineas(QLabel& EtiquetaAux);

// Sets the caption of a label that sizes itself to its text, and resizes it.
void TextoAjustado(QLabel& EtiquetaAux, const QString& TextoAux);

// A picture box: shows the picture with a sunken border and sizes itself to fit it.
void ImagenAjustada(QLabel& CuadroAux, const QPixmap& ImagenAux);

}  // namespace velmaras::ui
