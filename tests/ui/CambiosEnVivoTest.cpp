// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// A desktop that changes the program's font, style or palette while the windows show: each window
// then looks exactly as one started afresh under the new settings does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "NombreDeFila.h"
#include "Pixeles.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::VentanaFija;

// Runs one change of the application's settings against a window that is already showing, then
// builds a second window of the same kind and compares the two. Each row pairs a window factory
// with a change; the test calls the factory once before the change and once after it, and the
// fixture puts the application's settings back. Sizes, fonts and child geometry are compared
// before the pixels, so that a failure names the control that is off. Two further tests measure
// the painted colours directly, after a palette set on the application and after one set on each
// widget.
void Fuente(double PuntosAux) {
  QFont fuente = QApplication::font();
  fuente.setPointSizeF(PuntosAux);
  QApplication::setFont(fuente);
}

// Highlight is set apart because the nine-colour constructor takes no argument for it.
QPalette Oscura() {
  const QColor fondo(0x30, 0x30, 0x30);
  const QColor texto(0xee, 0xee, 0xee);
  QPalette paleta(texto, fondo, fondo.lighter(150), fondo.darker(200), fondo.darker(150), texto,
                  texto, QColor(0x20, 0x20, 0x20), fondo);
  paleta.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  return paleta;
}

struct Cambio {
  const char* Nombre;
  std::function<void()> Hacer;
};

// The entries are functions, so nothing here touches the application's font, palette or style
// until a running test calls one. None restores what it found except the round trip; the fixture's
// destructor undoes the rest.
const Cambio Cambios[] = {
    {"fuente_de_16_puntos", [] { Fuente(16); }},
    {"fuente_de_6_puntos", [] { Fuente(6); }},
    {"fuente_de_24_puntos_y_de_vuelta",
     [] {
       const QFont antes = QApplication::font();
       Fuente(24);
       QCoreApplication::processEvents();  // the windows hear of it in the event loop
       QApplication::setFont(antes);
     }},
    {"fuente_estrecha",
     [] {
       // Where this family is not installed Qt picks a substitute, the same for both windows, so
       // the comparison still holds.
       QFont estrecha("Nimbus Sans Narrow");
       estrecha.setPointSizeF(12);
       QApplication::setFont(estrecha);
     }},
    {"paleta_oscura", [] { QApplication::setPalette(Oscura()); }},
    {"estilo_windows", [] { QApplication::setStyle(QStyleFactory::create("Windows")); }},
};

struct Fila {
  // Owned text, since the name is joined from two parts while the table is built.
  std::string Nombre;
  std::function<std::unique_ptr<VentanaFija>()> Ventana;
  std::function<void()> Cambiar;

  // GoogleTest finds this by argument lookup and prints the row's name in its messages.
  friend void PrintTo(const Fila& FilaAux, std::ostream* SalidaAux) {
    *SalidaAux << FilaAux.Nombre;
  }
};

// Two rows for each change, one per window: six changes give twelve, from
// "principal_fuente_de_16_puntos" to "creditos_estilo_windows".
std::vector<Fila> Filas() {
  std::vector<Fila> filas;
  for (const Cambio& cambio : Cambios) {
    filas.push_back({std::string("principal_") + cambio.Nombre,
                     [] { return std::make_unique<velmaras::ui::frmVelmaras>(); }, cambio.Hacer});
    filas.push_back({std::string("creditos_") + cambio.Nombre,
                     [] { return std::make_unique<velmaras::ui::frmAbout>(); }, cambio.Hacer});
  }
  return filas;
}

// Each setting of the program as it was before the test.
class EnVivo : public ::testing::TestWithParam<Fila> {
 protected:
  // Runs even when an ASSERT ends the test early, after the test's own windows are gone. The style
  // goes first, as setting one can alter the palette, and the saved palette then has the last
  // word.
  ~EnVivo() override {
    QApplication::setStyle(QStyleFactory::create(estilo_));
    QApplication::setPalette(paleta_);
    QApplication::setFont(fuente_);
  }

 private:
  QFont fuente_ = QApplication::font();
  QPalette paleta_ = QApplication::palette();
  // Kept by name, not by pointer: QApplication deletes the old style when another is set.
  QString estilo_ = QApplication::style()->name();
};

// Both windows are grabbed while active, because focus and the active state change what is drawn.
// EXPECT is used since ASSERT cannot leave a function that returns a value.
QImage Vista(VentanaFija& VentanaAux) {
  VentanaAux.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&VentanaAux));
  return VentanaAux.grab().toImage();
}

TEST_P(EnVivo, ComoUnArranqueNuevo) {
  const std::unique_ptr<VentanaFija> ventana = GetParam().Ventana();
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  // Serves only the failure message below.
  const QSize antes = ventana->size();
  GetParam().Cambiar();
  QCoreApplication::processEvents();

  const std::unique_ptr<VentanaFija> nueva = GetParam().Ventana();
  nueva->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(nueva.get()));
  EXPECT_EQ(ventana->Escala(), nueva->Escala());
  EXPECT_EQ(ventana->size(), nueva->size()) << "antes " << antes.width() << "x" << antes.height();
  EXPECT_EQ(ventana->font(), nueva->font());
  for (const QWidget* control : nueva->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(control->objectName().toStdString());
    const auto* igual = ventana->findChild<QWidget*>(control->objectName());
    ASSERT_NE(igual, nullptr);
    EXPECT_EQ(igual->geometry(), control->geometry());
    EXPECT_EQ(igual->font(), control->font());
  }
  // The new window is grabbed and closed first, which leaves the old one free to become active for
  // its own grab.
  const QImage esperada = Vista(*nueva);
  nueva->close();
  EXPECT_TRUE(Vista(*ventana) == esperada) << "se ve distinta de una recién abierta";
}

INSTANTIATE_TEST_SUITE_P(Cambios, EnVivo, ::testing::ValuesIn(Filas()), NombreDeFila{});

// The result label's white and black, and the credit texts' contrast, on the pixels after a
// palette that hides the light theme's colours.
TEST(EnVivoColores, TrasUnaPaletaOscura) {
  const QPalette anterior = QApplication::palette();
  {
    velmaras::ui::frmVelmaras ventana;
    velmaras::ui::frmAbout acerca;
    ventana.show();
    acerca.show();
    QApplication::setPalette(Oscura());
    QCoreApplication::processEvents();
    auto& resultado = *ventana.findChild<QTextEdit*>("Label1");
    const QImage imagen = pixeles::Captura(resultado);
    // The viewport leaves out the label's frame, whose black would otherwise count as ink.
    const QRect dentro = pixeles::EnPixeles(imagen, resultado.viewport()->geometry());
    EXPECT_EQ(pixeles::Fondo(imagen, dentro), QColor(Qt::white));
    EXPECT_EQ(pixeles::Tinta(imagen, dentro), QColor(Qt::black));
    EXPECT_EQ(imagen.pixelColor(0, imagen.height() / 2), QColor(Qt::black)) << "el borde";
    for (const char* nombre : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
      SCOPED_TRACE(nombre);
      auto& etiqueta = *acerca.findChild<QWidget*>(nombre);
      const QImage pintada = pixeles::Captura(etiqueta);
      const QRect zona = pixeles::EnPixeles(pintada, etiqueta.contentsRect());
      EXPECT_GE(pixeles::Contraste(pixeles::Tinta(pintada, zona), pixeles::Fondo(pintada, zona)),
                4.5);
    }
  }
  // The inner block has destroyed both windows by now, so they never see the palette go back.
  QApplication::setPalette(anterior);
}

// A theme tool that sets its palette on each widget itself, in an order of its own, as qt6ct
// does at a live switch: the result lands black on white, switch after switch, either way.
TEST(EnVivoColores, UnaPaletaEnCadaControl) {
  const QPalette clara = QApplication::palette();
  // Each order starts with a fresh window, so no palette set on a widget carries over from the
  // other.
  for (const bool ventanaPrimero : {true, false}) {
    SCOPED_TRACE(ventanaPrimero ? "la ventana primero" : "el resultado primero");
    velmaras::ui::frmVelmaras ventana;
    ventana.show();
    auto& resultado = *ventana.findChild<QTextEdit*>("Label1");
    // The search is recursive, so nested widgets such as the result's viewport get the palette as
    // well. Reversed, the list ends with the window, whose palette then spreads to children that
    // already had theirs.
    QList<QWidget*> controles = ventana.findChildren<QWidget*>();
    controles.prepend(&ventana);
    if (!ventanaPrimero) std::reverse(controles.begin(), controles.end());
    for (const QPalette& paleta : {Oscura(), clara, Oscura(), clara}) {
      for (QWidget* control : controles) control->setPalette(paleta);
      QCoreApplication::processEvents();
      const QImage imagen = pixeles::Captura(resultado);
      const QRect dentro = pixeles::EnPixeles(imagen, resultado.viewport()->geometry());
      EXPECT_EQ(pixeles::Fondo(imagen, dentro), QColor(Qt::white));
      EXPECT_EQ(pixeles::Tinta(imagen, dentro), QColor(Qt::black));
    }
  }
}

}  // namespace
