// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "ConPlazo.h"
#include "NombreDeFila.h"
#include "ui/disposicion/EspacioDelTexto.h"
#include "ui/disposicion/Twips.h"
#include "ui/disposicion/VentanaFija.h"

namespace {

using velmaras::ui::RectanguloDeTwips;
using velmaras::ui::TwipsAPixeles;
using velmaras::ui::VentanaFija;

TEST(Twips, APixelesSegunLosPuntosPorPulgada) {
  EXPECT_EQ(TwipsAPixeles(15, 96), 1);
  EXPECT_EQ(TwipsAPixeles(4095, 96), 273);
  EXPECT_EQ(TwipsAPixeles(4095, 144), 410);  // 409.5 rounds up
  EXPECT_EQ(TwipsAPixeles(1440, 144), 144);
  // Edges are rounded, so a control whose edges meet another's in twips meets it in pixels.
  const QRect a = RectanguloDeTwips(1800, 840, 2055, 315, 144, 144);
  EXPECT_EQ(a, QRect(QPoint(180, 84), QPoint(385, 115)));
  const QRect b = RectanguloDeTwips(1800, 1155, 2055, 285, 144, 144);
  EXPECT_EQ(b.top(), a.bottom() + 1);
  EXPECT_EQ(RectanguloDeTwips(360, 3120, 3495, 495, 96, 96), QRect(24, 208, 233, 33));
}

// A wrapping caption in a box of no width or no height: no scale makes it fit, and the search for
// one ends.
TEST(EspacioDelTexto, UnaCajaSinAnchoOSinAltoNoLaCabe) {
  QLabel rotulo(QStringLiteral("Tipo de unidad:"));
  rotulo.setWordWrap(true);
  for (const QSizeF caja : {QSizeF(0, 20), QSizeF(120, 0), QSizeF(0, 0)}) {
    const double escala = ConPlazo("EscalaParaSuTexto", [&] {
      return velmaras::ui::EscalaParaSuTexto(rotulo, rotulo.font(), caja);
    });
    EXPECT_TRUE(std::isinf(escala)) << caja.width() << "x" << caja.height();
  }
  EXPECT_GT(velmaras::ui::EscalaParaSuTexto(rotulo, rotulo.font(), QSizeF(120, 20)), 0);
}

// A small window: one button that is default and cancel at once, and a count of the load events.
class Ventana : public VentanaFija {
 public:
  Ventana() : VentanaFija(3000, 1500) {
    Colocar(boton, "boton", 1500, 1000, 1200, 345);
    QObject::connect(&boton, &QPushButton::clicked, this, [this] {
      ++clics;
      close();
    });
    Disponer();
  }
  QPushButton boton;
  int cargas = 0;
  bool visibleAlCargar = true;
  int clics = 0;

 protected:
  void Cargar() override {
    ++cargas;
    visibleAlCargar = isVisible();
  }
};

TEST(VentanaFija, MarcoFijoCentradaYCargadaUnaVez) {
  Ventana ventana;
  EXPECT_EQ(ventana.cargas, 0);
  const double escala = ventana.Escala();
  EXPECT_GE(escala, 1.0);
  EXPECT_EQ(ventana.size(), QSize(TwipsAPixeles(3000, ventana.logicalDpiX() * escala),
                                  TwipsAPixeles(1500, ventana.logicalDpiY() * escala)));
  EXPECT_EQ(ventana.minimumSize(), ventana.maximumSize());
  const Qt::WindowFlags marco = ventana.windowFlags();
  EXPECT_TRUE(marco.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(marco.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(marco.testFlag(Qt::WindowMaximizeButtonHint));

  ventana.show();
  EXPECT_EQ(ventana.cargas, 1);
  EXPECT_FALSE(ventana.visibleAlCargar);
  const QRect zona = ventana.screen()->availableGeometry();
  EXPECT_LE((ventana.geometry().center() - zona.center()).manhattanLength(), 2);
  ventana.hide();
  ventana.show();
  EXPECT_EQ(ventana.cargas, 1);
}

struct Cierre {
  const char* Nombre;
  bool ConBotones;
  std::function<void(QWidget&)> Accion;
  int Clics;
  bool Cerrada;
};

class CierreModal : public ::testing::TestWithParam<Cierre> {};

// exec() waits until the window closes; Enter and Esc click the button named for them, the close
// box closes with no click, and Esc alone never closes a window.
TEST_P(CierreModal, SoloCierraComoDebe) {
  const Cierre& caso = GetParam();
  Ventana ventana;
  if (caso.ConBotones) ventana.FijarBotones(&ventana.boton, &ventana.boton);
  bool abierta = false;
  QTimer::singleShot(0, &ventana, [&] {
    abierta = ventana.isVisible() && QApplication::activeModalWidget() == &ventana;
    caso.Accion(ventana);
    if (ventana.isVisible()) ventana.done(7);  // what the action left open, closed here
  });
  const int resultado = ventana.exec();
  EXPECT_TRUE(abierta);
  EXPECT_EQ(ventana.clics, caso.Clics);
  EXPECT_EQ(resultado != 7, caso.Cerrada);
}

INSTANTIATE_TEST_SUITE_P(
    VentanaFija, CierreModal,
    ::testing::Values(
        Cierre{"Enter", true, [](QWidget& v) { QTest::keyClick(&v, Qt::Key_Return); }, 1, true},
        Cierre{"Esc", true, [](QWidget& v) { QTest::keyClick(&v, Qt::Key_Escape); }, 1, true},
        Cierre{"caja_de_cierre", true, [](QWidget& v) { v.close(); }, 0, true},
        Cierre{"Esc_sin_boton_cancelar", false,
               [](QWidget& v) { QTest::keyClick(&v, Qt::Key_Escape); }, 0, false},
        Cierre{"Enter_sin_boton_por_defecto", false,
               [](QWidget& v) { QTest::keyClick(&v, Qt::Key_Return); }, 0, false}),
    NombreDeFila{});

// While a modal window is open, a click on another window reaches nothing.
TEST(VentanaFija, ModalBloqueaLasOtrasVentanas) {
  Ventana principal;
  principal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
  Ventana modal;
  QTimer::singleShot(0, &modal, [&] {
    QTest::mouseClick(principal.windowHandle(), Qt::LeftButton, {},
                      principal.boton.geometry().center());
    QTest::keyClick(principal.windowHandle(), Qt::Key_Space);
    modal.done(0);
  });
  modal.exec();
  EXPECT_EQ(principal.clics, 0);
  EXPECT_TRUE(principal.isVisible());
}

}  // namespace
