// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/Rotulos.h"

#include <QLabel>
#include <QPixmap>

namespace velmaras::ui {

// Configures labels in place; the helpers that set a text or picture resize the label last, once
// its size hint reflects the new content.
void TextoEnLineas(QLabel& EtiquetaAux) {
  EtiquetaAux.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EtiquetaAux.setWordWrap(true);
}

void TextoAjustado(QLabel& EtiquetaAux, const QString& TextoAux) {
  EtiquetaAux.setText(TextoAux);
  EtiquetaAux.adjustSize();
}

void ImagenAjustada(QLabel& CuadroAux, const QPixmap& ImagenAux) {
  CuadroAux.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  CuadroAux.setPixmap(ImagenAux);
  // The size hint counts the frame's width too, so the border is set before this.
  CuadroAux.adjustSize();
}

}  // namespace velmaras::ui
