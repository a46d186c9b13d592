// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace velmaras::ui {

// The start-up probe of bench/: only when VELMARAS_SALIR_AL_PINTAR is set and not empty, it
// waits for the window's first paint, writes the window's size in pixels ("ANCHOxALTO") on
// standard output and leaves at once, so that the process lasts as long as its start-up,
// without the teardown.  Otherwise it does nothing.
class SondaDeArranque : public QObject {
 public:
  explicit SondaDeArranque(QWidget& VentanaAux);

 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override;
};

}  // namespace velmaras::ui
