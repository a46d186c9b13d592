// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "conversion/AritmeticaVigilada.h"

#include "errors/ErrorVelmaras.h"

namespace velmaras::aritmetica {

// Turns the flags accumulated over a whole formula into at most one exception, so test order
// decides between several.
void LanzarSiSenalada(int ExcepcionesAux) {
  // 1/0 - 1/0 sets FE_DIVBYZERO, then FE_INVALID, and is reported as invalid.
  if (ExcepcionesAux & FE_INVALID) {
    throw ErrorVelmaras(TipoError::OperacionInvalida, "Operación no válida");
  }
  if (ExcepcionesAux & FE_DIVBYZERO) {
    throw ErrorVelmaras(TipoError::DivisionPorCero, "División por cero");
  }
  // (1e308 * 10) / 0 ends here: its dividend is already infinite, so FE_DIVBYZERO stays clear.
  if (ExcepcionesAux & FE_OVERFLOW) {
    throw ErrorVelmaras(TipoError::Desbordamiento, "Desbordamiento");
  }
}

}  // namespace velmaras::aritmetica
