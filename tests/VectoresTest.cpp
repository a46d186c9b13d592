// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The two bounded arrays: the input of ConvertirVector and its result.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ErrorDe.h"
#include "conversion/VectorAcotado.h"
#include "conversion/VectorConvertido.h"
#include "conversion/clsVelmaras.h"

namespace {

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
      velmaras::clsVelmaras().ConvertirVector(VectorAcotado<double>(-1, {100, 250, -3}), 1, 0);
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

}  // namespace
