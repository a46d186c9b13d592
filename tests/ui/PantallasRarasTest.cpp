// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The windows on a screen smaller than they are.  The suite runs in a process of its own, on the
// offscreen screen that tests/CMakeLists.txt describes; elsewhere it is skipped.  (Without any
// screen Qt refuses to create a window at all: the program stops before, see ArranqueTest.cpp.)
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "ui/frmAbout.h"
#include "ui/frmVelmaras.h"

namespace {

using velmaras::ui::frmAbout;
using velmaras::ui::frmVelmaras;

// Along each side the window fits, it is centred; along one it does not, its corner stays at the
// edge of the available area, which here does not start at (0, 0).
void ComprobarPosicion(QWidget& VentanaAux) {
  VentanaAux.show();
  const QRect zona = VentanaAux.screen()->availableGeometry();
  const QRect ventana = VentanaAux.frameGeometry();  // offscreen windows have no frame
  SCOPED_TRACE(testing::Message() << "ventana de " << ventana.width() << "x" << ventana.height());
  EXPECT_TRUE(zona.contains(ventana.topLeft()));
  if (ventana.width() <= zona.width()) {
    EXPECT_LE(std::abs(ventana.center().x() - zona.center().x()), 1);
  } else {
    EXPECT_EQ(ventana.left(), zona.left());
  }
  if (ventana.height() <= zona.height()) {
    EXPECT_LE(std::abs(ventana.center().y() - zona.center().y()), 1);
  } else {
    EXPECT_EQ(ventana.top(), zona.top());
  }
}

class PantallaChica : public ::testing::Test {
 protected:
  void SetUp() override {
    const QList<QScreen*> pantallas = QGuiApplication::screens();
    if (pantallas.size() != 1 || pantallas[0]->geometry() != QRect(100, 50, 420, 320)) {
      GTEST_SKIP() << "no es la pantalla chica";
    }
  }
};

// The main window is too tall for the screen, the credits window too wide.
TEST_F(PantallaChica, LaVentanaPrincipalNoSeSale) {
  frmVelmaras ventana;
  ASSERT_GT(ventana.height(), 320);
  ASSERT_LE(ventana.width(), 420);
  ComprobarPosicion(ventana);
}

TEST_F(PantallaChica, LaDeCreditosNoSeSale) {
  frmAbout ventana;
  ASSERT_GT(ventana.width(), 420);
  ASSERT_LE(ventana.height(), 320);
  ComprobarPosicion(ventana);
}

}  // namespace
