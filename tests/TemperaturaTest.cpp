// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Aproximado.h"
#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "conversion/Temperatura.h"
#include "errors/ErrorVelmaras.h"

namespace {

using velmaras::TipoError;
namespace temperatura = velmaras::temperatura;

// Checks temperatura::Convertir between its four units in three ways: exact results for chosen
// formulas, agreement within a tolerance for all sixteen unit pairs, and behaviour at the limits
// of double. Only the first group is parameterized and uses the fixture; the plain TEST cases loop
// over their own data. The short names of the units keep those tables readable.
constexpr std::int32_t C = temperatura::Celsius;
constexpr std::int32_t F = temperatura::Fahrenheit;
constexpr std::int32_t K = temperatura::Kelvin;
constexpr std::int32_t R = temperatura::Rankine;

// De is the unit of Valor and A the unit of Esperado.
struct Caso {
  const char* Nombre;
  double Valor;
  std::int32_t De;
  std::int32_t A;
  double Esperado;
};

class Temperatura : public ::testing::TestWithParam<Caso> {};

// Results that the formulas give exactly, as written with plain doubles.
TEST_P(Temperatura, Exacta) {
  const Caso& c = GetParam();
  // Compared without tolerance, so rewriting a formula in an algebraically equal form can fail
  // here through a different rounding.
  EXPECT_EQ(temperatura::Convertir(c.Valor, c.De, c.A), c.Esperado);
}

INSTANTIATE_TEST_SUITE_P(Formulas, Temperatura,
                         ::testing::Values(Caso{"ebullicion_C_a_F", 100, C, F, 212},
                                           Caso{"ebullicion_F_a_C", 212, F, C, 100},
                                           Caso{"menos_cuarenta_C_a_F", -40, C, F, -40},
                                           Caso{"cero_C_a_K", 0, C, K, 273.15},
                                           Caso{"cero_F_a_R", 0, F, R, 459.67},
                                           Caso{"cero_C_desde_R", 459.67 + 32, R, C, 0},
                                           Caso{"cero_absoluto_K_a_C", 0, K, C, -273.15},
                                           Caso{"cero_absoluto_R_a_F", 0, R, F, -459.67},
                                           // Each step rounds as written: one ulp above 671.67,
                                           // where 373.15 * 1.8 would give 671.67 itself.
                                           Caso{"ebullicion_K_a_R", 373.15, K, R,
                                                671.6700000000001}),
                         NombreDeFila{});

// The same physical temperature in all four units; every one of the sixteen formulas must carry
// each column to each other column.
TEST(Temperatura, CadaFormulaEntreLosPuntosFijos) {
  // The order here is the order of the columns in puntos; both are read with the same index.
  constexpr std::array<std::int32_t, 4> unidades{C, F, K, R};
  // The rows are the freezing point of water, its boiling point and absolute zero.
  constexpr std::array<std::array<double, 4>, 3> puntos{{
      {0, 32, 273.15, 491.67},
      {100, 212, 373.15, 671.67},
      {-273.15, -459.67, 0, 0},
  }};
  for (const auto& punto : puntos) {
    for (std::size_t de = 0; de < 4; ++de) {
      for (std::size_t a = 0; a < 4; ++a) {
        const double obtenido = temperatura::Convertir(punto[de], unidades[de], unidades[a]);
        // A relative error means nothing against an expected zero, so those cases use an absolute
        // margin.
        if (punto[a] == 0) {
          EXPECT_NEAR(obtenido, 0, 1e-12) << de << " -> " << a;
        } else {
          EXPECT_TRUE(CercaRelativo(punto[a], obtenido, 1e-14)) << de << " -> " << a;
        }
      }
    }
  }
}

// A unit to itself does no arithmetic at all: even the largest double and a NaN, signalling or
// quiet, with its payload, come back as they went in; any formula raises the invalid operation
// for the signalling one.
TEST(Temperatura, MismaUnidadDevuelveElValorIntacto) {
  constexpr double maximo = std::numeric_limits<double>::max();
  const double senalizador = std::bit_cast<double>(std::uint64_t{0x7FF0'0000'0000'0ABC});
  const double silencioso = std::bit_cast<double>(std::uint64_t{0xFFF8'0000'0000'0ABC});
  const std::array<std::int32_t, 4> unidades{C, F, K, R};
  for (const std::int32_t unidad : unidades) {
    EXPECT_EQ(temperatura::Convertir(maximo, unidad, unidad), maximo);
    EXPECT_EQ(temperatura::Convertir(-0.0, unidad, unidad), 0.0);
    EXPECT_TRUE(std::signbit(temperatura::Convertir(-0.0, unidad, unidad)));
    for (const double nan : {senalizador, silencioso}) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(temperatura::Convertir(nan, unidad, unidad)),
                std::bit_cast<std::uint64_t>(nan));
    }
    for (const std::int32_t otra : unidades) {
      if (otra == unidad) continue;
      EXPECT_EQ(ErrorDe([&] { return temperatura::Convertir(senalizador, unidad, otra); }),
                TipoError::OperacionInvalida)
          << unidad << " -> " << otra;
    }
  }
}

TEST(Temperatura, DesbordamientoEnLaFormula) {
  constexpr double maximo = std::numeric_limits<double>::max();
  // Going from Celsius or Kelvin to Fahrenheit or Rankine multiplies by 1.8, which takes the
  // largest double out of range. An offset alone would not: 273.15 is far too small to change a
  // value of that size.
  const std::array<std::array<std::int32_t, 2>, 4> pares{{{C, F}, {C, R}, {K, F}, {K, R}}};
  for (const auto& par : pares) {
    for (const double valor : {maximo, -maximo}) {
      EXPECT_EQ(ErrorDe([&] { return temperatura::Convertir(valor, par[0], par[1]); }),
                TipoError::Desbordamiento)
          << par[0] << " -> " << par[1];
    }
  }
}

}  // namespace
