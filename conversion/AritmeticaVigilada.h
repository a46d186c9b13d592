// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

// The IEEE conditions of a formula's evaluation, found two ways.
//
// Vigilada reads the status register.  The compiler knows nothing of the flags: from -O2 up GCC
// moves the arithmetic past fetestexcept, or above feclearexcept once inlined, and the test then
// misses every error.  Empty asm statements fence the operands after the clear and the result
// before the test, so the arithmetic stays between the two.  Clearing and testing cost some fifty
// times the arithmetic of one conversion, so the engine keeps this way as the reference and for
// whole loops, where the cost is paid once.
//
// SinBanderas finds the same conditions from the operands and the result of each operation, in
// round-to-nearest, the only mode the program runs in: overflow is an infinite result from finite
// operands, division by zero a finite non-zero dividend over zero, and invalid a NaN from
// operands that are not NaN (0/0, inf-inf, 0*inf, inf/inf) or any operation on a signalling NaN.
//
// Internal to the engine's .cpp files and its tests: the fences are GNU inline assembly, so no
// installed header includes this one.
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

// The flags that a whole loop raised, cleared before it and tested once after it.  The fences
// hold memory only: the loop must read its operands from memory and leave its results there.
template <typename Bucle>
int SenaladasEn(Bucle BucleAux) {
  std::feclearexcept(ExcepcionesVigiladas);
  asm volatile("" ::: "memory");
  BucleAux();
  asm volatile("" ::: "memory");
  return std::fetestexcept(ExcepcionesVigiladas);
}

// The quiet bit is the first bit of the fraction on every target the program builds for.
[[nodiscard]] inline bool EsSenalizador(double ValorAux) noexcept {
  constexpr std::uint64_t BitSilencioso = std::uint64_t{1} << 51;
  return std::isnan(ValorAux) && (std::bit_cast<std::uint64_t>(ValorAux) & BitSilencioso) == 0;
}

// The conditions, as FE_ flags, of one operation on two operands that gave ResultadoAux.
[[nodiscard]] inline int CondicionesDe(double AAux, double BAux, double ResultadoAux,
                                       bool EsCocienteAux) noexcept {
  int condiciones = 0;
  if (EsSenalizador(AAux) || EsSenalizador(BAux) ||
      (std::isnan(ResultadoAux) && !std::isnan(AAux) && !std::isnan(BAux))) {
    condiciones |= FE_INVALID;
  }
  if (std::isinf(ResultadoAux) && std::isfinite(AAux) && std::isfinite(BAux)) {
    condiciones |= EsCocienteAux && BAux == 0 ? FE_DIVBYZERO : FE_OVERFLOW;
  }
  return condiciones;
}

// A double together with the conditions that computing it raised, operation by operation.
class Rastreado {
 public:
  // Implicit, so that a formula's constants mix with its operands.
  Rastreado(double ValorAux) noexcept : Valor_(ValorAux) {}

  [[nodiscard]] double Valor() const noexcept { return Valor_; }
  [[nodiscard]] int Excepciones() const noexcept { return Excepciones_; }

  friend Rastreado operator+(Rastreado AAux, Rastreado BAux) noexcept {
    return Operar(AAux, BAux, AAux.Valor_ + BAux.Valor_, false);
  }
  friend Rastreado operator-(Rastreado AAux, Rastreado BAux) noexcept {
    return Operar(AAux, BAux, AAux.Valor_ - BAux.Valor_, false);
  }
  friend Rastreado operator*(Rastreado AAux, Rastreado BAux) noexcept {
    return Operar(AAux, BAux, AAux.Valor_ * BAux.Valor_, false);
  }
  friend Rastreado operator/(Rastreado AAux, Rastreado BAux) noexcept {
    return Operar(AAux, BAux, AAux.Valor_ / BAux.Valor_, true);
  }

 private:
  static Rastreado Operar(Rastreado AAux, Rastreado BAux, double ResultadoAux,
                          bool EsCocienteAux) noexcept {
    Rastreado resultado(ResultadoAux);
    resultado.Excepciones_ = AAux.Excepciones_ | BAux.Excepciones_ |
                             CondicionesDe(AAux.Valor_, BAux.Valor_, ResultadoAux, EsCocienteAux);
    return resultado;
  }

  double Valor_;
  int Excepciones_ = 0;
};

// The formula's result for the operands, or the ErrorVelmaras of the condition its evaluation
// raised, as Vigilada gives them, without the status register.  The formula is generic: it runs
// on doubles and again, only when the result is not finite, on Rastreado operands.  That is
// enough for formulas in which, as in every formula of this program, an infinity or a NaN
// survives each later operation: a condition then always leaves the result infinite or NaN.
template <typename Formula, typename... Operandos>
double SinBanderas(Formula FormulaAux, Operandos... OperandosAux) {
  const double resultado = FormulaAux(OperandosAux...);
  if (std::isfinite(resultado)) [[likely]] {
    return resultado;
  }
  LanzarSiSenalada(FormulaAux(Rastreado(OperandosAux)...).Excepciones());
  return resultado;
}

// The factor rule, (factor of source * value) / factor of target, as every caller evaluates it.
inline constexpr auto ReglaDeFactores = [](auto FactorAux, auto ValorAux, auto FactorConvAux) {
  return (FactorAux * ValorAux) / FactorConvAux;
};

}  // namespace velmaras::aritmetica
