// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The real program, started where it cannot reach a display: one Spanish line that names what is
// missing, exit code 1, no abort and nothing of Qt's own messages.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <utility>
#include <vector>

#include "NombreDeFila.h"

namespace {

struct Entorno {
  const char* Nombre;
  std::vector<std::pair<QString, QString>> Variables;
  QString Falta;  // what the line must name
};

class Arranque : public ::testing::TestWithParam<Entorno> {};

TEST_P(Arranque, UnaLineaYCodigoUno) {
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
  const QString salida = QString::fromUtf8(programa.readAllStandardOutput());
  const QString error = QString::fromUtf8(programa.readAllStandardError());
  SCOPED_TRACE(error.toStdString());
  EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(programa.exitCode(), 1);
  EXPECT_TRUE(salida.isEmpty());
  EXPECT_EQ(error.count(u'\n'), 1);
  EXPECT_TRUE(error.endsWith(u'\n'));
  EXPECT_TRUE(error.startsWith(QString::fromUtf8("velmaras-metricas no puede abrir su ventana: ")));
  EXPECT_TRUE(error.contains(GetParam().Falta, Qt::CaseInsensitive));
  EXPECT_FALSE(error.contains(QStringLiteral("scripts/")));
}

INSTANTIATE_TEST_SUITE_P(
    SinPantalla, Arranque,
    ::testing::Values(Entorno{"sin_DISPLAY", {}, QString::fromUtf8("DISPLAY no está definida")},
                      Entorno{"DISPLAY_sin_servidor", {{"DISPLAY", ":127"}}, "DISPLAY=:127"},
                      Entorno{"DISPLAY_sin_sentido",
                              {{"DISPLAY", "no:es:una:pantalla"}},
                              "DISPLAY=no:es:una:pantalla"},
                      // Named whether Qt has its Wayland plugin (qt6-wayland) or not.
                      Entorno{"WAYLAND_DISPLAY_sin_compositor",
                              {{"WAYLAND_DISPLAY", "velmaras-sin-compositor"}},
                              "wayland"},
                      Entorno{"plataforma_inexistente",
                              {{"QT_QPA_PLATFORM", "inexistente"}},
                              QString::fromUtf8("«inexistente»")},
                      Entorno{"linuxfb_sin_framebuffer",
                              {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/velmaras-sin-framebuffer"}},
                              QString::fromUtf8("«linuxfb» no tiene ninguna pantalla")},
                      Entorno{"offscreen_sin_pantallas",
                              {{"QT_QPA_PLATFORM", "offscreen:configfile=" VELMARAS_SIN_PANTALLA}},
                              QString::fromUtf8("«offscreen» no tiene ninguna pantalla")}),
    NombreDeFila{});

}  // namespace
