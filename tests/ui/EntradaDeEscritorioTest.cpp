// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The program started as main starts it names itself by its desktop entry, the one the package
// installs: on Wayland the compositor finds the program's icon and menu entry by that name.  A
// screen reader names the program by its own name.
#include <gtest/gtest.h>

#include <QAccessible>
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
  QString nombreAccesible;
  const int salida = velmaras::ui::EjecutarPrograma(1, argumentos, [&](QWidget& VentanaAux) {
    entrada = QGuiApplication::desktopFileName();
    nombreAccesible = QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name);
    QTimer::singleShot(0, &VentanaAux, &QWidget::close);  // the program ends with its window
  });
  EXPECT_EQ(salida, 0);
  ASSERT_FALSE(entrada.isEmpty());
  EXPECT_TRUE(QFile::exists(QStringLiteral(VELMARAS_ENTRADAS "/") + entrada + ".desktop"))
      << entrada.toStdString();
  EXPECT_EQ(nombreAccesible, QString::fromUtf8("Velmaras métricas"));  // not its file name
}

}  // namespace
