// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/Programa.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "ui/arranque/TraduccionesDeQt.h"
#include "ui/arranque/VigiaDelArranque.h"
#include "ui/ventanas/frmVelmaras.h"

namespace velmaras::ui {
namespace {

constexpr const char* Version = "velmaras-metricas (Velmaras metricas) " VELMARAS_VERSION
                                "\n"
                                "Copyright (C) 2026 El equipo de Velmaras metricas.\n"
                                "Licencia MIT.\n";

constexpr const char* Uso =
    "Uso: velmaras-metricas [OPCIÓN]...\n"
    "Abre una ventana que convierte un valor de una unidad de medida a otra del mismo tipo.\n"
    "\n"
    "      --help     muestra esta ayuda y finaliza\n"
    "      --version  informa de la versión y finaliza\n"
    "\n"
    "Qt atiende sus propias opciones, como -platform.\n";

// --help and --version, as GNU programs answer them, before any display is looked for.
const char* Respuesta(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) return Uso;
    if (std::strcmp(argv[i], "--version") == 0) return Version;
  }
  return nullptr;
}

}  // namespace

int EjecutarPrograma(int argc, char** argv, const std::function<void(QWidget&)>& AntesDeMostrar) {
  if (const char* respuesta = Respuesta(argc, argv)) {
    return std::fputs(respuesta, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  VigilarArranque();
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8("Velmaras métricas"));  // for screen readers
  QGuiApplication::setDesktopFileName("io.github.velmaras.Metricas");  // its menu entry, on Wayland
  frmVelmaras ventana;
  // None of Qt's own texts is on screen before the first paint.
  ConcluirAlPintar(ventana, [&aplicacion] { CargarTraduccionesDeQt(aplicacion); });
  if (AntesDeMostrar) AntesDeMostrar(ventana);
  ventana.show();
  const int salida = QApplication::exec();
  ConcluirArranque();
  return salida;
}

}  // namespace velmaras::ui
