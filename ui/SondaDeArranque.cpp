// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/SondaDeArranque.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace velmaras::ui {

SondaDeArranque::SondaDeArranque(QWidget& VentanaAux) {
  if (!qEnvironmentVariableIsEmpty("VELMARAS_SALIR_AL_PINTAR")) VentanaAux.installEventFilter(this);
}

bool SondaDeArranque::eventFilter(QObject* ObjetoAux, QEvent* EventoAux) {
  if (EventoAux->type() == QEvent::Paint) {
    const QSize tamano = static_cast<QWidget*>(ObjetoAux)->size();
    ObjetoAux->removeEventFilter(this);
    // Queued, so that the paint of the children and the flush finish first.
    QMetaObject::invokeMethod(
        qApp,
        [tamano] {
          std::printf("%dx%d\n", tamano.width(), tamano.height());
          std::fflush(stdout);
          std::_Exit(0);
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace velmaras::ui
