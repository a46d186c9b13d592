// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The number services on arbitrary text in assorted locales: the test and the reading agree,
// whatever reads is finite, and the general form of what the program shows reads back to a
// value that shows the same.  A non-empty pattern either formats or is refused with the error.
#include <unicode/unistr.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace {

using velmaras::ErrorVelmaras;
using velmaras::TipoError;
namespace numeros = velmaras::numeros;

const std::array<numeros::Localidad, 10> Localidades{
    numeros::Localidad("C"),     numeros::Localidad("en_US"), numeros::Localidad("es_CO"),
    numeros::Localidad("de_DE"), numeros::Localidad("fr_FR"), numeros::Localidad("de_CH"),
    numeros::Localidad("ar_EG"), numeros::Localidad("hi_IN"), numeros::Localidad("sv_SE"),
    numeros::Localidad("fa_IR")};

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
  const numeros::Localidad& localidad = Localidades[DatosAux[0] % Localidades.size()];
  const std::u16string texto = DeUtf8(DatosAux + 2, TamanoAux - 2);
  if (DatosAux[1] % 2 == 0) {
    ProbarLectura(texto, localidad);
  } else {
    ProbarPatron(texto, -1234.5678 * DatosAux[1], localidad);
  }
  return 0;
}
