// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Locale-aware number services: the number test, the reading of a number text, the formatting of
// a double under a pattern, the trimming of spaces and the dropping of invisible characters.
// ICU does the locale work behind this header; nothing here depends on the C library's locale,
// which Qt changes at start-up.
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

// Whether the whole text is one number of the locale: an optional sign ("+" included), digits
// with the locale's decimal separator and its grouping separator only where the locale groups,
// and an optional exponent ("E" or "e").  Besides the locale's own forms it accepts:
// - spaces, tabs, line feeds, carriage returns and no-break spaces U+00A0 around the number (a
//   copied cell, line or web page);
// - where the locale groups with a no-break space, U+00A0 or U+202F, a plain space or the other
//   no-break space for it (fr_FR: "1 234,5"); where it groups with U+2019, the ASCII apostrophe
//   (de_CH: "1'234.5"); in Switzerland, U+2019 and the apostrophe in every language (fr_CH:
//   "1'234,5"); all in the places the locale groups;
// - the minus sign U+2212 ("−5") in every locale;
// - the digits of the locale's native numbering system (hi_IN: "१२३"), and both Arabic-Indic sets
//   where either is the locale's (ar_EG and fa_IR: "١٢٣" and "۱۲۳");
// - the full-width forms U+FF01 to U+FF5E ("１２", "－５", "１．５") as their ASCII characters.
// A first group of zeros ("0.500" in es_ES, "0,001" in en_US), hexadecimal, NaN, infinity,
// trailing text and any other character, invisible ones included, are not numbers.  A number
// beyond the range of a double is still a number.
// Throws ErrorVelmaras (OperacionInvalida) only when ICU fails to build the locale's services.
[[nodiscard]] bool EsNumero(std::u16string_view TextoAux,
                            const Localidad& LocalidadAux = Localidad::DelUsuario());

// The double nearest to a text that EsNumero accepts, in the same forms; a tiny number may
// become 0.  Throws ErrorVelmaras: Desbordamiento when the number lies beyond the range of a
// double, OperacionInvalida when the text is not a number (or ICU fails, as for EsNumero).
[[nodiscard]] double ConvertirTexto(std::u16string_view TextoAux,
                                    const Localidad& LocalidadAux = Localidad::DelUsuario());

// EsNumero and ConvertirTexto in one reading: the double, or none for a text that is not a
// number.  Throws ErrorVelmaras as EsNumero does, and Desbordamiento beyond a double's range.
[[nodiscard]] std::optional<double> LeerNumero(
    std::u16string_view TextoAux, const Localidad& LocalidadAux = Localidad::DelUsuario());

// The locale's decimal separator: "," in es_ES, "." in C.
[[nodiscard]] std::u16string SeparadorDecimal(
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

// The text as a text box shows it: less NUL and Unicode's default-ignorable code points (zero-width
// space and joiners, direction marks, variation selectors, tags, and the soft hyphen, drawn only
// where a line ends), which it draws as nothing.  None for a text with a direction embedding,
// override or isolate (U+202A to U+202E, U+2066 to U+2069), which shows its characters in another
// order than they are written.  Format characters with a glyph, such as U+0600, and the Hangul
// fillers stay.
[[nodiscard]] std::optional<std::u16string> SinInvisibles(std::u16string_view TextoAux);

}  // namespace velmaras::numeros
