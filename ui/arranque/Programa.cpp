// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/Programa.h"

#include <QApplication>

#include "ui/arranque/TraduccionesDeQt.h"
#include "ui/arranque/VigiaDelArranque.h"
#include "ui/ventanas/frmVelmaras.h"

namespace velmaras::ui {

int EjecutarPrograma(int argc, char** argv, const std::function<void(QWidget&)>& AntesDeMostrar) {
  ExigirPantalla();
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8("Velmaras métricas"));  // for screen readers
  CargarTraduccionesDeQt(aplicacion);
  QGuiApplication::setDesktopFileName("io.github.velmaras.Metricas");  // its menu entry, on Wayland
  frmVelmaras ventana;
  ConcluirAlPintar(ventana);
  if (AntesDeMostrar) AntesDeMostrar(ventana);
  ventana.show();
  return QApplication::exec();
}

}  // namespace velmaras::ui
