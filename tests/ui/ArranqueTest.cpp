// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The real program, started where it cannot reach a display: exit code 1, no abort, and the
// Spanish line that names what is missing ahead of Qt's own reason (ArranqueFallido.h).  The
// cases that need an X server are in EnX11Test.cpp.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <utility>
#include <vector>

#include "NombreDeFila.h"
#include "ui/ArranqueFallido.h"

namespace {

struct Entorno {
  const char* Nombre;
  std::vector<std::pair<QString, QString>> Variables;
  QString Falta;  // what the line must name
  QString Razon;  // what Qt says after it, if anything
};

class Arranque : public ::testing::TestWithParam<Entorno> {};

TEST_P(Arranque, LaCausaAntesQueQt) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  for (const char* variable :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    entorno.remove(variable);
  }
  for (const auto& [variable, valor] : GetParam().Variables) entorno.insert(variable, valor);
  QProcess programa;
  programa.setProcessEnvironment(entorno);
  programa.start(QStringLiteral(VELMARAS_PROGRAMA), {});
  ASSERT_TRUE(programa.waitForStarted());
  // Not a measure of time: a program that opened its window after all would never end.
  if (!programa.waitForFinished(60000)) {
    programa.kill();
    programa.waitForFinished();
    FAIL() << "el programa no terminó";
  }
  const SalidaDelPrograma salida{programa.exitStatus(), programa.exitCode(),
                                 QString::fromUtf8(programa.readAllStandardOutput()),
                                 QString::fromUtf8(programa.readAllStandardError())};
  ComprobarFallo(salida, GetParam().Falta, GetParam().Razon);
}

INSTANTIATE_TEST_SUITE_P(
    SinPantalla, Arranque,
    ::testing::Values(Entorno{"sin_DISPLAY",
                              {},
                              QString::fromUtf8("DISPLAY no está definida"),
                              "qt.qpa.xcb: could not connect to display"},
                      Entorno{"DISPLAY_sin_servidor",
                              {{"DISPLAY", ":127"}},
                              QString::fromUtf8("no responde ningún servidor X en DISPLAY=:127"),
                              "could not connect to display :127"},
                      Entorno{"DISPLAY_sin_sentido",
                              {{"DISPLAY", "no:es:una:pantalla"}},
                              "DISPLAY=no:es:una:pantalla",
                              "could not connect to display no:es:una:pantalla"},
                      // Named whether Qt has its Wayland plugin (qt6-wayland) or not.
                      Entorno{"WAYLAND_DISPLAY_sin_compositor",
                              {{"WAYLAND_DISPLAY", "velmaras-sin-compositor"}},
                              "wayland",
                              "platform plugin \"wayland\""},
                      Entorno{"plataforma_inexistente",
                              {{"QT_QPA_PLATFORM", "inexistente"}},
                              QString::fromUtf8("Qt no tiene la plataforma gráfica «inexistente»"),
                              "Could not find the Qt platform plugin \"inexistente\""},
                      Entorno{"linuxfb_sin_framebuffer",
                              {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/velmaras-sin-framebuffer"}},
                              QString::fromUtf8("«linuxfb» no tiene ninguna pantalla"),
                              "/dev/velmaras-sin-framebuffer"},
                      // Qt says nothing of a platform without screens: the line alone says it.
                      Entorno{"offscreen_sin_pantallas",
                              {{"QT_QPA_PLATFORM", "offscreen:configfile=" VELMARAS_SIN_PANTALLA}},
                              QString::fromUtf8("«offscreen» no tiene ninguna pantalla"),
                              {}}),
    NombreDeFila{});

}  // namespace
