// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// From a text to its code: the unit of a symbol and the type of a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"

namespace {

namespace catalogo = velmaras::catalogo;
using velmaras::clsVelmaras;

// Every code comes back from its own text, the three with characters outside ASCII included.
TEST(Busquedas, CadaTextoDaSuCodigo) {
  for (std::int32_t unidad = 0; unidad <= 85; ++unidad) {
    EXPECT_EQ(catalogo::CodigoDeUnidad(clsVelmaras::TextoUnidad(unidad)), unidad);
  }
  for (std::int32_t tipo = 0; tipo <= 12; ++tipo) {
    EXPECT_EQ(catalogo::CodigoDeTipo(clsVelmaras::TextoTipoUnidad(tipo)), tipo);
  }
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"cm"), 1);
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"\u00BAC"), 74);
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"a\u00F1os"), 34);
  EXPECT_EQ(catalogo::CodigoDeTipo(u"Presi\u00F3n"), 9);
}

// Only the text exactly as the catalogue writes it finds a code.
TEST(Busquedas, OtroTextoNoDaNinguno) {
  using namespace std::string_view_literals;
  for (const std::u16string_view texto :
       {u""sv, u"CM"sv, u"cm "sv, u" m"sv, u"\u00B0C"sv, u"metro"sv, u"m\0"sv, u"Longitud"sv}) {
    EXPECT_EQ(catalogo::CodigoDeUnidad(texto), std::nullopt);
  }
  for (const std::u16string_view texto : {u""sv, u"longitud"sv, u"Presion"sv, u"Area "sv, u"m"sv}) {
    EXPECT_EQ(catalogo::CodigoDeTipo(texto), std::nullopt);
  }
}

}  // namespace
