// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QWidget>

namespace velmaras::ui {

// Notifications for screen readers alone: nothing is drawn, and no room nor focus is taken.  Each
// text is told by a notification that appears, which a screen reader speaks wherever the focus is,
// without moving it, and flashes on the braille display.
class Anunciador : public QWidget {
 public:
  explicit Anunciador(QWidget& PadreAux);

  void Decir(const QString& TextoAux);

 private:
  // Orca reads a notification's labels, the hidden ones too within a status bar, which this is;
  // hidden, the label stays out of what Orca reads of the window.
  QWidget Notificacion_{this};
  QLabel Texto_{&Notificacion_};
};

}  // namespace velmaras::ui
