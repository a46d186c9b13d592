// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QEvent>
#include <QSize>
#include <QStringList>
#include <cstdlib>
#include <optional>

// What the start-up floors share: the window's size from the command line, and the exit at its
// first paint, as the program does under its probe.
namespace velmaras::bench {

class SalidaAlPintar : public QObject {
 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
    if (EventoAux->type() == QEvent::Paint) {
      ObjetoAux->removeEventFilter(this);
      QMetaObject::invokeMethod(
          qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};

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
