// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/CajaDeValor.h"

#include <QKeyEvent>

#include "platform/ServiciosNumericos.h"
#include "ui/controles/TextoQt.h"

namespace velmaras::ui {

// What the box draws as nothing is no part of the number: the value is the one the user sees.
std::optional<double> CajaDeValor::Valor() const {
  const std::optional<std::u16string> visible = numeros::SinInvisibles(AU16(text()));
  if (!visible) return std::nullopt;
  return numeros::LeerNumero(*visible);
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

}  // namespace velmaras::ui
