// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The program started as main starts it names itself by its desktop entry, the one the package
// installs: on Wayland the compositor finds the program's icon and menu entry by that name.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "ui/arranque/Programa.h"

namespace {

TEST(Programa, SeNombraPorSuEntradaDeEscritorio) {
  char nombre[] = "velmaras-metricas";
  char* argumentos[] = {nombre, nullptr};
  QString entrada;
  const int salida = velmaras::ui::EjecutarPrograma(1, argumentos, [&](QWidget& VentanaAux) {
    entrada = QGuiApplication::desktopFileName();
    QTimer::singleShot(0, &VentanaAux, &QWidget::close);  // the program ends with its window
  });
  EXPECT_EQ(salida, 0);
  ASSERT_FALSE(entrada.isEmpty());
  EXPECT_TRUE(QFile::exists(QStringLiteral(VELMARAS_ENTRADAS "/") + entrada + ".desktop"))
      << entrada.toStdString();
}

}  // namespace
