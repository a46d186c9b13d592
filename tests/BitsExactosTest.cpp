// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <variant>

#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ErrorVelmaras;
using velmaras::TipoError;

// The bits of a result, so that a NaN's payload and the sign of a zero count too.
struct Bits {
  std::uint64_t Valor;
  friend bool operator==(Bits, Bits) = default;
  friend void PrintTo(Bits BitsAux, std::ostream* SalidaAux) {
    *SalidaAux << std::hexfloat << std::bit_cast<double>(BitsAux.Valor) << " (0x" << std::hex
               << BitsAux.Valor << std::dec << std::defaultfloat << ")";
  }
};
constexpr Bits BitsDe(double ValorAux) { return Bits{std::bit_cast<std::uint64_t>(ValorAux)}; }

using Salida = std::variant<Bits, TipoError>;

Salida SalidaDe(double ValorAux, std::int32_t DeAux, std::int32_t AAux) {
  try {
    return BitsDe(clsVelmaras().Conversion(ValorAux, DeAux, AAux).value());
  } catch (const ErrorVelmaras& error) {
    return error.Tipo();
  }
}

struct Caso {
  const char* Nombre;
  double Valor;
  std::int32_t De;
  std::int32_t A;
  Salida Esperado;
};

class BitsExactos : public ::testing::TestWithParam<Caso> {};

// Each answer is the one binary64 gives when every operation rounds once, in the order the rule
// writes; arithmetic that keeps more precision or range between operations (x87) changes each.
TEST_P(BitsExactos, IgualesEnCadaMaquina) {
  const Caso& c = GetParam();
  EXPECT_EQ(SalidaDe(c.Valor, c.De, c.A), c.Esperado);
}

constexpr std::int32_t Metro = 0, Centimetro = 1, Milimetro = 2, Kilometro = 7, SinFactor = 86;
constexpr std::int32_t Kelvin = 76, Rankine = 77;
constexpr double Maximo = std::numeric_limits<double>::max();
constexpr double MenorSubnormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Reglas, BitsExactos,
    ::testing::Values(
        // (0,01 * v) / 0,001: the product rounds before the quotient, which then rounds down.
        Caso{"cm_a_mm_redondea_dos_veces", 123456.789, Centimetro, Milimetro,
             BitsDe(0x1.2d687e3d70a3dp+20)},
        // 459,67 + 32 over 1,8 is 273,15 rounded as the constant is: exactly zero.
        Caso{"cero_R_a_K_es_cero", 0, Rankine, Kelvin, BitsDe(0.0)},
        Caso{"maximo_km_a_km_desborda", Maximo, Kilometro, Kilometro, TipoError::Desbordamiento},
        // The product is below the least subnormal, zero; zero over zero is invalid.
        Caso{"menor_subnormal_a_factor_cero", MenorSubnormal, Centimetro, SinFactor,
             TipoError::OperacionInvalida},
        Caso{"producto_subnormal_cm_a_mm", 0x1.027c4c386bbc5p-1022, Centimetro, Milimetro,
             BitsDe(0x1.431b5f4686ac4p-1019)},
        Caso{"subnormal_de_pocos_bits_cm_a_mm", 0x0.0000000000063p-1022, Centimetro, Milimetro,
             BitsDe(0x0.00000000003e8p-1022)},
        Caso{"resultado_subnormal_mm_a_km", 0x1.44114ef63cba6p-1010, Milimetro, Kilometro,
             BitsDe(0x0.0153cf3ca9a8cp-1022)},
        Caso{"resultado_subnormal_cm_a_m", 0x1.ffd277e1f8649p-1017, Centimetro, Metro,
             BitsDe(0x0.a3c878484f7c5p-1022)},
        // A temperature to itself is the value as given, a signalling NaN's bits included.
        Caso{"senalizador_en_su_temperatura", std::bit_cast<double>(0x7FF0000000000ABCULL), Kelvin,
             Kelvin, Bits{0x7FF0000000000ABCULL}}),
    NombreDeFila{});

}  // namespace
