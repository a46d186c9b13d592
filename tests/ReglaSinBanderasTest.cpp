// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The engine finds the IEEE conditions without the status register; the fenced flag test of the
// status register is the oracle, and both must agree on every result, bit for bit, and on every
// error.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "BanderasIeee.h"
#include "NombreDeFila.h"
#include "conversion/AritmeticaVigilada.h"
#include "conversion/Temperatura.h"
#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ErrorVelmaras;
using velmaras::TipoError;
using velmaras::ValorConvertido;
using velmaras::VectorAcotado;
using velmaras::VectorConvertido;
namespace aritmetica = velmaras::aritmetica;
namespace temperatura = velmaras::temperatura;

using Limites = std::numeric_limits<double>;

// Units outside the catalogue have type 0 and a factor the test may write.
constexpr std::int32_t Libre = 86;
constexpr std::int32_t OtraLibre = 87;

// Every kind of double the conditions depend on: zeros of both signs, subnormals, the edges of
// the range, infinities, and quiet and signalling NaNs.
const std::array<double, 18> Especiales{0.0,
                                        -0.0,
                                        1.0,
                                        -2.5,
                                        Limites::denorm_min(),
                                        -Limites::denorm_min(),
                                        Limites::min(),
                                        1e-300,
                                        1e-15,
                                        1e15,
                                        1e300,
                                        Limites::max(),
                                        -Limites::max(),
                                        Limites::infinity(),
                                        -Limites::infinity(),
                                        Limites::quiet_NaN(),
                                        -Limites::quiet_NaN(),
                                        Limites::signaling_NaN()};

// A result or the kind of error raised, compared bit for bit.
struct Salida {
  std::variant<std::uint64_t, TipoError> Valor;
  friend bool operator==(const Salida&, const Salida&) = default;
  friend void PrintTo(const Salida& SalidaAux, std::ostream* FlujoAux) {
    if (const auto* bits = std::get_if<std::uint64_t>(&SalidaAux.Valor)) {
      *FlujoAux << std::hexfloat << std::bit_cast<double>(*bits);
    } else {
      *FlujoAux << "error " << static_cast<int>(std::get<TipoError>(SalidaAux.Valor));
    }
  }
};

// When two NaNs meet in one operation IEEE 754 leaves open which comes out, and so does the
// compiler, which may swap the factors of a product: the reference itself gives another NaN at
// -O0 than at -O2.  There only the NaN is compared, not its sign and payload.
Salida SinCargaDeNan(Salida SalidaAux) {
  if (const auto* bits = std::get_if<std::uint64_t>(&SalidaAux.Valor);
      bits != nullptr && std::isnan(std::bit_cast<double>(*bits))) {
    SalidaAux.Valor = std::bit_cast<std::uint64_t>(Limites::quiet_NaN());
  }
  return SalidaAux;
}

bool SeEncuentranDosNan(double FactorAux, double ValorAux, double FactorConvAux) {
  return (std::isnan(FactorAux) && std::isnan(ValorAux)) ||
         (std::isnan(FactorAux * ValorAux) && std::isnan(FactorConvAux));
}

template <typename Calculo>
Salida SalidaDe(Calculo CalculoAux) {
  try {
    return {std::bit_cast<std::uint64_t>(static_cast<double>(CalculoAux()))};
  } catch (const ErrorVelmaras& error) {
    return {error.Tipo()};
  }
}

std::string Texto(double ValorAux) {
  std::ostringstream flujo;
  flujo << std::hexfloat << ValorAux;
  return flujo.str();
}

// The rule on its own and through the engine's own path, for every triple of the table.
TEST(ReglaSinBanderas, ReglaDeFactoresIgualALaVigilada) {
  if (!aritmetica::HayBanderas()) GTEST_SKIP() << "Sin banderas de IEEE, no hay oráculo";
  clsVelmaras conversor;
  for (const double fa : Especiales) {
    conversor.Factor(Libre, fa);
    for (const double fb : Especiales) {
      conversor.Factor(OtraLibre, fb);
      for (const double v : Especiales) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << Texto(fa) << " * " << Texto(v) << ") / " << Texto(fb));
        const auto comparable = [&](Salida SalidaAux) {
          return SeEncuentranDosNan(fa, v, fb) ? SinCargaDeNan(SalidaAux) : SalidaAux;
        };
        const Salida referencia = comparable(
            SalidaDe([&] { return aritmetica::Vigilada(aritmetica::ReglaDeFactores, fa, v, fb); }));
        EXPECT_EQ(comparable(SalidaDe([&] {
                    return aritmetica::SinBanderas(aritmetica::ReglaDeFactores, fa, v, fb);
                  })),
                  referencia);
        EXPECT_EQ(comparable(SalidaDe([&] { return *conversor.Conversion(v, Libre, OtraLibre); })),
                  referencia);
      }
    }
  }
}

TEST(ReglaSinBanderas, CadaFormulaDeTemperaturaIgualALaVigilada) {
  if (!aritmetica::HayBanderas()) GTEST_SKIP() << "Sin banderas de IEEE, no hay oráculo";
  for (std::int32_t de = temperatura::Celsius; de <= temperatura::Rankine; ++de) {
    for (std::int32_t a = temperatura::Celsius; a <= temperatura::Rankine; ++a) {
      for (const double v : Especiales) {
        SCOPED_TRACE(::testing::Message() << de << " -> " << a << " de " << Texto(v));
        EXPECT_EQ(SalidaDe([&] { return temperatura::Convertir(v, de, a); }),
                  SalidaDe([&] { return aritmetica::Vigilada(temperatura::FormulaDe(de, a), v); }));
      }
    }
  }
}

struct CasoVector {
  const char* Nombre;
  std::int32_t De;
  std::int32_t A;
  std::vector<double> Valores;
};

class ConvertirVectorSinBanderas : public ::testing::TestWithParam<CasoVector> {};

// The loop that tests its results for finiteness gives what Conversion gives element by element:
// the same values, or the error of the first element that fails, even when a later one signals a
// condition that ranks higher.
TEST_P(ConvertirVectorSinBanderas, IgualQueElementoAElemento) {
  const CasoVector& caso = GetParam();
  clsVelmaras conversor;
  conversor.Factor(Libre, Limites::max());
  const std::int32_t inferior = -3;
  VectorAcotado<double> entrada(inferior,
                                inferior + static_cast<std::int32_t>(caso.Valores.size()) - 1);
  std::vector<Salida> esperadas;
  for (std::size_t i = 0; i < caso.Valores.size(); ++i) {
    entrada[inferior + static_cast<std::int32_t>(i)] = caso.Valores[i];
    esperadas.push_back(
        SalidaDe([&] { return *conversor.Conversion(caso.Valores[i], caso.De, caso.A); }));
  }
  const auto primerError = std::find_if(
      esperadas.begin(), esperadas.end(),
      [](const Salida& SalidaAux) { return std::holds_alternative<TipoError>(SalidaAux.Valor); });
  try {
    const VectorConvertido salida = conversor.ConvertirVector(entrada, caso.De, caso.A);
    ASSERT_EQ(primerError, esperadas.end()) << "no lanzó el error del primer elemento que falla";
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
      const ValorConvertido& valor = salida[inferior + static_cast<std::int32_t>(i)];
      ASSERT_TRUE(valor.has_value());
      EXPECT_EQ(Salida{std::bit_cast<std::uint64_t>(*valor)}, esperadas[i]) << "elemento " << i;
    }
  } catch (const ErrorVelmaras& error) {
    ASSERT_NE(primerError, esperadas.end()) << "lanzó sin que fallara ningún elemento";
    EXPECT_EQ(Salida{error.Tipo()}, *primerError);
  }
}

const std::vector<double> TodosLosEspeciales(Especiales.begin(), Especiales.end() - 1);

INSTANTIATE_TEST_SUITE_P(
    Reglas, ConvertirVectorSinBanderas,
    ::testing::Values(
        // Odd lengths leave one element after the pairs.
        CasoVector{"factores_sin_fallo", 7, 13, {1.0, -0.0, 2.5e-310, -Limites::infinity(), 3.0}},
        CasoVector{"factores_especiales", 1, 0, TodosLosEspeciales},
        CasoVector{"uno_solo", 0, 7, {1500}},
        CasoVector{
            "desborda_y_luego_invalida", Libre, 0, {1.0, 0.5, 2.0, Limites::signaling_NaN()}},
        CasoVector{"divide_por_cero_y_luego_invalida", 0, Libre + 2, {1.0, 5.0, 0.0}},
        CasoVector{"ultimo_desborda", 7, 13, {1.0, 2.0, 3.0, 1e308}},
        CasoVector{"temperatura_especiales", temperatura::Celsius, temperatura::Kelvin,
                   TodosLosEspeciales},
        CasoVector{"temperatura_a_si_misma",
                   temperatura::Rankine,
                   temperatura::Rankine,
                   {Limites::signaling_NaN(), -0.0, Limites::max()}},
        CasoVector{"temperatura_desborda_y_luego_invalida",
                   temperatura::Kelvin,
                   temperatura::Fahrenheit,
                   {1.0, -Limites::max(), Limites::signaling_NaN()}}),
    NombreDeFila{});

}  // namespace
