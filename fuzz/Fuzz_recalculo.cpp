// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The real window, offscreen, in seven number locales, edited as a user edits it: pieces typed
// at the cursor, backspace, paste, undo, the keypad's decimal key, the cursor moved.  After every
// edit the result line must read what the tests' own models give for the box's text (the
// reading and the general form of the locale, the engine), character for character.

#include <QApplication>
#include <QClipboard>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CatalogoDeReferencia.h"
#include "Invisibles.h"
#include "ModeloDeNumeros.h"
#include "ModeloDelMotor.h"
#include "platform/ServiciosNumericos.h"
#include "ui/controles/SelectorQt.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::SelectorQt;
namespace modelo = ModeloDeNumeros;

constexpr std::array<const char*, 7> Locales{"C",     "es_ES", "fr_FR", "de_CH",
                                             "ar_EG", "fa_IR", "hi_IN"};

QApplication* Aplicacion = nullptr;
velmaras::ui::frmVelmaras* Ventana = nullptr;

// Static destructors would run after Qt's own exit handlers; this one runs before them.
void Cerrar() {
  delete Ventana;
  delete Aplicacion;
}

void Exigir(bool CondicionAux) {
  if (!CondicionAux) __builtin_trap();
}

QString AQ(const std::u16string& TextoAux) { return QString::fromStdU16String(TextoAux); }

SelectorQt& Lista(const char* NombreAux) { return *Ventana->findChild<SelectorQt*>(NombreAux); }

// The general form: %.15G with the locale's decimal mark and minus sign.
QString Formatear(double ValorAux, const modelo::Simbolos& SimbolosAux) {
  QString texto;
  for (const char16_t caracter : ModeloDelMotor::Formatear(ValorAux)) {
    if (caracter == u'.') {
      texto += AQ(SimbolosAux.Decimal);
    } else if (caracter == u'-') {
      texto += AQ(SimbolosAux.Menos);
    } else {
      texto += QChar(caracter);
    }
  }
  return texto;
}

QString Simbolo(std::int32_t CodigoAux) {
  const std::u16string_view s = CatalogoDeReferencia[static_cast<std::size_t>(CodigoAux)].Simbolo;
  return AQ(std::u16string(s));
}

// The line for a box's text, as the user reads it and copies it.
QString Linea(const QString& TextoAux, const modelo::Simbolos& SimbolosAux, std::int32_t DeAux,
              std::int32_t AAux) {
  const std::optional<std::u16string> visible = Invisibles::Quitar(TextoAux.toStdU16String());
  if (!visible) return {};
  const modelo::Lectura leida = modelo::Leer(*visible, SimbolosAux);
  if (!leida.EsNumero) return {};
  if (!leida.Valor) return QStringLiteral("Valor fuera de rango");
  const QString izquierda = Formatear(*leida.Valor, SimbolosAux) + " " + Simbolo(DeAux) + " -> ";
  const ModeloDelMotor::Convertido convertido =
      ModeloDelMotor::Convertir(*leida.Valor, DeAux, AAux);
  if (!convertido.MismoTipo) return izquierda;
  if (!convertido.Valor) return izquierda + "fuera de rango";
  return izquierda + Formatear(*convertido.Valor, SimbolosAux) + " " + Simbolo(AAux);
}

// What may be typed or pasted: the locale's own symbols and digits and their typed forms, the
// forms of other locales, blanks, invisible characters and a letter.
std::vector<QString> Piezas(const modelo::Simbolos& SimbolosAux) {
  std::vector<QString> piezas;
  for (const auto& cifras : SimbolosAux.Cifras) {
    for (const std::u16string& cifra : cifras) piezas.push_back(AQ(cifra));
  }
  for (const std::u16string& simbolo :
       {SimbolosAux.Decimal, SimbolosAux.Grupo, SimbolosAux.Menos, SimbolosAux.Mas}) {
    piezas.push_back(AQ(simbolo));
  }
  for (const char16_t* otra :
       {u".",      u",",      u"'",      u"\u2019", u" ",      u"\u00A0", u"\u202F", u"\t",
        u"-",      u"\u2212", u"+",      u"E",      u"e",      u"\uFF15", u"\uFF0E", u"\uFF0C",
        u"\uFF0D", u"\u0665", u"\u06F5", u"\u096B", u"\u066B", u"\u066C", u"\u200B", u"\u00AD",
        u"\u061C", u"\u200E", u"\u202E", u"\u3164", u"x"}) {
    piezas.push_back(QString::fromUtf16(otra));
  }
  return piezas;
}

void Tecla(QWidget& DestinoAux, int TeclaAux, Qt::KeyboardModifiers ModificadoresAux,
           const QString& TextoAux = {}) {
  QKeyEvent pulsada(QEvent::KeyPress, TeclaAux, ModificadoresAux, TextoAux);
  QApplication::sendEvent(&DestinoAux, &pulsada);
  QKeyEvent soltada(QEvent::KeyRelease, TeclaAux, ModificadoresAux, TextoAux);
  QApplication::sendEvent(&DestinoAux, &soltada);
}

// One edit; returns how many of the bytes that follow it, taken as pasted text, it used.
std::size_t Editar(QLineEdit& CajaAux, std::uint8_t OperacionAux, std::uint8_t ArgumentoAux,
                   const std::uint8_t* RestoAux, std::size_t QuedanAux,
                   const std::vector<QString>& PiezasAux, const std::u16string& DecimalAux) {
  const QString pieza = PiezasAux[ArgumentoAux % PiezasAux.size()];
  switch (OperacionAux % 8) {
    case 0:
      CajaAux.insert(pieza);  // typed, or committed by an input method
      break;
    case 1: {
      // Any text at all, in UTF-8, as a paste brings it.
      const std::size_t largo = std::min<std::size_t>(ArgumentoAux % 16u, QuedanAux);
      QGuiApplication::clipboard()->setText(QString::fromUtf8(
          reinterpret_cast<const char*>(RestoAux), static_cast<qsizetype>(largo)));
      CajaAux.paste();
      return largo;
    }
    case 2:
      Tecla(CajaAux, Qt::Key_Backspace, Qt::NoModifier);
      break;
    case 3:
      QGuiApplication::clipboard()->setText(pieza +
                                            PiezasAux[(ArgumentoAux / 7u) % PiezasAux.size()]);
      CajaAux.paste();
      break;
    case 4:
      Tecla(CajaAux, Qt::Key_Z, Qt::ControlModifier);
      break;
    case 5: {
      // The keypad's decimal key types the locale's decimal mark, whatever the key's own.
      QString esperado = CajaAux.text();
      const int desde =
          CajaAux.hasSelectedText() ? CajaAux.selectionStart() : CajaAux.cursorPosition();
      esperado.replace(desde, static_cast<int>(CajaAux.selectedText().size()), AQ(DecimalAux));
      Tecla(CajaAux, ArgumentoAux % 2 ? Qt::Key_Period : Qt::Key_Comma, Qt::KeypadModifier,
            ArgumentoAux % 2 ? "." : ",");
      Exigir(CajaAux.text() == esperado);
      break;
    }
    case 6:
      CajaAux.setCursorPosition(ArgumentoAux % (CajaAux.text().size() + 1));
      break;
    default:
      CajaAux.selectAll();
      break;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgcAux, char*** ArgvAux) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Aplicacion = new QApplication(*ArgcAux, *ArgvAux);
  Ventana = new velmaras::ui::frmVelmaras;
  Ventana->show();
  // Qt's registries of input devices and its clipboard, made before the exit handler, outlive it.
  (void)QInputDevice::primaryKeyboard();
  (void)QGuiApplication::clipboard();
  std::atexit(Cerrar);
  return 0;
}

// The first byte picks the locale, three more the type and the two units; then each pair of
// bytes is one edit and its argument, and a paste of text the bytes that follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  if (TamanoAux < 4 || TamanoAux > 128) return 0;
  const char* const locale = Locales[DatosAux[0] % Locales.size()];
  setenv("LC_ALL", locale, 1);
  velmaras::numeros::Localidad::ReleerDelUsuario();
  static std::array<modelo::Simbolos, Locales.size()> simbolos;
  static std::array<std::vector<QString>, Locales.size()> piezas;
  const std::size_t cual = DatosAux[0] % Locales.size();
  if (piezas[cual].empty()) {
    simbolos[cual] = modelo::De(locale);
    piezas[cual] = Piezas(simbolos[cual]);
  }

  auto& caja = *Ventana->findChild<QLineEdit*>("Text1");
  caja.setText({});  // no undo history from an earlier input: each one stands alone
  SelectorQt& tipos = Lista("cboTipos");
  SelectorQt& origen = Lista("cboVelmaras(0)");
  SelectorQt& destino = Lista("cboVelmaras(1)");
  tipos.Seleccionar(DatosAux[1] % tipos.count());
  origen.Seleccionar(DatosAux[2] % origen.count());
  destino.Seleccionar(DatosAux[3] % destino.count());
  const std::int32_t de = origen.Etiqueta(origen.IndiceSeleccionado());
  const std::int32_t a = destino.Etiqueta(destino.IndiceSeleccionado());
  auto& etiqueta = *Ventana->findChild<QTextEdit*>("Label1");
  for (std::size_t i = 4; i + 1 < TamanoAux; i += 2) {
    i += Editar(caja, DatosAux[i], DatosAux[i + 1], DatosAux + i + 2, TamanoAux - i - 2,
                piezas[cual], simbolos[cual].Decimal);
    const QString linea = Linea(caja.text(), simbolos[cual], de, a);
    Exigir(etiqueta.toPlainText() == linea);
  }
  return 0;
}
