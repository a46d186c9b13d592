// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <cstdio>

#include "ui/TraduccionesDeQt.h"
#include "ui/frmVelmaras.h"

namespace {

// Without a display Qt aborts with a message about platform plugins; say what is wrong instead.
bool HayPantalla() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HayPantalla()) {
    std::fputs(
        "velmaras-metricas necesita una sesión gráfica (no hay DISPLAY ni WAYLAND_DISPLAY); "
        "sin pantalla, ejecútelo dentro de xvfb-run, por ejemplo: xvfb-run scripts/run\n",
        stderr);
    return 1;
  }
  QApplication aplicacion(argc, argv);
  velmaras::ui::CargarTraduccionesDeQt(aplicacion);
  QGuiApplication::setDesktopFileName("io.github.velmaras.Metricas");  // its menu entry, on Wayland
  velmaras::ui::frmVelmaras ventana;
  ventana.show();
  return QApplication::exec();
}
