// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// From a text to its code: the unit of a symbol and the type of a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"
#include "platform/Utf8.h"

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

// The degree sign U+00B0 that people type stands for the ordinal indicator U+00BA that begins
// the four symbols, and only there.
TEST(Busquedas, SignoDeGradoPorIndicadorOrdinal) {
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"\u00B0C"), 74);
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"\u00B0F"), 75);
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"\u00B0R"), 77);
  EXPECT_EQ(catalogo::CodigoDeUnidad(u"\u00B0"), 78);
  using namespace std::string_view_literals;
  for (const std::u16string_view texto :
       {u"\u00B0K"sv, u"\u00B0c"sv, u"\u00B0C "sv, u"\u00B0\u00B0C"sv, u"C\u00B0"sv, u"\u00B0m"sv,
        u"\u00B0\u00BAC"sv}) {
    EXPECT_EQ(catalogo::CodigoDeUnidad(texto), std::nullopt);
  }
}

// Only the text as the catalogue writes it finds a code, but for the degree sign.
TEST(Busquedas, OtroTextoNoDaNinguno) {
  using namespace std::string_view_literals;
  // An empty view that points nowhere, as a caller holds one before it has a text.
  for (const std::u16string_view texto :
       {std::u16string_view{}, u""sv, u"CM"sv, u"cm "sv, u" m"sv, u"\u00BA\u00BAC"sv, u"metro"sv,
        u"m\0"sv, u"Longitud"sv}) {
    EXPECT_EQ(catalogo::CodigoDeUnidad(texto), std::nullopt);
  }
  for (const std::u16string_view texto : {u""sv, u"longitud"sv, u"Presion"sv, u"Area "sv, u"m"sv}) {
    EXPECT_EQ(catalogo::CodigoDeTipo(texto), std::nullopt);
  }
}

// From UTF-8, as a program that keeps its texts so writes them: every code from its text, and
// none from a text that is not valid UTF-8, whatever a careless reading would make of it.
TEST(Busquedas, DesdeUtf8) {
  for (std::int32_t unidad = 0; unidad <= 85; ++unidad) {
    EXPECT_EQ(catalogo::CodigoDeUnidad(velmaras::EnUtf8(clsVelmaras::TextoUnidad(unidad))), unidad);
  }
  for (std::int32_t tipo = 0; tipo <= 12; ++tipo) {
    EXPECT_EQ(catalogo::CodigoDeTipo(velmaras::EnUtf8(clsVelmaras::TextoTipoUnidad(tipo))), tipo);
  }
  using namespace std::string_view_literals;
  const std::string larga(40, 'm');
  const struct {
    const char* Nombre;
    std::string_view Simbolo;
    std::optional<std::int32_t> Codigo;
  } unidades[] = {
      {"cm", "cm", 1},
      {"signo_de_grado", "\xC2\xB0" "C", 74},
      {"ordinal_cortado", "\xC2\xBA"sv.substr(0, 1), std::nullopt},  // the º just past the end
      {"ordinal_sin_continuacion", "\xC2\x3A", std::nullopt},  // read carelessly: U+00BA
      {"ordinal_con_otro_primero", "\xC2\xFA" "C", std::nullopt},  // read carelessly: U+00BA C
      {"m_en_forma_larga", "\xC1\xAD", std::nullopt},
      {"A_tras_el_primero_de_tres", "\xE1\x81", std::nullopt},  // read carelessly: U+0041
      {"ordinal_en_forma_larga", "\xE0\x82\xBA" "C", std::nullopt},
      {"continuacion_suelta", "\xBA" "C", std::nullopt},
      {"latin1", "a\xF1os", std::nullopt},
      {"con_nul", "m\0"sv, std::nullopt},
      {"mas_larga_que_todas", larga, std::nullopt},
      {"vacia", "", std::nullopt},
  };
  for (const auto& caso : unidades) {
    EXPECT_EQ(catalogo::CodigoDeUnidad(caso.Simbolo), caso.Codigo) << caso.Nombre;
  }
  EXPECT_EQ(catalogo::CodigoDeTipo("Presi\xC3\xB3n"sv), 9);
  EXPECT_EQ(catalogo::CodigoDeTipo("Presi\xF3n"sv), std::nullopt);
  EXPECT_EQ(catalogo::CodigoDeTipo("Presi\xC3"sv), std::nullopt);
}

}  // namespace
