// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The start-up floor: a Qt Widgets program that shows one empty dialog of the size given as
// ANCHOxALTO, in pixels, and leaves once its first paint is done.  With a second argument the
// dialog shows that text on a label: the floor of any window with text, which must load a font.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <cstdlib>
#include <optional>

namespace {

// Leaves at once when the first paint is done, as the program does under its probe.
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

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  const QStringList medidas = QApplication::arguments().value(1).split('x');
  bool anchoLeido = false;
  bool altoLeido = false;
  const int ancho = medidas.value(0).toInt(&anchoLeido);
  const int alto = medidas.value(1).toInt(&altoLeido);
  if (medidas.size() != 2 || !anchoLeido || !altoLeido) {
    qWarning("uso: velmaras_bench_minimo ANCHOxALTO [TEXTO]");
    return 2;
  }
  QDialog dialogo;
  dialogo.setFixedSize(ancho, alto);
  std::optional<QLabel> etiqueta;
  if (QApplication::arguments().size() > 2)
    etiqueta.emplace(QApplication::arguments().at(2), &dialogo);
  SalidaAlPintar salida;
  dialogo.installEventFilter(&salida);
  dialogo.show();
  return QApplication::exec();
}
