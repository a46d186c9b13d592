// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/CajaDeValor.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <string>
#include <utility>

#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"
#include "ui/controles/Colores.h"
#include "ui/controles/TextoAccesible.h"
#include "ui/controles/TextoQt.h"

namespace velmaras::ui {
namespace {

// The decimal mark of the user's number locale, from Qt's data for it where Qt knows the locale:
// ICU's, the number layer's, would cost the idle window more memory than the rest of it.
QString SeparadorDecimal() {
  const numeros::Localidad& localidad = numeros::Localidad::DelUsuario();
  if (localidad.EsC()) return QLocale::c().decimalPoint();
  const QLocale deQt(QString::fromStdString(localidad.Nombre()));
  if (deQt.language() != QLocale::C) return deQt.decimalPoint();
  return AQString(numeros::SeparadorDecimal());
}

// How the user's number locale writes a number, as the box's description ends.
QString ComoSeEscribe() {
  const QString decimal = SeparadorDecimal();
  if (decimal == ",") return "use la coma decimal";
  if (decimal == ".") return "use el punto decimal";
  return QString::fromUtf8("use «") + decimal + QString::fromUtf8("» como separador decimal");
}

// A dark red on a light window, a light one on a dark window: a frame is no text, 3:1 will do.
QColor ColorDeError(const QPalette& PaletaAux) {
  const QColor fondo = PaletaAux.color(QPalette::Window);
  const QColor oscuro(0xB0, 0x00, 0x20);
  const QColor claro(0xFF, 0x70, 0x70);
  return ColorLegible(Contraste(oscuro, fondo) >= Contraste(claro, fondo) ? oscuro : claro,
                      PaletaAux, 3.0);
}

}  // namespace

CajaDeValor::CajaDeValor(QWidget* PadreAux) : QLineEdit(PadreAux) {
  InstalarInterfazDeTexto();
  // Connected before any owner's handler, which then finds the state already told.
  connect(this, &QLineEdit::textChanged, this, [this] { Revisar(); });
  Describir();
}

void CajaDeValor::FijarProposito(const QString& PropositoAux) {
  Proposito_ = PropositoAux;
  Describir();
}

std::optional<double> CajaDeValor::Valor() const {
  if (Error_) throw *Error_;
  return Valor_;
}

QString CajaDeValor::Motivo() const {
  return Ilegible_ ? QString::fromUtf8("No es un número; ") + ComoSeEscribe() : QString();
}

// What the box draws as nothing is no part of the number: the value is the one the user sees.
void CajaDeValor::Revisar() {
  Valor_.reset();
  Error_.reset();
  try {
    const std::optional<std::u16string> visible = numeros::SinInvisibles(AU16(text()));
    if (visible) Valor_ = numeros::LeerNumero(*visible);
  } catch (const ErrorVelmaras& error) {
    Error_ = error;  // beyond a double's range: a number all the same, which the result speaks of
  }
  const bool ilegible = !text().isEmpty() && !Valor_ && !Error_;
  if (ilegible == Ilegible_) return;
  Ilegible_ = ilegible;
  Describir();  // Qt repaints the whole box, frame and all, at each change of its text
}

// Qt 6.4 has no invalid-entry state for assistive technology: the description, which Qt
// announces as changed, says it first.
void CajaDeValor::Describir() {
  if (!Pintada_) return;  // see paintEvent
  QString descripcion = Ilegible_ ? QString::fromUtf8("No es un número; ") : QString();
  if (!Proposito_.isEmpty()) descripcion += Proposito_ + "; ";
  setAccessibleDescription(descripcion + ComoSeEscribe());
}

// X11 gives the keypad's decimal key as Key_Period, or Key_Comma on layouts that write a comma,
// with KeypadModifier; with Num Lock off it is Key_Delete and stays so.
void CajaDeValor::keyPressEvent(QKeyEvent* EventoAux) {
  const bool decimalDelTeclado =
      (EventoAux->key() == Qt::Key_Period || EventoAux->key() == Qt::Key_Comma) &&
      EventoAux->modifiers() == Qt::KeypadModifier && !isReadOnly();
  if (!decimalDelTeclado) {
    QLineEdit::keyPressEvent(EventoAux);
    return;
  }
  insert(AQString(numeros::SeparadorDecimal()));
  EventoAux->accept();
}

// The frame in the error colour, two pixels wide, over the style's own.
void CajaDeValor::paintEvent(QPaintEvent* EventoAux) {
  QLineEdit::paintEvent(EventoAux);
  // The description follows the first paint, as Qt's translations do: nothing of it is on
  // screen.
  if (!std::exchange(Pintada_, true)) {
    QMetaObject::invokeMethod(
        this, [this] { Describir(); }, Qt::QueuedConnection);
  }
  if (!Ilegible_) return;
  QPainter pintor(this);
  pintor.setPen(QPen(ColorDeError(palette()), 2));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace velmaras::ui
