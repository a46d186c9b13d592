// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Two monitors side by side, the first short, the second larger and at 1.25 times the pixels,
// described to the offscreen platform by tests/CMakeLists.txt; elsewhere the suite is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

class DosPantallas : public ::testing::Test {
 protected:
  void SetUp() override {
    const QList<QScreen*> pantallas = QGuiApplication::screens();
    if (pantallas.size() != 2 || pantallas[1]->name() != "segunda") {
      GTEST_SKIP() << "no son las dos pantallas";
    }
    segunda = pantallas[1];
  }

  QScreen* segunda = nullptr;
};

void ExigirCentrada(const QWidget& VentanaAux, const QScreen& PantallaAux) {
  const QRect zona = PantallaAux.availableGeometry();
  const QRect marco = VentanaAux.frameGeometry();
  EXPECT_TRUE(zona.contains(marco));
  EXPECT_LE(std::abs(marco.center().x() - zona.center().x()), 1);
  EXPECT_LE(std::abs(marco.center().y() - zona.center().y()), 1);
}

// The user drags the main window to the second monitor and opens the credits: they open centred
// there, drawn at that monitor's scale, whatever the primary monitor is.
TEST_F(DosPantallas, LosCreditosSeAbrenEnLaPantallaDeLaPrincipal) {
  velmaras::ui::frmVelmaras ventana;
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  ASSERT_EQ(QGuiApplication::screenAt(ventana.frameGeometry().center()),
            QGuiApplication::primaryScreen());
  ventana.move(segunda->geometry().topLeft() + QPoint(50, 40));
  ASSERT_EQ(QGuiApplication::screenAt(ventana.frameGeometry().center()), segunda);

  bool vista = false;
  QTimer::singleShot(0, &ventana, [&] {
    auto* acerca = dynamic_cast<velmaras::ui::frmAbout*>(QApplication::activeModalWidget());
    ASSERT_NE(acerca, nullptr);
    vista = true;
    ExigirCentrada(*acerca, *segunda);
    EXPECT_EQ(acerca->devicePixelRatioF(), segunda->devicePixelRatio());
    acerca->close();
  });
  // Should the check above not close it, the modal wait still ends.
  QTimer::singleShot(3000, &ventana, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  ventana.findChild<QPushButton*>("Command1")->click();
  EXPECT_TRUE(vista);
}

// Dragged from the short monitor to the large one, the main window is laid out as one started
// there, where the user put it, its font whole again; and shrunk again once back.
TEST_F(DosPantallas, LaPrincipalSeDisponeParaLaPantallaALaQuePasa) {
  velmaras::ui::frmVelmaras ventana;
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  const QSize primera = ventana.size();
  const QPoint destino = segunda->geometry().topLeft() + QPoint(50, 40);
  ventana.move(destino);
  QCoreApplication::processEvents();
  ASSERT_EQ(ventana.screen(), segunda);
  {
    const velmaras::ui::frmVelmaras nueva;  // on the screen of the active window
    ASSERT_EQ(nueva.screen(), segunda);
    // A shown window's new size arrives through the window system's events.
    (void)QTest::qWaitFor([&] { return ventana.size() == nueva.size(); }, 2000);
    EXPECT_EQ(ventana.Escala(), nueva.Escala());
    EXPECT_EQ(ventana.width(), nueva.width());
    EXPECT_EQ(ventana.height(), nueva.height());
    EXPECT_EQ(ventana.font(), QApplication::font());
    EXPECT_NE(ventana.height(), primera.height());
  }
  EXPECT_EQ(ventana.pos(), destino);
  ventana.move(100, 100);
  (void)QTest::qWaitFor([&] { return ventana.size() == primera; }, 2000);
  EXPECT_EQ(ventana.width(), primera.width());
  EXPECT_EQ(ventana.height(), primera.height());
  EXPECT_LT(ventana.font().pointSizeF(), QApplication::font().pointSizeF());
}

}  // namespace
