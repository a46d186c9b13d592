// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Texts of ASCII digits alone are read without ICU; a leading "+" sends the same digits through
// ICU, which must read them alike in every locale.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace velmaras::numeros {
namespace {

// The value read, or the kind of error; the bits, so that a rounding difference shows.
std::optional<std::uint64_t> Lectura(const std::u16string& TextoAux, const Localidad& LocalidadAux,
                                     std::optional<TipoError>& ErrorAux) {
  try {
    return std::bit_cast<std::uint64_t>(ConvertirTexto(TextoAux, LocalidadAux));
  } catch (const ErrorVelmaras& error) {
    ErrorAux = error.Tipo();
    return std::nullopt;
  }
}

class CifrasSinIcu : public ::testing::TestWithParam<const char*> {};

TEST_P(CifrasSinIcu, LeeComoIcu) {
  const Localidad localidad(GetParam());
  const std::u16string textos[] = {u"0",
                                   u"7",
                                   u"0100",
                                   u"000",
                                   u"1234567",
                                   u"  42  ",
                                   u"9007199254740993",
                                   u"12345678901234567890123456789012",
                                   u"123456789012345678901234567890123",
                                   std::u16string(400, u'9')};
  for (const std::u16string& cifras : textos) {
    SCOPED_TRACE(std::string(cifras.begin(), cifras.end()));
    std::optional<TipoError> error;
    std::optional<TipoError> errorIcu;
    const std::u16string conMas = u"+" + cifras.substr(cifras.find_first_not_of(u' '));
    EXPECT_TRUE(EsNumero(cifras, localidad));
    EXPECT_EQ(EsNumero(conMas, localidad), EsNumero(cifras, localidad));
    EXPECT_EQ(Lectura(cifras, localidad, error), Lectura(conMas, localidad, errorIcu));
    EXPECT_EQ(error, errorIcu);
  }
}

INSTANTIATE_TEST_SUITE_P(Localidades, CifrasSinIcu,
                         ::testing::Values("C", "en_US", "es_CO", "de_CH", "hi_IN", "ar_EG",
                                           "fa_IR", "sv_SE", "he_IL", "zh_CN"),
                         [](const ::testing::TestParamInfo<const char*>& InfoAux) {
                           return std::string(InfoAux.param);
                         });

}  // namespace
}  // namespace velmaras::numeros
