// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "ui/ExigirPantalla.h"
#include "ui/SondaDeArranque.h"
#include "ui/frmVelmaras.h"

int main(int argc, char** argv) {
  velmaras::ui::ExigirPantalla();
  QApplication aplicacion(argc, argv);
  QGuiApplication::setDesktopFileName("io.github.velmaras.Metricas");  // its menu entry, on Wayland
  velmaras::ui::frmVelmaras ventana;
  velmaras::ui::SondaDeArranque sonda(ventana);
  ventana.show();
  return QApplication::exec();
}
