// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The program's start-up, timed by scripts/bench: the main window of velmaras-metricas, started
// as the program starts it, that writes its size in pixels ("ANCHOxALTO") on standard output once
// its first paint is done and leaves at once.  The process then lasts as long as the start-up,
// without the teardown.  With an argument, REPOSO_MS, it leaves that many ms after the first
// paint instead, the window idle meanwhile: what the program does once it is up counts too.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/arranque/Programa.h"

namespace {

class SondaDeArranque : public QObject {
 public:
  explicit SondaDeArranque(int ReposoAux) : Reposo_(ReposoAux) {}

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
          },
          Qt::QueuedConnection);
      if (Reposo_ > 0) {
        QTimer::singleShot(Reposo_, qApp, [] { std::_Exit(0); });
      } else {
        QMetaObject::invokeMethod(
            qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  int Reposo_;
};

}  // namespace

int main(int argc, char** argv) {
  SondaDeArranque sonda(argc > 1 ? std::max(0, std::atoi(argv[1])) : 0);
  // The program sees its own name alone.
  return velmaras::ui::EjecutarPrograma(
      1, argv, [&sonda](QWidget& VentanaAux) { VentanaAux.installEventFilter(&sonda); });
}
