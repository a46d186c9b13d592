// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The start-up floor: a Qt Widgets program that shows one empty dialog of the size given as
// ANCHOxALTO, in pixels, and leaves once its first paint is done.  With a second argument the
// dialog shows that text on a label: the floor of any window with text, which must load a font.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <optional>

#include "Suelo.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  const std::optional<QSize> tamano = velmaras::bench::TamanoPedido();
  if (!tamano) {
    qWarning("uso: velmaras_bench_minimo ANCHOxALTO [TEXTO]");
    return 2;
  }
  QDialog dialogo;
  dialogo.setFixedSize(*tamano);
  std::optional<QLabel> etiqueta;
  if (QApplication::arguments().size() > 2)
    etiqueta.emplace(QApplication::arguments().at(2), &dialogo);
  velmaras::bench::SalidaAlPintar salida;
  dialogo.installEventFilter(&salida);
  dialogo.show();
  return QApplication::exec();
}
