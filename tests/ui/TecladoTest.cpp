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
#include <QTextCursor>
#include <QTimer>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::TextoDeResultado;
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

  static QAction& CopiarDe(QMenu& MenuAux) {
    auto* copiar = MenuAux.findChild<QAction*>("edit-copy");
    if (copiar == nullptr) throw std::runtime_error("no Copiar");
    return *copiar;
  }

  void Seleccionar(int InicioAux, int FinAux) {
    QTextCursor cursor = etiqueta.textCursor();
    cursor.setPosition(InicioAux);
    cursor.setPosition(FinAux, QTextCursor::KeepAnchor);
    etiqueta.setTextCursor(cursor);
  }
  QString Elegido() const { return etiqueta.textCursor().selectedText(); }

  LocalidadFijada localidad;
  frmVelmaras ventana;
  TextoDeResultado& etiqueta = *ventana.findChild<TextoDeResultado*>("Label1");
  QWidget& vista = *etiqueta.viewport();
  QLineEdit& valor = *ventana.findChild<QLineEdit*>("Text1");
};

// Focused, the result shows it: a caret in the line, inside the frame.
TEST_F(Teclado, ElFocoSeVeEnElResultado) {
  const QImage sinFoco = etiqueta.grab().toImage();
  EnfocarResultado();
  const QImage conFoco = etiqueta.grab().toImage();
  ASSERT_EQ(sinFoco.size(), conFoco.size());
  const double escala = conFoco.devicePixelRatio();
  const QRect dentro(vista.geometry().topLeft() * escala, vista.geometry().size() * escala);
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

// Selected as it is copied, the line shows what went, and a screen reader hears it.
TEST_F(Teclado, CtrlCCopiaLaLineaEntera) {
  EnfocarResultado();
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "100 m -> 100 m");
  EXPECT_EQ(Elegido(), "100 m -> 100 m");
}

TEST_F(Teclado, CtrlCCopiaLoSeleccionado) {
  EnfocarResultado();
  Seleccionar(4, 14);
  ASSERT_EQ(Elegido(), "m -> 100 m");
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "m -> 100 m");
}

// Shift and the arrows select part of the line, as the mouse does.
TEST_F(Teclado, CtrlCCopiaLoSeleccionadoConLasTeclas) {
  EnfocarResultado();
  QTest::keyClick(&etiqueta, Qt::Key_Home);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&etiqueta, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(Elegido(), "100");
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "100");
}

// Without a result there is nothing to copy: the user's clipboard stays, and "Copiar" is off.
TEST_F(Teclado, SinResultadoNoSeCopiaNada) {
  valor.setText("abc");
  ASSERT_TRUE(etiqueta.toPlainText().isEmpty());
  EnfocarResultado();
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), "otra cosa");
  QTest::keyClick(&etiqueta, Qt::Key_Menu);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(CopiarDe(*menu).isEnabled());
  menu->close();
  valor.setText("-3");
  QTest::keyClick(&etiqueta, Qt::Key_Menu);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(CopiarDe(*menu).isEnabled());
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
    const QRect dentro = vista.rect();
    const QPoint desde(dentro.left() + 2, dentro.center().y());
    QTest::mousePress(&vista, Qt::LeftButton, {}, desde);
    QTest::mouseMove(&vista, dentro.center());
    QTest::mouseRelease(&vista, Qt::LeftButton, {}, dentro.center());
    ASSERT_TRUE(QString("100 m -> 100 m").startsWith(Elegido()));
    ASSERT_GE(Elegido().size(), 3);
  }
  ASSERT_TRUE(valor.hasFocus());
  QTest::keyClick(&valor, caso.Tecla, Qt::ControlModifier);
  EXPECT_EQ(Portapapeles(), caso.Copiado == nullptr ? Elegido() : caso.Copiado);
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
  const QPoint donde = vista.mapFromGlobal(caracter.center());
  ASSERT_TRUE(vista.rect().contains(donde));
  QTest::mouseDClick(&vista, Qt::LeftButton, {}, donde);
  EXPECT_EQ(Elegido(), QString::fromUtf8(GetParam().Elegido))
      << etiqueta.toPlainText().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), ventana.findChild<QWidget*>("cboTipos"));
}

INSTANTIATE_TEST_SUITE_P(
    Resultado, DobleClicEnElResultado,
    ::testing::Values(DobleClic{"decimales", "es_ES.UTF-8", "1,5", 2, "1,5"},
                      DobleClic{"parte_entera", "es_ES.UTF-8", "1,5", 0, "1,5"},
                      DobleClic{"signo_y_exponente", "es_ES.UTF-8", "-1,5e-20", 3, "-1,5E-20"},
                      DobleClic{"tras_el_exponente", "es_ES.UTF-8", "-1,5e-20", 6, "-1,5E-20"},
                      DobleClic{"unidad", "es_ES.UTF-8", "1,5", 4, "m"},
                      // A number that opens with the locale's right-to-left mark.
                      DobleClic{"con_marca_de_direccion", "ar_EG.UTF-8", "-3", 2, "\u061c-3"}),
    NombreDeFila{});

struct TeclaDeMenu {
  const char* Nombre;
  Qt::Key Tecla;
  Qt::KeyboardModifiers Modificadores;
};

class MenuPorTeclado : public Teclado, public ::testing::WithParamInterface<TeclaDeMenu> {};

// The key opens the result's menu on "Copiar", which Return then runs.
TEST_P(MenuPorTeclado, AbreCopiarYIntroCopia) {
  EnfocarResultado();
  QCursor::setPos(ventana.mapToGlobal(QPoint(-50, -50)));  // no item under the mouse
  QTest::keyClick(&etiqueta, GetParam().Tecla, GetParam().Modificadores);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->activeAction(), &CopiarDe(*menu));
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Portapapeles(), "100 m -> 100 m");
}

INSTANTIATE_TEST_SUITE_P(Resultado, MenuPorTeclado,
                         ::testing::Values(TeclaDeMenu{"tecla_de_menu", Qt::Key_Menu, {}},
                                           TeclaDeMenu{"mayusculas_F10", Qt::Key_F10,
                                                       Qt::ShiftModifier}),
                         NombreDeFila{});

// Under ar_EG the number opens with the locale's right-to-left mark (U+061C), part of it: the
// line shown, the one assistive technology reads and the one copied are the same characters, by
// Ctrl+C, by the menu and from a selection.
class TecladoEnArabe : public Teclado {
 protected:
  TecladoEnArabe() : Teclado("ar_EG.UTF-8") {}
};

TEST_F(TecladoEnArabe, SeCopiaLoQueSeMuestra) {
  valor.setText("-3");
  const QString linea = etiqueta.toPlainText();
  ASSERT_TRUE(linea.startsWith(QChar(0x061C))) << linea.toStdString();
  EXPECT_FALSE(linea.contains(QChar(0x202D)) || linea.contains(QChar(0x202C)));
  QAccessibleTextInterface& texto =
      *QAccessible::queryAccessibleInterface(&etiqueta)->textInterface();
  EXPECT_EQ(texto.text(0, texto.characterCount()), linea);

  EnfocarResultado();
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), linea);

  QApplication::clipboard()->setText("otra cosa");
  QTest::keyClick(&etiqueta, Qt::Key_Menu);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  CopiarDe(*menu).trigger();
  menu->close();
  EXPECT_EQ(Portapapeles(), linea);

  Seleccionar(0, 3);
  CtrlC(etiqueta);
  EXPECT_EQ(Portapapeles(), linea.left(3));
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
