// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The oracle's flag test, built three times, at -O0, -O2 and -O3: the fences must keep it right
// at every level.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>

#include "BanderasIeee.h"
#include "errors/ErrorVelmaras.h"

namespace {

using velmaras::ErrorVelmaras;
using velmaras::TipoError;
using velmaras::aritmetica::Vigilada;

constexpr double Maximo = std::numeric_limits<double>::max();
constexpr double Infinito = std::numeric_limits<double>::infinity();
constexpr double Minimo = std::numeric_limits<double>::denorm_min();

// The factor rule, inlined here as the engine inlines it.
double Regla(double fa, double v, double fb) {
  return Vigilada([](double a, double x, double b) { return (a * x) / b; }, fa, v, fb);
}

std::optional<TipoError> ErrorDe(double fa, double v, double fb) {
  try {
    (void)Regla(fa, v, fb);
    return std::nullopt;
  } catch (const ErrorVelmaras& error) {
    return error.Tipo();
  }
}

TEST(AritmeticaVigilada, CadaCondicionDaSuError) {
  EXPECT_EQ(ErrorDe(1, 5, 0), TipoError::DivisionPorCero);
  EXPECT_EQ(ErrorDe(0, 5, 0), TipoError::OperacionInvalida);
  EXPECT_EQ(ErrorDe(1, 0, 0), TipoError::OperacionInvalida);
  EXPECT_EQ(ErrorDe(0, Infinito, 1), TipoError::OperacionInvalida);
  EXPECT_EQ(ErrorDe(Infinito, 1, Infinito), TipoError::OperacionInvalida);
  EXPECT_EQ(ErrorDe(1000, Maximo, 1), TipoError::Desbordamiento);
  EXPECT_EQ(ErrorDe(1, Maximo, 1e-15), TipoError::Desbordamiento);
  // The product overflows although the quotient would fit: plain doubles all the way.
  EXPECT_EQ(ErrorDe(1000, Maximo, 1000), TipoError::Desbordamiento);
}

TEST(AritmeticaVigilada, SinCondicionNoHayError) {
  EXPECT_EQ(Regla(0.01, 100, 1), 1);
  EXPECT_EQ(Regla(2, 5, -4), -2.5);
  EXPECT_EQ(Regla(1, Infinito, 3), Infinito);  // infinite operands do not overflow
  EXPECT_EQ(Regla(0.5, Minimo, 1), 0);         // underflow is no error
  EXPECT_EQ(Regla(1e-300, 1e-300, 1), 0);
  EXPECT_TRUE(std::isnan(Regla(1, std::nan(""), 1)));  // a quiet NaN signals nothing
}

// A flag raised by earlier code must not be taken for one of this formula.
TEST(AritmeticaVigilada, BanderasPreviasNoCuentan) {
  std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  EXPECT_EQ(Regla(1000, 2, 1), 2000);
}

// Once an error has been raised, the next formula starts clean.
TEST(AritmeticaVigilada, UnErrorNoContaminaLaSiguiente) {
  EXPECT_EQ(ErrorDe(1, 5, 0), TipoError::DivisionPorCero);
  EXPECT_EQ(ErrorDe(1, 5, 2), std::nullopt);
}

}  // namespace
