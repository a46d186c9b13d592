// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The program's start-up, timed by scripts/bench: the main window of velmaras-metricas, started
// as the program starts it, that writes its size in pixels ("ANCHOxALTO") on standard output once
// its first paint is done and leaves at once.  The process then lasts as long as the start-up,
// without the teardown.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "ui/arranque/Programa.h"

namespace {

class SondaDeArranque : public QObject {
 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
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
};

}  // namespace

int main(int argc, char** argv) {
  SondaDeArranque sonda;
  return velmaras::ui::EjecutarPrograma(
      argc, argv, [&sonda](QWidget& VentanaAux) { VentanaAux.installEventFilter(&sonda); });
}
