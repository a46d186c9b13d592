// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// ConvertirVector and its two bounded arrays, the input and the result.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "conversion/VectorAcotado.h"
#include "conversion/VectorConvertido.h"
#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::TipoError;
using velmaras::ValorConvertido;
using velmaras::VectorAcotado;
using velmaras::VectorConvertido;

// A braced list after the lower bound reads as the elements, never as the upper bound.
TEST(VectorAcotado, LlavesSonLosElementos) {
  const VectorAcotado<double> uno(1, {100});
  EXPECT_EQ(uno.Inferior(), 1);
  EXPECT_EQ(uno.Superior(), 1);
  ASSERT_EQ(uno.Tamano(), 1u);
  EXPECT_EQ(uno[1], 100.0);

  const VectorAcotado<double> dos(-1, {2.5, 3});
  EXPECT_EQ(dos.Superior(), 0);
  EXPECT_EQ(dos[0], 3.0);

  const VectorAcotado<double> ninguno(4, {});
  EXPECT_TRUE(ninguno.Vacio());
  EXPECT_EQ(ninguno.Superior(), 3);
}

// Bounds at the ends of int32: an upper bound that would not fit is an error, never a bound that
// wraps round; one that fits reads its element.
TEST(VectorAcotado, LimitesEnLosExtremosDeInt32) {
  constexpr std::int32_t Menor = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Mayor = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(ErrorDe([] { return VectorAcotado<double>(Menor, {}); }), TipoError::Desbordamiento);
  EXPECT_EQ(ErrorDe([] {
              return VectorAcotado<double>(Mayor, {1.0, 2.0});
            }),
            TipoError::Desbordamiento);
  EXPECT_EQ(ErrorDe([] {
              return VectorAcotado<double>(Mayor - 1, {1.0, 2.0, 3.0});
            }),
            TipoError::Desbordamiento);

  const VectorAcotado<double> ultimo(Mayor, {7.0});
  EXPECT_EQ(ultimo.Superior(), Mayor);
  EXPECT_EQ(ultimo[Mayor], 7.0);
  EXPECT_EQ(ErrorDe([&] { return ultimo[Mayor - 1]; }), TipoError::IndiceFueraDeRango);
  const VectorAcotado<double> dosUltimos(Mayor - 1, {1.0, 2.0});
  EXPECT_EQ(dosUltimos[Mayor], 2.0);
  const VectorAcotado<double> primero(Menor, {5.0});
  EXPECT_EQ(primero.Superior(), Menor);
  EXPECT_EQ(primero[Menor], 5.0);
  EXPECT_EQ(ErrorDe([&] { return primero[Menor + 1]; }), TipoError::IndiceFueraDeRango);
  const VectorAcotado<double> ninguno(Menor + 1, {});
  EXPECT_EQ(ninguno.Superior(), Menor);
  EXPECT_EQ(ErrorDe([&] { return ninguno[Menor]; }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(ErrorDe([&] { return ninguno[Menor + 1]; }), TipoError::IndiceFueraDeRango);
}

TEST(VectorAcotado, DosEnterosSonLosLimites) {
  const VectorAcotado<double> ceros(1, 100);
  EXPECT_EQ(ceros.Superior(), 100);
  ASSERT_EQ(ceros.Tamano(), 100u);
  for (const double valor : ceros) EXPECT_EQ(valor, 0.0);
  EXPECT_EQ(ErrorDe([&] { return ceros[101]; }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(ErrorDe([&] { return ceros[0]; }), TipoError::IndiceFueraDeRango);
}

// Every element of a null array reads as null; none is stored.
TEST(VectorConvertido, NulosSinValores) {
  const VectorConvertido nulos = VectorConvertido::Nulos(-2, 0);
  EXPECT_TRUE(nulos.EsNulo());
  EXPECT_EQ(nulos.Tamano(), 3u);
  EXPECT_TRUE(nulos.Valores().empty());
  std::size_t leidos = 0;
  for (const ValorConvertido valor : nulos) {
    EXPECT_EQ(valor, std::nullopt);
    ++leidos;
  }
  EXPECT_EQ(leidos, 3u);
  EXPECT_EQ(nulos[-2], std::nullopt);
  EXPECT_EQ(ErrorDe([&] { return nulos[1]; }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(ErrorDe([&] { return nulos[-3]; }), TipoError::IndiceFueraDeRango);
}

// The plain values, the elements by index and the elements in a loop agree.
TEST(VectorConvertido, ValoresYElementosCoinciden) {
  const VectorConvertido metros =
      clsVelmaras().ConvertirVector(VectorAcotado<double>(-1, {100, 250, -3}), 1, 0);
  EXPECT_FALSE(metros.EsNulo());
  EXPECT_EQ(std::vector<double>(metros.Valores().begin(), metros.Valores().end()),
            (std::vector<double>{1, 2.5, -0.03}));
  std::int32_t indice = metros.Inferior();
  for (const ValorConvertido valor : metros) {
    EXPECT_EQ(valor, metros.Valores()[static_cast<std::size_t>(indice + 1)]);
    EXPECT_EQ(valor, metros[indice]);
    ++indice;
  }
  EXPECT_EQ(indice, 2);
  EXPECT_EQ(ErrorDe([&] { return metros[2]; }), TipoError::IndiceFueraDeRango);
}

constexpr std::int32_t Minimo16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t Maximo16 = std::numeric_limits<std::int16_t>::max();

struct Vector {
  const char* Nombre;
  std::int32_t Inferior;
  std::vector<double> Valores;
  std::int32_t Unidad;
  std::int32_t UnidadConv;
  std::optional<std::vector<double>> Esperados;  // none: every element null
};

class ConvertirVector : public ::testing::TestWithParam<Vector> {};

// The result keeps the input's bounds, whichever they are.
TEST_P(ConvertirVector, ConvierteCadaElemento) {
  const Vector& caso = GetParam();
  const VectorConvertido salida = clsVelmaras().ConvertirVector(
      VectorAcotado<double>(caso.Inferior, caso.Valores), caso.Unidad, caso.UnidadConv);
  EXPECT_EQ(salida.Inferior(), caso.Inferior);
  ASSERT_EQ(salida.Tamano(), caso.Valores.size());
  EXPECT_EQ(salida.EsNulo(), !caso.Esperados);
  for (std::size_t i = 0; i < caso.Valores.size(); ++i) {
    const std::int32_t indice = caso.Inferior + static_cast<std::int32_t>(i);
    EXPECT_EQ(salida[indice], caso.Esperados ? ValorConvertido((*caso.Esperados)[i]) : std::nullopt)
        << indice;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Vectores, ConvertirVector,
    ::testing::Values(
        Vector{"km_a_m", 5, {1, 2.5, -4}, 7, 0, std::vector<double>{1000, 2500, -4000}},
        Vector{"tipos_distintos_dan_nulos", 5, {1, 2, 3}, 0, 14, std::nullopt},
        Vector{"desde_el_minimo_de_16_bits",
               Minimo16,
               {100, 250, -3},
               1,
               0,
               std::vector<double>{1, 2.5, -0.03}},
        Vector{"hasta_el_maximo_de_16_bits",
               Maximo16 - 2,
               {100, 250, -3},
               1,
               0,
               std::vector<double>{1, 2.5, -0.03}},
        // All finite, so that no element goes through Conversion again.
        Vector{"temperaturas_C_a_K",
               -1,
               {0, 100, -273.15},
               74,
               76,
               std::vector<double>{273.15, 373.15, 0}},
        Vector{"vacio", 3, {}, 0, 7, std::vector<double>{}}),
    NombreDeFila{});

// A bound beyond 16 bits fails before any element is converted, whatever the units; otherwise
// the first element that fails stops the loop, and its error reaches the caller with no array.
TEST(ConvertirVector, Fallas) {
  const clsVelmaras conversor;
  const struct {
    const char* Nombre;
    VectorAcotado<double> Entrada;
    std::int32_t UnidadConv;
    TipoError Error;
  } fallas[] = {
      {"sobre_el_maximo_de_16_bits", VectorAcotado<double>(Maximo16 - 1, Maximo16 + 1), 86,
       TipoError::Desbordamiento},
      {"bajo_el_minimo_de_16_bits", VectorAcotado<double>(Minimo16 - 1, Minimo16 + 1), 86,
       TipoError::Desbordamiento},
      {"sobre_el_maximo_entre_tipos_distintos", VectorAcotado<double>(Maximo16, Maximo16 + 1), 14,
       TipoError::Desbordamiento},
      {"cero_entre_cero_primero", VectorAcotado<double>(0, {0, 5, 0}), 86,
       TipoError::OperacionInvalida},
      {"division_por_cero_primero", VectorAcotado<double>(0, {1, 5, 0}), 86,
       TipoError::DivisionPorCero},
      {"un_solo_elemento", VectorAcotado<double>(0, {5}), 86, TipoError::DivisionPorCero},
  };
  for (const auto& falla : fallas) {
    EXPECT_EQ(ErrorDe([&] { (void)conversor.ConvertirVector(falla.Entrada, 0, falla.UnidadConv); }),
              falla.Error)
        << falla.Nombre;
  }
}

}  // namespace
