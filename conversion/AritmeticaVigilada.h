#pragma once

#include <cfenv>

// Evaluation of a formula under watch of the IEEE exception flags.  The compiler knows nothing
// of the flags: from -O2 up GCC moves the arithmetic past fetestexcept, or above feclearexcept
// once inlined, and the test then misses every error.  Empty asm statements fence the operands
// after the clear and the result before the test, so the arithmetic stays between the two.
namespace velmaras::aritmetica {

// Makes the compiler forget what it knows of the value, and keep it where it stands in the code.
inline void Barrera(double& ValorAux) noexcept { asm volatile("" : "+m"(ValorAux)::"memory"); }

inline constexpr int ExcepcionesVigiladas = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Raises the ErrorVelmaras of the first condition among invalid, division by zero and overflow
// present in the flags, in that order; returns when none is.
void LanzarSiSenalada(int ExcepcionesAux);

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

}  // namespace velmaras::aritmetica
