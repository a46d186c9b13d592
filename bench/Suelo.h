// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QEvent>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <optional>

// What the start-up floors share: the window's size from the command line, and the exit at its
// first paint or after an idle time, as the program does under its probe.
namespace velmaras::bench {

// Leaves at once after the first paint, or after the window has stood idle ReposoAux ms more,
// so that the work a program queues after its first paint counts too.
class SalidaAlPintar : public QObject {
 public:
  explicit SalidaAlPintar(int ReposoAux = 0) : Reposo_(ReposoAux) {}

 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
    if (EventoAux->type() == QEvent::Paint) {
      ObjetoAux->removeEventFilter(this);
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

// The idle time after the first paint, in ms, from an argument ("2000"); 0 when it is none.
inline int ReposoPedido(const char* ArgumentoAux) {
  return ArgumentoAux == nullptr ? 0 : std::max(0, std::atoi(ArgumentoAux));
}

// ANCHOxALTO, in pixels, the program's first argument; none when it is not that.
inline std::optional<QSize> TamanoPedido() {
  const QStringList medidas = QApplication::arguments().value(1).split('x');
  bool anchoLeido = false;
  bool altoLeido = false;
  const QSize tamano(medidas.value(0).toInt(&anchoLeido), medidas.value(1).toInt(&altoLeido));
  if (medidas.size() != 2 || !anchoLeido || !altoLeido) return std::nullopt;
  return tamano;
}

}  // namespace velmaras::bench
