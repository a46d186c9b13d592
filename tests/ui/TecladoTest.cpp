// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The windows by keyboard alone: the focused result, or a part of it selected by keys, copied by
// Ctrl+C or by its menu, which the Menu key and Shift+F10 open, never with the marks that only
// the display needs and never an empty text over the user's clipboard; Return on a focused push
// button, and nowhere else.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "ui/controles/EtiquetaDeResultado.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::EtiquetaDeResultado;
using velmaras::ui::frmAbout;
using velmaras::ui::frmVelmaras;

// The main window, active, in a pinned locale, over a clipboard that holds something else.
class Teclado : public ::testing::Test {
 protected:
  explicit Teclado(const char* LocalidadAux = "C") : localidad(LocalidadAux) {
    ventana.show();
    ventana.activateWindow();
    if (!QTest::qWaitForWindowActive(&ventana)) throw std::runtime_error("ventana inactiva");
    QApplication::clipboard()->setText("otra cosa");
  }

  void EnfocarResultado() {
    etiqueta.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(etiqueta.hasFocus());
  }

  static void CtrlC(QWidget& ControlAux) {
    QTest::keyClick(&ControlAux, Qt::Key_C, Qt::ControlModifier);
  }

  static QString Portapapeles() { return QApplication::clipboard()->text(); }

  LocalidadFijada localidad;
  frmVelmaras ventana;
  EtiquetaDeResultado& etiqueta = *ventana.findChild<EtiquetaDeResultado*>("Label1");
  QLineEdit& valor = *ventana.findChild<QLineEdit*>("Text1");
};

// Focused, the result shows it: a caret in the line, inside the frame.
TEST_F(Teclado, ElFocoSeVeEnElResultado) {
  const QImage sinFoco = etiqueta.grab().toImage();
  EnfocarResultado();
  const QImage conFoco = etiqueta.grab().toImage();
  ASSERT_EQ(sinFoco.size(), conFoco.size());
  const double escala = conFoco.devicePixelRatio();
  const QRect dentro(etiqueta.contentsRect().topLeft() * escala,
                     etiqueta.contentsRect().size() * escala);
  int distintos = 0;
  for (int y = 0; y < conFoco.height(); ++y) {
    for (int x = 0; x < conFoco.width(); ++x) {
      if (sinFoco.pixel(x, y) == conFoco.pixel(x, y)) continue;
      EXPECT_TRUE(dentro.contains(x, y)) << x << ", " << y;
      ++distintos;
    }
  }
  EXPECT_GT(distintos, 0);
}

TEST_F(Teclado, CtrlCCopiaLaLineaEntera) {
  EnfocarResultado();
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "100 m -> 100 m");
}

TEST_F(Teclado, CtrlCCopiaLoSeleccionado) {
  EnfocarResultado();
  etiqueta.setSelection(4, 10);
  ASSERT_EQ(etiqueta.selectedText(), "m -> 100 m");
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "m -> 100 m");
}

// Shift and the arrows select part of the line, as the mouse does.
TEST_F(Teclado, CtrlCCopiaLoSeleccionadoConLasTeclas) {
  EnfocarResultado();
  QTest::keyClick(&etiqueta, Qt::Key_Home);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&etiqueta, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(etiqueta.selectedText(), "100");
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "100");
}

// From the caret after "10" in "100 m -> 100 m", what a key or a new result leaves: the caret and
// the selection that assistive technology reads, and the selection that Ctrl+C copies.
struct Paso {
  const char* Nombre;
  std::function<void(QLineEdit&)> Accion;  // given the value box
  int Cursor;
  int Inicio;  // the selection's ends, in order; equal for none
  int Fin;
  const char* Linea = "100 m -> 100 m";
};

class CursorDelResultado : public Teclado, public ::testing::WithParamInterface<Paso> {};

TEST_P(CursorDelResultado, QuedaDondeLoDejaLaTecla) {
  const Paso& caso = GetParam();
  EnfocarResultado();
  for (const Qt::Key tecla : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) {
    QTest::keyClick(&etiqueta, tecla);
  }
  caso.Accion(valor);
  ASSERT_EQ(etiqueta.Linea(), caso.Linea);
  QAccessibleTextInterface& texto =
      *QAccessible::queryAccessibleInterface(&etiqueta)->textInterface();
  EXPECT_EQ(texto.cursorPosition(), caso.Cursor);
  int inicio = -1;
  int fin = -1;
  texto.selection(0, &inicio, &fin);
  EXPECT_EQ(std::pair(inicio, fin), std::pair(caso.Inicio, caso.Fin));
  EXPECT_EQ(texto.selectionCount(), caso.Inicio == caso.Fin ? 0 : 1);
  EXPECT_EQ(etiqueta.selectedText(), QString(caso.Linea).mid(caso.Inicio, caso.Fin - caso.Inicio));
}

void Pulsar(Qt::Key TeclaAux, Qt::KeyboardModifiers ModificadoresAux = {}) {
  QTest::keyClick(QApplication::focusWidget(), TeclaAux, ModificadoresAux);
}

INSTANTIATE_TEST_SUITE_P(
    Resultado, CursorDelResultado,
    ::testing::Values(Paso{"palabra_siguiente",
                           [](QLineEdit&) { Pulsar(Qt::Key_Right, Qt::ControlModifier); }, 4, 0, 0},
                      Paso{"abajo_al_final", [](QLineEdit&) { Pulsar(Qt::Key_Down); }, 14, 0, 0},
                      Paso{"arriba_al_principio", [](QLineEdit&) { Pulsar(Qt::Key_Up); }, 0, 0, 0},
                      Paso{"elige_hasta_la_palabra_siguiente",
                           [](QLineEdit&) {
                             Pulsar(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
                           },
                           4, 2, 4},
                      Paso{"elige_hacia_atras",
                           [](QLineEdit&) {
                             Pulsar(Qt::Key_Left, Qt::ShiftModifier);
                             Pulsar(Qt::Key_Left, Qt::ShiftModifier);
                           },
                           0, 0, 2},
                      // Tab away and back finds the selection the keys left.
                      Paso{"de_vuelta_por_tab",
                           [](QLineEdit&) {
                             for (int i = 0; i < 3; ++i) Pulsar(Qt::Key_Right, Qt::ShiftModifier);
                             Pulsar(Qt::Key_Tab);
                             Pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
                           },
                           5, 2, 5},
                      // A new result puts the caret at its start.
                      Paso{"nuevo_resultado",
                           [](QLineEdit& ValorAux) {
                             Pulsar(Qt::Key_End);
                             ValorAux.setText("7");
                           },
                           0, 0, 0, "7 m -> 7 m"}),
    NombreDeFila{});

// Without a result there is nothing to copy: the user's clipboard stays, and "Copiar" is off.
TEST_F(Teclado, SinResultadoNoSeCopiaNada) {
  valor.setText("abc");
  ASSERT_TRUE(etiqueta.text().isEmpty());
  EnfocarResultado();
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "otra cosa");
  QTest::keyClick(&etiqueta, Qt::Key_Menu);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_FALSE(menu->actions().front()->isEnabled());
  menu->close();
  valor.setText("-3");
  QTest::keyClick(&etiqueta, Qt::Key_Menu);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().front()->isEnabled());
  menu->close();
}

// Text the mouse selected on the result, the focus still in the value box: Ctrl+C there copies
// it, unless the box has a selection of its own.
struct CopiaDesdeOtroControl {
  const char* Nombre;
  bool SeleccionEnElValor;
  bool SeleccionEnElResultado;
  const char* Copiado;
  Qt::Key Tecla = Qt::Key_C;  // with Ctrl

  friend void PrintTo(const CopiaDesdeOtroControl& CasoAux, std::ostream* SalidaAux) {
    *SalidaAux << CasoAux.Nombre;
  }
};

class CopiaConElRaton : public Teclado,
                        public ::testing::WithParamInterface<CopiaDesdeOtroControl> {};

TEST_P(CopiaConElRaton, CtrlCCopiaLaSeleccionQueCorresponde) {
  const CopiaDesdeOtroControl& caso = GetParam();
  valor.setFocus();
  if (caso.SeleccionEnElValor)
    valor.selectAll();
  else
    valor.deselect();
  if (caso.SeleccionEnElResultado) {
    const QRect dentro = etiqueta.contentsRect();
    const QPoint desde(dentro.left() + 2, dentro.center().y());
    QTest::mousePress(&etiqueta, Qt::LeftButton, {}, desde);
    QTest::mouseMove(&etiqueta, dentro.center());
    QTest::mouseRelease(&etiqueta, Qt::LeftButton, {}, dentro.center());
    ASSERT_TRUE(QString("100 m -> 100 m").startsWith(etiqueta.selectedText()));
    ASSERT_GE(etiqueta.selectedText().size(), 3);
  }
  ASSERT_TRUE(valor.hasFocus());
  QTest::keyClick(&valor, caso.Tecla, Qt::ControlModifier);
  EXPECT_EQ(Portapapeles(), caso.Copiado == nullptr ? etiqueta.selectedText() : caso.Copiado);
}

INSTANTIATE_TEST_SUITE_P(
    Resultado, CopiaConElRaton,
    ::testing::Values(CopiaDesdeOtroControl{"valor_sin_seleccion", false, true, nullptr},
                      CopiaDesdeOtroControl{"valor_con_seleccion", true, true, "100"},
                      CopiaDesdeOtroControl{"nada_seleccionado", false, false, "otra cosa"},
                      // Ctrl and another key stay the box's own: Ctrl+V pastes.
                      CopiaDesdeOtroControl{"pegar", false, true, "otra cosa", Qt::Key_V}),
    NombreDeFila{});

// A double-click anywhere on a number selects all of it, its marks, sign and exponent included;
// elsewhere it selects the word, as ever.
struct DobleClic {
  const char* Nombre;
  const char* Localidad;
  const char* Valor;
  int Caracter;  // the one clicked, in the shown line
  const char* Elegido;

  friend void PrintTo(const DobleClic& CasoAux, std::ostream* SalidaAux) {
    *SalidaAux << CasoAux.Nombre;
  }
};

class DobleClicEnElResultado : public Teclado, public ::testing::WithParamInterface<DobleClic> {
 protected:
  DobleClicEnElResultado() : Teclado(GetParam().Localidad) {}
};

TEST_P(DobleClicEnElResultado, EligeElNumeroEntero) {
  valor.setText(QString::fromUtf8(GetParam().Valor));
  QAccessibleTextInterface& texto =
      *QAccessible::queryAccessibleInterface(&etiqueta)->textInterface();
  const QRect caracter = texto.characterRect(GetParam().Caracter);
  ASSERT_FALSE(caracter.isEmpty());
  EXPECT_EQ(texto.offsetAtPoint(caracter.center()), GetParam().Caracter);
  // Left of the centred line there is no character.
  EXPECT_EQ(texto.offsetAtPoint(etiqueta.mapToGlobal(etiqueta.contentsRect().topLeft())), -1);
  const QPoint donde = etiqueta.mapFromGlobal(caracter.center());
  ASSERT_TRUE(etiqueta.contentsRect().contains(donde));
  QTest::mouseDClick(&etiqueta, Qt::LeftButton, {}, donde);
  EXPECT_EQ(etiqueta.selectedText(), QString::fromUtf8(GetParam().Elegido))
      << etiqueta.text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), ventana.findChild<QWidget*>("cboTipos"));
}

INSTANTIATE_TEST_SUITE_P(
    Resultado, DobleClicEnElResultado,
    ::testing::Values(DobleClic{"decimales", "es_ES.UTF-8", "1,5", 2, "1,5"},
                      DobleClic{"parte_entera", "es_ES.UTF-8", "1,5", 0, "1,5"},
                      DobleClic{"signo_y_exponente", "es_ES.UTF-8", "-1,5e-20", 3, "-1,5E-20"},
                      DobleClic{"unidad", "es_ES.UTF-8", "1,5", 4, "m"},
                      // A line shown under a left-to-right override, its offsets without it.
                      DobleClic{"con_marca_de_direccion", "ar_EG.UTF-8", "-3", 2, "\u061c-3"}),
    NombreDeFila{});

struct TeclaDeMenu {
  const char* Nombre;
  Qt::Key Tecla;
  Qt::KeyboardModifiers Modificadores;
};

class MenuPorTeclado : public Teclado, public ::testing::WithParamInterface<TeclaDeMenu> {};

// The key opens the result's menu on its one item, "Copiar", which Return then runs.
TEST_P(MenuPorTeclado, AbreCopiarYIntroCopia) {
  EnfocarResultado();
  QCursor::setPos(ventana.mapToGlobal(QPoint(-50, -50)));  // no item under the mouse
  QTest::keyClick(&etiqueta, GetParam().Tecla, GetParam().Modificadores);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  ASSERT_EQ(menu->activeAction(), menu->actions().front());
  EXPECT_EQ(menu->activeAction()->text(), "Copiar");
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Portapapeles(), "100 m -> 100 m");
}

INSTANTIATE_TEST_SUITE_P(Resultado, MenuPorTeclado,
                         ::testing::Values(TeclaDeMenu{"tecla_de_menu", Qt::Key_Menu, {}},
                                           TeclaDeMenu{"mayusculas_F10", Qt::Key_F10,
                                                       Qt::ShiftModifier}),
                         NombreDeFila{});

// Under ar_EG the line is shown under a left-to-right override; the copy is the line without it,
// by Ctrl+C, by the menu and from a selection that takes in the override's first mark.  The
// locale's own mark before the minus (U+061C) is part of its number and stays.
class TecladoEnArabe : public Teclado {
 protected:
  TecladoEnArabe() : Teclado("ar_EG.UTF-8") {}
};

TEST_F(TecladoEnArabe, LaCopiaNoLlevaLasMarcasDeDireccion) {
  valor.setText("-3");
  const QString mostrado = etiqueta.text();
  ASSERT_TRUE(mostrado.startsWith(QChar(0x202D)) && mostrado.endsWith(QChar(0x202C)))
      << mostrado.toStdString();
  const QString linea = mostrado.mid(1, mostrado.size() - 2);
  ASSERT_FALSE(linea.contains(QChar(0x202D)) || linea.contains(QChar(0x202C)));
  ASSERT_TRUE(linea.startsWith(QChar(0x061C))) << linea.toStdString();

  EnfocarResultado();
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), linea);

  QApplication::clipboard()->setText("otra cosa");
  QTest::keyClick(&etiqueta, Qt::Key_Menu);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  menu->actions().front()->trigger();
  menu->close();
  EXPECT_EQ(Portapapeles(), linea);

  etiqueta.setSelection(0, 4);
  ASSERT_EQ(etiqueta.selectedText(), mostrado.left(4));
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), linea.left(3));
}

// A selection that takes in the override's first mark, as the mouse makes one from the line's
// start: assistive technology reads the same characters, the mark left out.
TEST_F(TecladoEnArabe, LaSeleccionDelRatonSeLeeSinMarcas) {
  valor.setText("-3");
  etiqueta.setSelection(0, 4);
  ASSERT_TRUE(etiqueta.selectedText().startsWith(QChar(0x202D)));
  QTest::mouseRelease(&etiqueta, Qt::LeftButton, {}, etiqueta.contentsRect().center());
  QAccessibleTextInterface& texto =
      *QAccessible::queryAccessibleInterface(&etiqueta)->textInterface();
  int inicio = -1;
  int fin = -1;
  texto.selection(0, &inicio, &fin);
  EXPECT_EQ(std::pair(inicio, fin), std::pair(0, 3));
  EXPECT_EQ(etiqueta.selectedText(), texto.text(0, 3));
}

struct Intro {
  const char* Nombre;
  const char* Control;
  Qt::Key Tecla;
  Qt::KeyboardModifiers Modificadores;
  bool AbreLosCreditos;
};

class IntroEnLaPrincipal : public Teclado, public ::testing::WithParamInterface<Intro> {};

// Return on the focused "Creditos" opens the credits, as a click does; anywhere else Return does
// nothing, since the window has no default button, and Esc is nothing on the button.
TEST_P(IntroEnLaPrincipal, SoloElBotonEnfocadoSePulsa) {
  const Intro& caso = GetParam();
  auto* control = ventana.findChild<QWidget*>(caso.Control);
  ASSERT_NE(control, nullptr);
  control->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(control->hasFocus());
  bool abiertos = false;
  // Runs inside the credits' modal loop if they open, after the key otherwise.
  QTimer::singleShot(0, &ventana, [&abiertos] {
    if (auto* acerca = dynamic_cast<frmAbout*>(QApplication::activeModalWidget())) {
      abiertos = true;
      acerca->close();
    }
  });
  QTest::keyClick(control, caso.Tecla, caso.Modificadores);
  QCoreApplication::processEvents();
  EXPECT_EQ(abiertos, caso.AbreLosCreditos);
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ventana, IntroEnLaPrincipal,
    ::testing::Values(Intro{"intro_en_Command1", "Command1", Qt::Key_Return, {}, true},
                      Intro{"intro_numerico_en_Command1", "Command1", Qt::Key_Enter,
                            Qt::KeypadModifier, true},
                      Intro{"intro_en_Text1", "Text1", Qt::Key_Return, {}, false},
                      Intro{"intro_en_cboTipos", "cboTipos", Qt::Key_Return, {}, false},
                      Intro{"intro_en_cboVelmaras_1", "cboVelmaras(1)", Qt::Key_Return, {}, false},
                      Intro{"intro_en_Label1", "Label1", Qt::Key_Return, {}, false},
                      Intro{"esc_en_Command1", "Command1", Qt::Key_Escape, {}, false}),
    NombreDeFila{});

class TeclaEnLosCreditos : public ::testing::TestWithParam<Intro> {};

// Return and Esc on the focused "Aceptar" close the credits window through its button.
TEST_P(TeclaEnLosCreditos, CierraLaVentana) {
  const Intro& caso = GetParam();
  frmAbout acerca;
  bool enfocado = false;
  QTimer::singleShot(0, &acerca, [&] {
    QWidget* control = acerca.focusWidget();
    enfocado = control != nullptr && control->objectName() == caso.Control;
    if (control != nullptr) QTest::keyClick(control, caso.Tecla, caso.Modificadores);
    if (acerca.isVisible()) acerca.done(7);  // what the key left open, closed here
  });
  const int resultado = acerca.exec();
  EXPECT_TRUE(enfocado);
  EXPECT_NE(resultado, 7);
}

INSTANTIATE_TEST_SUITE_P(Creditos, TeclaEnLosCreditos,
                         ::testing::Values(Intro{"intro", "cmdOK", Qt::Key_Return, {}, true},
                                           Intro{"intro_numerico", "cmdOK", Qt::Key_Enter,
                                                 Qt::KeypadModifier, true},
                                           Intro{"esc", "cmdOK", Qt::Key_Escape, {}, true}),
                         NombreDeFila{});

}  // namespace
