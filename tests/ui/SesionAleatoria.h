// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

// A random session on the real main window: whatever a user may do with the keyboard, the wheel,
// the clipboard and the credits button, drawn from a seeded generator.  The stress test checks
// the window after each action; bench/ measures the memory of a long one.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <cstdint>
#include <random>

#include "VentanaModal.h"
#include "ui/controles/SelectorQt.h"
#include "ui/ventanas/frmVelmaras.h"

// Drives frmVelmaras with synthetic Qt events, one weighted random action per UnaAccion call, so
// that a caller can check the window between actions. Every choice goes through Entre and the
// single generator azar_, and the controls are found by object name through Hallar. The text box
// changes by typing, deleting and pasting, the lists by keys, wheel or direct selection. A
// QApplication must exist first, and a pinned locale must be set before construction, because the
// window is built and shown there.
class SesionAleatoria {
 public:
  explicit SesionAleatoria(std::uint32_t SemillaAux) : azar_(SemillaAux) { ventana_.show(); }

  [[nodiscard]] velmaras::ui::frmVelmaras& Ventana() { return ventana_; }

  void UnaAccion() {
    // Ten equal slots: 0 to 99 divided by 10 gives 0 to 9, so a draw of 37 lands in slot 3 and
    // types. Each list gets 10%, typing 30%, deleting 20%, pasting 10%, and the last slot is split
    // below.
    switch (Entre(0, 99) / 10) {
      case 0:
        Elegir(Hallar<velmaras::ui::SelectorQt>("cboTipos"));
        break;
      case 1:
        Elegir(Hallar<velmaras::ui::SelectorQt>("cboVelmaras(0)"));
        break;
      case 2:
        Elegir(Hallar<velmaras::ui::SelectorQt>("cboVelmaras(1)"));
        break;
      case 3:
      case 4:
      case 5:
        Escribir();
        break;
      case 6:
      case 7:
        Borrar();
        break;
      case 8:
        Pegar();
        break;
      default:
        // One in twenty of this slot, so about 0.5% of all actions, or some 500 openings in a run
        // of 100000; the rest of the slot types.
        if (Entre(0, 19) == 0)
          AbrirYCerrarCreditos();
        else
          Escribir();
    }
  }

  // Opens the credits and closes them by Esc, Enter or the window's frame.
  void AbrirYCerrarCreditos() {
    // Drawn before the window opens and captured by value, so the closing callback takes nothing
    // from the generator.
    const int forma = Entre(0, 2);
    const SalidaModal salida = ConVentanaModal(
        [this] { QTest::mouseClick(&Hallar<QPushButton>("Command1"), Qt::LeftButton); },
        [forma](QWidget& AcercaAux) {
          if (forma == 0)
            QTest::keyClick(&AcercaAux, Qt::Key_Escape);
          else if (forma == 1)
            QTest::keyClick(&AcercaAux, Qt::Key_Return);
          else
            AcercaAux.close();
        });
    // The count only grows, so a single forced closing keeps the stress test's check failing from
    // then on.
    if (salida.Forzada) ++creditosSinCerrar_;
  }

  // How many times the credits stayed open after their closing action.
  [[nodiscard]] int CreditosSinCerrar() const { return creditosSinCerrar_; }

 private:
  // NombreAux must be the object name of a descendant of the window whose type is Control; the
  // result is a reference, with no way to report a missing one.
  template <typename Control>
  Control& Hallar(const char* NombreAux) {
    return *ventana_.findChild<Control*>(NombreAux);
  }

  // Both ends are included, and DesdeAux must not exceed HastaAux. The standard leaves the
  // distribution's algorithm to the library, so a seed repeats its session only with the same
  // standard library.
  int Entre(int DesdeAux, int HastaAux) {
    return std::uniform_int_distribution<int>(DesdeAux, HastaAux)(azar_);
  }

  void Elegir(velmaras::ui::SelectorQt& ComboAux) {
    constexpr std::array<Qt::Key, 6> teclas{Qt::Key_Down, Qt::Key_Up,     Qt::Key_Home,
                                            Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    switch (Entre(0, 3)) {
      case 0:
        QTest::keyClick(&ComboAux, teclas[static_cast<std::size_t>(Entre(0, 5))]);
        break;
      case 1: {
        // One wheel notch up or down: Qt counts angles in eighths of a degree, so 120 is 15
        // degrees.
        QWheelEvent rueda(QPointF(5, 5), ComboAux.mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, Entre(0, 1) == 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the event can live on the stack and the
        // selection has settled when the action ends.
        QApplication::sendEvent(&ComboAux, &rueda);
        break;
      }
      case 2:
        QTest::keyClicks(&ComboAux, QString(QChar(u'a' + Entre(0, 25))));  // type-ahead
        break;
      default:
        // Needs a list with at least one item, or the range would be 0 to -1. Drawing the current
        // index is useful too, as the selector raises its event even then.
        ComboAux.Seleccionar(Entre(0, ComboAux.count() - 1));
    }
  }

  // Mostly digits, so that the text is a number often enough to convert.
  void Escribir() {
    QLineEdit& texto = Hallar<QLineEdit>("Text1");
    // Bounds growth by typing: at 30 UTF-16 units one more character still goes in, and at 31 the
    // action deletes instead. Pasting has no such limit.
    if (texto.text().size() > 30) return Borrar();
    if (Entre(0, 19) == 0) {  // the keypad's decimal key, as X11 gives it
      const bool coma = Entre(0, 1) == 0;
      QTest::sendKeyEvent(QTest::Click, &texto, coma ? Qt::Key_Comma : Qt::Key_Period,
                          QString(coma ? "," : "."), Qt::KeypadModifier);
      return;
    }
    // Eight draws in ten give a digit; the others pick evenly among the special characters.
    const QString caracter =
        Entre(0, 9) < 8 ? QString(QChar(u'0' + Entre(0, 9)))
                        : Caracteres[static_cast<std::size_t>(Entre(0, Caracteres.size() - 1))];
    // The box inserts the event's text, not its key code, so characters that no key stands for can
    // be typed as well.
    QTest::sendKeyEvent(QTest::Click, &texto, Qt::Key_unknown, caracter, Qt::NoModifier);
  }

  void Borrar() {
    QLineEdit& texto = Hallar<QLineEdit>("Text1");
    // Five equally likely edits. Undo may bring back deleted text, so this action can also
    // lengthen the value.
    switch (Entre(0, 4)) {
      case 0:
        QTest::keyClick(&texto, Qt::Key_Backspace);
        break;
      case 1:
        QTest::keyClick(&texto, Qt::Key_Home);
        QTest::keyClick(&texto, Qt::Key_Delete);
        break;
      case 2:
        QTest::keyClick(&texto, Qt::Key_Z, Qt::ControlModifier);  // undo
        break;
      // Selects the last character backwards and deletes the selection, so "1.5" becomes "1.".
      case 3:
        QTest::keyClick(&texto, Qt::Key_End);
        QTest::keyClick(&texto, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(&texto, Qt::Key_Delete);
        break;
      default:  // everything, and a digit in its place
        QTest::keyClick(&texto, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&texto, Qt::Key_Backspace);
        QTest::keyClick(&texto, Qt::Key_7);
    }
  }

  void Pegar() {
    // The text goes in by the real shortcut, at the cursor or over a selection, so it can join
    // what is there: "1,5" pasted after "12" gives "121,5".
    QGuiApplication::clipboard()->setText(
        Pegados[static_cast<std::size_t>(Entre(0, Pegados.size() - 1))]);
    QTest::keyClick(&Hallar<QLineEdit>("Text1"), Qt::Key_V, Qt::ControlModifier);
  }

  // Single characters besides digits, and pasted texts, taken from the fuzzers' dictionaries.
  static inline const std::array<QString, 22> Caracteres{".",
                                                         ",",
                                                         "-",
                                                         "+",
                                                         "e",
                                                         "E",
                                                         " ",
                                                         "x",
                                                         "a",
                                                         QString(QChar(0x2212)),
                                                         QString(QChar(0x00A0)),
                                                         QString(QChar(0x0660)),
                                                         QString(QChar(0x0665)),
                                                         QString(QChar(0x221E)),
                                                         "'",
                                                         "\t",
                                                         QString(QChar(0x00BA)),
                                                         QString(QChar(0xFF15)),
                                                         QString(QChar(0xFF0E)),
                                                         QString(QChar(0xFF0D)),
                                                         QString(QChar(0xFE0F)),
                                                         QString(QChar(0x034F))};
  static inline const std::array<QString, 28> Pegados{"1,5",
                                                      "1.5",
                                                      "1.234,5",
                                                      "1,234.5",
                                                      "1e308",
                                                      "1E400",
                                                      "-1e-400",
                                                      "inf",
                                                      "nan",
                                                      "0x1A",
                                                      " 100 ",
                                                      "99999999999999999999",
                                                      "+-5",
                                                      "\u0661\u0662\u0663",
                                                      "12\n",
                                                      "\t-3.5\r\n",
                                                      "\uFF11\uFF0E\uFF15",
                                                      "\uFF0D\uFF15",
                                                      "5\uFE0F",
                                                      "5\u180B",
                                                      "1\u00AD000",
                                                      "\u06005",
                                                      "5\u200B",
                                                      "1\U000E0001",
                                                      "\u202E54\u202C",
                                                      "1\u31642",
                                                      "\u00A0\u22125\u00A0",
                                                      "0,001"};

  // Each draw advances this state, so adding, removing or reordering a draw anywhere changes all
  // the later actions of a given seed.
  std::mt19937 azar_;
  int creditosSinCerrar_ = 0;
  velmaras::ui::frmVelmaras ventana_;
};
