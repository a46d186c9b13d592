// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Invisibles.h"
#include "platform/ServiciosNumericos.h"

namespace {

namespace numeros = velmaras::numeros;

// Every code point, alone and between two digits, against the tests' own table: the filter
// drops exactly the invisible ones, refuses a text with one that reorders, and keeps everything
// else as it stands, lone surrogates too.
TEST(Invisibles, CadaPuntoDeCodigo) {
  int diferencias = 0;
  for (char32_t caracter = 0; caracter <= 0x10FFFF && diferencias < 10; ++caracter) {
    const std::u16string solo = Invisibles::EnUtf16(caracter);
    std::optional<std::u16string> esperado;
    std::optional<std::u16string> esperadoEntre;
    if (!Invisibles::Reordena(caracter)) {
      esperado = Invisibles::EsInvisible(caracter) ? u"" : solo;
      esperadoEntre = u"1" + *esperado + u"2";
    }
    if (numeros::SinInvisibles(solo) != esperado ||
        numeros::SinInvisibles(u"1" + solo + u"2") != esperadoEntre) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(caracter);
      ++diferencias;
    }
  }
}

}  // namespace
