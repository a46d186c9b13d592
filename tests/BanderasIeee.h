// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cfenv>

#include "conversion/AritmeticaVigilada.h"

// The oracle of the engine's arithmetic: the IEEE conditions read from the status register,
// which the engine itself never reads.
//
// The compiler knows nothing of the flags: from -O2 up GCC moves the arithmetic past
// fetestexcept, or above feclearexcept once inlined, and the test then misses every error.
// Empty asm statements fence the operands after the clear and the result before the test, so
// the arithmetic stays between the two.
namespace velmaras::aritmetica {

inline constexpr int ExcepcionesVigiladas = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Makes the compiler forget what it knows of the value, and keep it where it stands in the code.
inline void Barrera(double& ValorAux) noexcept { asm volatile("" : "+m"(ValorAux)::"memory"); }

// The formula's result for the operands, or the ErrorVelmaras of the condition its evaluation
// signalled.  Flags raised before the call do not count.
template <typename Formula, typename... Operandos>
double Vigilada(Formula FormulaAux, Operandos... OperandosAux) {
  std::feclearexcept(ExcepcionesVigiladas);
  (Barrera(OperandosAux), ...);
  double resultado = FormulaAux(OperandosAux...);
  Barrera(resultado);
  LanzarSiSenalada(std::fetestexcept(ExcepcionesVigiladas));
  return resultado;
}

// Whether the arithmetic keeps the status flags at all: soft-float ARM (armel) keeps none, and
// there the oracle cannot be read.
inline bool HayBanderas() noexcept {
  std::feclearexcept(FE_INVALID);
  double cero = 0;
  Barrera(cero);
  double resultado = cero / cero;
  Barrera(resultado);
  return std::fetestexcept(FE_INVALID) != 0;
}

}  // namespace velmaras::aritmetica
