// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// The IEEE conditions of a formula's evaluation, found from the operands and the result of each
// operation rather than from the status register, in round-to-nearest, the only mode the program
// runs in: overflow is an infinite result from finite operands, division by zero a finite
// non-zero dividend over zero, and invalid a NaN from operands that are not NaN (0/0, inf-inf,
// 0*inf, inf/inf) or any operation on a signalling NaN.
//
// Internal to the engine's .cpp files and its tests, which are built with the library's own
// floating-point options: no installed header includes it.
namespace velmaras::aritmetica {

// Every machine gives the same bits only where each operation on doubles rounds to binary64 at
// once, as written: x87 arithmetic keeps 64-bit significands and a wider exponent between
// operations, which changes the last bits, hides overflows and moves the subnormals.
static_assert(FLT_EVAL_METHOD == 0,
              "velmaras_core necesita aritmética binary64 en cada operación (FLT_EVAL_METHOD 0); "
              "este compilador evalúa los double con más precisión (x87)");
// With SSE2 arithmetic too, the 32-bit x86 ABI returns a double on the x87 stack, whose load
// quiets a signalling NaN: a result would come back with other bits than it left.
#if defined(__i386__)
inline constexpr bool DevuelveDoublesPorX87 = true;
#else
inline constexpr bool DevuelveDoublesPorX87 = false;
#endif
static_assert(!DevuelveDoublesPorX87,
              "velmaras_core no se construye para x86 de 32 bits: su ABI devuelve los double por "
              "la pila x87, que silencia los NaN señalizadores; constrúyalo para x86-64");

// Raises the ErrorVelmaras of the first condition among invalid, division by zero and overflow
// present in the FE_ flags, in that order; returns when none is.
void LanzarSiSenalada(int ExcepcionesAux);

// The quiet bit is the first bit of the fraction on every target the program builds for (not
// on MIPS with its legacy NaNs, where it means signalling).
inline constexpr std::uint64_t BitSilencioso = std::uint64_t{1} << 51;
static_assert((std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()) &
               BitSilencioso) != 0,
              "velmaras_core necesita los NaN de IEEE 754-2008: el bit de silencio es el primero "
              "de la fracción");

[[nodiscard]] inline bool EsSenalizador(double ValorAux) noexcept {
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

// The second evaluation apart and cold, handed the result it returns when no condition was
// raised: the caller reaches it by a jump, and its path for a finite result keeps no stack frame.
template <typename Formula, typename... Operandos>
[[gnu::cold, gnu::noinline]] double ResultadoNoFinito(double ResultadoAux, Formula FormulaAux,
                                                      Operandos... OperandosAux) {
  LanzarSiSenalada(FormulaAux(Rastreado(OperandosAux)...).Excepciones());
  return ResultadoAux;
}

// The formula's result for the operands, or the ErrorVelmaras of the condition its evaluation
// raised.  The formula is generic: it runs on doubles and again, only when the result is not
// finite, on Rastreado operands.  That is enough for formulas in which, as in every formula of
// this program, an infinity or a NaN survives each later operation: a condition then always
// leaves the result infinite or NaN.
template <typename Formula, typename... Operandos>
double SinBanderas(Formula FormulaAux, Operandos... OperandosAux) {
  const double resultado = FormulaAux(OperandosAux...);
  if (!std::isfinite(resultado)) [[unlikely]] {
    return ResultadoNoFinito(resultado, FormulaAux, OperandosAux...);
  }
  return resultado;
}

// The factor rule, (factor of source * value) / factor of target, as every caller evaluates it.
inline constexpr auto ReglaDeFactores = [](auto FactorAux, auto ValorAux, auto FactorConvAux) {
  return (FactorAux * ValorAux) / FactorConvAux;
};

}  // namespace velmaras::aritmetica
