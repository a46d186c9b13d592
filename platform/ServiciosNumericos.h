// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// Locale-aware number services: the number test, the reading of a number text, the formatting of
// a double under a pattern, and the trimming of spaces.  ICU does the locale work behind this
// header; nothing here depends on the C library's locale, which Qt changes at start-up.
namespace velmaras::numeros {

// A number locale, named as ICU names it ("es_CO", "de_DE").  "C" (also "POSIX" and the empty
// name) stands for the POSIX rules: decimal point ".", minus "-", no grouping.  A name that ICU
// has no data for ("xx_YY") or will not open (one of 157 characters or more) follows the same
// rules.
class Localidad {
 public:
  explicit Localidad(std::string_view NombreAux);

  // The user's number locale, DelEntorno as it was at the first call: the environment is read
  // once per process.
  [[nodiscard]] static const Localidad& DelUsuario();

  // The number locale of the environment as it is now, by POSIX precedence: LC_ALL, then
  // LC_NUMERIC, then LANG, each only when set and not empty; the codeset and modifier
  // ("es_CO.UTF-8@x") are dropped.
  [[nodiscard]] static Localidad DelEntorno();

  // Makes DelUsuario read the environment again, for tests that change it; no other thread may
  // use the number services meanwhile.
  static void ReleerDelUsuario();

  [[nodiscard]] const std::string& Nombre() const noexcept { return Nombre_; }
  [[nodiscard]] bool EsC() const noexcept { return Nombre_ == "C"; }

  friend bool operator==(const Localidad&, const Localidad&) = default;

 private:
  std::string Nombre_;
};

// Whether the whole text, less its leading and trailing spaces and its invisible characters
// (format characters such as U+200B, U+FEFF and U+200F, and NUL), is one number of the locale:
// an optional sign ("+" included), digits with the locale's decimal separator and its grouping
// separator only where the locale groups, and an optional exponent.  Hexadecimal, NaN, infinity
// and trailing text are not numbers.  A number beyond the range of a double is still a number.
// Throws ErrorVelmaras (OperacionInvalida) only when ICU fails to build the locale's services.
[[nodiscard]] bool EsNumero(std::u16string_view TextoAux,
                            const Localidad& LocalidadAux = Localidad::DelUsuario());

// The double nearest to a text that EsNumero accepts; a tiny number may become 0.
// Throws ErrorVelmaras: Desbordamiento when the number lies beyond the range of a double,
// OperacionInvalida when the text is not a number (or ICU fails, as for EsNumero).
[[nodiscard]] double ConvertirTexto(std::u16string_view TextoAux,
                                    const Localidad& LocalidadAux = Localidad::DelUsuario());

// The value under an ICU decimal pattern ("0.00", "#,##0.###", "0.###E0") with the locale's
// symbols.  The empty pattern gives the general number form: the digits and exponent of C's
// %.15G with the locale's decimal separator and minus sign, no grouping, and "0" for -0;
// infinities and NaN show as the locale's infinity and NaN symbols.
// Throws ErrorVelmaras (OperacionInvalida) for a pattern that ICU rejects, or when ICU fails.
[[nodiscard]] std::u16string FormatearNumero(
    double ValorAux, std::u16string_view FormatoAux = {},
    const Localidad& LocalidadAux = Localidad::DelUsuario());

// The text without its leading and trailing spaces (U+0020).
[[nodiscard]] std::u16string RecortarEspacios(std::u16string_view TextoAux);

}  // namespace velmaras::numeros
