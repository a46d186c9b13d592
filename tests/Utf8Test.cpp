// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "NombreDeFila.h"
#include "platform/Utf8.h"
#include "platform/Utf8PorPiezas.h"

namespace {

struct CasoUtf8 {
  const char* Nombre;
  std::u16string_view Texto;
  std::string_view Utf8;
};

class Utf8 : public ::testing::TestWithParam<CasoUtf8> {};

TEST_P(Utf8, DaLosBytes) { EXPECT_EQ(velmaras::EnUtf8(GetParam().Texto), GetParam().Utf8); }

// A long text goes to ICU in pieces: cut small, the pieces give the same bytes, as no cut falls
// between the two halves of a pair.
TEST_P(Utf8, PorPiezasDaLosMismosBytes) {
  for (std::size_t pieza = 2; pieza <= 4; ++pieza) {
    EXPECT_EQ(velmaras::utf8::EnUtf8PorPiezas(GetParam().Texto, pieza), GetParam().Utf8)
        << "piezas de " << pieza;
  }
}

// The lengths of UTF-8 at each of their edges, and the surrogates without their pair.
INSTANTIATE_TEST_SUITE_P(
    Textos, Utf8,
    ::testing::Values(
        CasoUtf8{"vacio", u"", ""}, CasoUtf8{"ascii", u"100 cm -> 1 m", "100 cm -> 1 m"},
        CasoUtf8{"nulo", std::u16string_view(u"a\0b", 3), std::string_view("a\0b", 3)},
        CasoUtf8{"ultimo_de_un_byte", u"\u007F", "\x7F"},
        CasoUtf8{"ordinal", u"\u00BAC",
                 "\xC2\xBA"
                 "C"},
        CasoUtf8{"enie", u"a\u00F1os", "a\xC3\xB1os"},
        CasoUtf8{"ultimo_de_dos", u"\u07FF", "\xDF\xBF"},
        CasoUtf8{"primero_de_tres", u"\u0800", "\xE0\xA0\x80"},
        CasoUtf8{"euro", u"\u20AC", "\xE2\x82\xAC"},
        CasoUtf8{"ultimo_de_tres", u"\uFFFF", "\xEF\xBF\xBF"},
        CasoUtf8{"par_sustituto", u"\U0001F600", "\xF0\x9F\x98\x80"},
        CasoUtf8{"ultimo_punto", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        CasoUtf8{"alta_sola", std::u16string_view(u"\xD83Dx", 2), "\xEF\xBF\xBDx"},
        CasoUtf8{"alta_al_final", std::u16string_view(u"x\xD83D", 2), "x\xEF\xBF\xBD"},
        CasoUtf8{"baja_sola", std::u16string_view(u"\xDE00", 1), "\xEF\xBF\xBD"},
        CasoUtf8{"dos_altas", std::u16string_view(u"\xD83D\xD83D\xDE00", 3),
                 "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        CasoUtf8{"pares_tras_cada_corte", u"a\U0001F600b\U0001F600\U0001F600",
                 "a\xF0\x9F\x98\x80"
                 "b\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}),
    NombreDeFila{});

}  // namespace
