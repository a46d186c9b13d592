// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QWidget>

namespace velmaras::ui {

// A notification for screen readers alone: it draws nothing and takes no room nor focus.  Each
// text is told as a notification that appears, which a screen reader speaks wherever the focus is,
// without moving it, and flashes on the braille display: Orca reads a notification's labels.
class Anunciador : public QWidget {
 public:
  explicit Anunciador(QWidget& PadreAux);

  void Decir(const QString& TextoAux);

 private:
  QLabel Texto_{this};
};

}  // namespace velmaras::ui
