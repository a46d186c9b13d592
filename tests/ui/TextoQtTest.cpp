// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Between the core's UTF-16 and Qt's: every code unit copied as it is, byte-order marks included.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include <string_view>

#include "NombreDeFila.h"
#include "ui/controles/TextoQt.h"

namespace {

struct CasoTexto {
  const char* Nombre;
  std::u16string_view Texto;
};

class TextoQt : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoQt, CopiaCadaUnidad) {
  const std::u16string_view texto = GetParam().Texto;
  const QString copia = velmaras::ui::AQString(texto);
  EXPECT_EQ(std::u16string_view(reinterpret_cast<const char16_t*>(copia.utf16()),
                                static_cast<std::size_t>(copia.size())),
            texto);
  EXPECT_EQ(velmaras::ui::AU16(copia), texto);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, TextoQt,
    ::testing::Values(CasoTexto{"vacio", u""}, CasoTexto{"simbolo", u"100 \u00BAC"},
                      CasoTexto{"marca_de_orden", u"\uFEFF5 m"},
                      CasoTexto{"marca_de_orden_invertida", u"\uFFFE5 m"},
                      CasoTexto{"marca_sola", u"\uFEFF"},
                      CasoTexto{"nulo", std::u16string_view(u"a\0b", 3)},
                      CasoTexto{"sustituto_solo", std::u16string_view(u"\xD83Dx", 2)}),
    NombreDeFila{});

}  // namespace
