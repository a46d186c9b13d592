// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The number services on arbitrary text in assorted locales: the test and the reading agree,
// whatever reads is finite, and the general form of what the program shows reads back to a
// value that shows the same.  The forms people type read as the locale's own: the full-width
// twin of the text, the text between a tab and a line end, and where the locale groups with a
// no-break space or U+2019, its group marks typed as a space or an apostrophe.  A non-empty
// pattern either formats or is refused with the error.
#include <unicode/dcfmtsym.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace {

using velmaras::ErrorVelmaras;
using velmaras::TipoError;
namespace numeros = velmaras::numeros;

// Besides locales of their own, the fallbacks: a locale known only by its parent, one without
// data, a name with a codeset and a modifier, and one too long for ICU, all of which but the
// parent's follow the C rules.
const std::array<std::string, 20> Nombres{
    "C",     "en_US", "es_CO", "de_DE", "fr_FR", "de_CH", "ar_EG", "hi_IN",
    "sv_SE", "fa_IR", "fr_CA", "pl_PL", "ru_RU", "ja_JP", "es_ES", "fr_CH",
    "es_AQ", "xx_YY", "es_ES.UTF-8@euro", std::string(160, 'x')};

void Exigir(bool CondicionAux) {
  if (!CondicionAux) __builtin_trap();
}

std::u16string DeUtf8(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  const icu::UnicodeString texto = icu::UnicodeString::fromUTF8(
      icu::StringPiece(reinterpret_cast<const char*>(DatosAux), static_cast<int32_t>(TamanoAux)));
  return {texto.getBuffer(), static_cast<std::size_t>(texto.length())};
}

void ProbarLectura(const std::u16string& TextoAux, const numeros::Localidad& LocalidadAux) {
  const bool esNumero = numeros::EsNumero(TextoAux, LocalidadAux);
  try {
    const double valor = numeros::ConvertirTexto(TextoAux, LocalidadAux);
    Exigir(esNumero && std::isfinite(valor));
    const std::u16string general = numeros::FormatearNumero(valor, {}, LocalidadAux);
    double releido = 0;
    try {
      releido = numeros::ConvertirTexto(general, LocalidadAux);
    } catch (const ErrorVelmaras& error) {
      // Only a value within 15 digits of the largest double can show beyond it.
      Exigir(error.Tipo() == TipoError::Desbordamiento && std::fabs(valor) > 1.79769313486e308);
      return;
    }
    Exigir(numeros::FormatearNumero(releido, {}, LocalidadAux) == general);
  } catch (const ErrorVelmaras& error) {
    Exigir(error.Tipo() == (esNumero ? TipoError::Desbordamiento : TipoError::OperacionInvalida));
  }
}

// What a reading gives: the bits of the value, or the kind of error.
struct Leido {
  std::optional<std::uint64_t> Bits;
  std::optional<TipoError> Error;
  friend bool operator==(const Leido&, const Leido&) = default;
};

Leido Leer(const std::u16string& TextoAux, const numeros::Localidad& LocalidadAux) {
  try {
    return {std::bit_cast<std::uint64_t>(numeros::ConvertirTexto(TextoAux, LocalidadAux)), {}};
  } catch (const ErrorVelmaras& error) {
    return {{}, error.Tipo()};
  }
}

// Each locale's group mark, asked of ICU itself.
const std::array<char16_t, Nombres.size()> Grupos = [] {
  std::array<char16_t, Nombres.size()> grupos{};
  for (std::size_t i = 0; i < Nombres.size(); ++i) {
    UErrorCode estado = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols simbolos(icu::Locale(Nombres[i].c_str()), estado);
    const icu::UnicodeString grupo =
        simbolos.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    if (U_SUCCESS(estado) && grupo.length() == 1) grupos[i] = grupo.charAt(0);
  }
  return grupos;
}();

// Around a number, a no-break space is a blank too.
bool Blanco(char16_t CaracterAux) {
  return std::u16string_view(u" \t\n\r\u00A0").find(CaracterAux) != std::u16string_view::npos;
}

void ProbarFormas(const std::u16string& TextoAux, char16_t GrupoAux,
                  const numeros::Localidad& LocalidadAux) {
  const Leido propio = Leer(TextoAux, LocalidadAux);
  std::u16string ancho = TextoAux;
  for (char16_t& caracter : ancho) {
    if (caracter >= u'!' && caracter <= u'~') caracter = static_cast<char16_t>(caracter + 0xFEE0);
  }
  Exigir(Leer(ancho, LocalidadAux) == propio);
  Exigir(Leer(u"\t" + TextoAux + u"\r\n", LocalidadAux) == propio);

  std::u16string tecleado = TextoAux;
  if (GrupoAux == u'\u2019') {
    std::replace(tecleado.begin(), tecleado.end(), GrupoAux, u'\'');
  } else if (GrupoAux == u'\u00A0' || GrupoAux == u'\u202F') {
    // A space stands for the mark only within the number, between what is neither blank nor mark.
    const auto dentro = [GrupoAux](char16_t CaracterAux) {
      return !Blanco(CaracterAux) && CaracterAux != GrupoAux;
    };
    const auto primero = std::find_if(tecleado.begin(), tecleado.end(), dentro);
    const auto ultimo = std::find_if(tecleado.rbegin(), tecleado.rend(), dentro).base();
    if (primero < ultimo) std::replace(primero, ultimo, GrupoAux, u' ');
  }
  Exigir(Leer(tecleado, LocalidadAux) == propio);
}

void ProbarPatron(const std::u16string& PatronAux, double ValorAux,
                  const numeros::Localidad& LocalidadAux) {
  try {
    (void)numeros::FormatearNumero(ValorAux, PatronAux, LocalidadAux);
  } catch (const ErrorVelmaras& error) {
    Exigir(error.Tipo() == TipoError::OperacionInvalida);
  }
}

}  // namespace

// The first byte picks the locale; the second, when odd, makes the rest a pattern.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  if (TamanoAux < 2) return 0;
  const std::size_t cual = DatosAux[0] % Nombres.size();
  const numeros::Localidad localidad(Nombres[cual]);
  const std::u16string texto = DeUtf8(DatosAux + 2, TamanoAux - 2);
  if (DatosAux[1] % 2 == 0) {
    ProbarLectura(texto, localidad);
    ProbarFormas(texto, Grupos[cual], localidad);
  } else {
    ProbarPatron(texto, -1234.5678 * DatosAux[1], localidad);
  }
  return 0;
}
