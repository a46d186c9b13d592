// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/ventanas/MensajesDeError.h"

namespace velmaras::ui {

// Turns an error's kind into fixed Spanish text, by a switch for failed conversions and a single
// overflow test for entered values.
QString MensajeDeConversion(TipoError TipoAux) {
  switch (TipoAux) {
    case TipoError::Desbordamiento:
      return QStringLiteral("fuera de rango");
    case TipoError::DivisionPorCero:
      return QStringLiteral("división por cero");
    case TipoError::OperacionInvalida:
      return QStringLiteral("operación no válida");
    case TipoError::IndiceFueraDeRango:
      // Leaves for the return after the switch, which also catches a value outside the
      // enumeration.
      break;
  }
  return QStringLiteral("índice fuera de rango");
}

QString MensajeDeValor(TipoError TipoAux) {
  // Every kind but overflow, DivisionPorCero included, gets the general text.
  return TipoAux == TipoError::Desbordamiento ? QStringLiteral("Valor fuera de rango")
                                              : QStringLiteral("Valor no válido");
}

}  // namespace velmaras::ui
