// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <locale.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/numsys.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Invisibles.h"

// The number texts of a locale as the tests see them, written apart from the program's number
// layer: ICU gives only the locale's symbols and group sizes; the grammar, the typed forms and
// the reading (by strtod, of the number's ASCII form) are this model's own.
namespace ModeloDeNumeros {

struct Simbolos {
  std::u16string Decimal, Grupo, Menos, Mas;
  std::vector<std::array<std::u16string, 10>> Cifras;  // ASCII first, then the locale's
  int Primario = 0;    // digits in the group next to the decimal mark; 0: no grouping
  int Secundario = 0;  // digits in each further group
  std::vector<std::u16string> GruposTecleados;  // what people type for Grupo
};

inline std::u16string DeIcu(const icu::UnicodeString& TextoAux) {
  return {TextoAux.getBuffer(), static_cast<std::size_t>(TextoAux.length())};
}

// Ten digits in a row of code points from the zero.
inline std::array<std::u16string, 10> Serie(char16_t CeroAux) {
  std::array<std::u16string, 10> cifras;
  for (char16_t i = 0; i < 10; ++i)
    cifras[i] = std::u16string(1, static_cast<char16_t>(CeroAux + i));
  return cifras;
}

inline void Anadir(std::vector<std::array<std::u16string, 10>>& CifrasAux,
                   const std::array<std::u16string, 10>& SistemaAux) {
  if (!SistemaAux[0].empty() &&
      std::find(CifrasAux.begin(), CifrasAux.end(), SistemaAux) == CifrasAux.end()) {
    CifrasAux.push_back(SistemaAux);
  }
}

// The digits of the locale's native numbering system; empty ones where it is not decimal, or
// where its digits are not Unicode's decimal digits (Chinese "〇一二", which ICU does not read).
inline std::array<std::u16string, 10> Nativas(const icu::Locale& LocaleAux) {
  std::array<std::u16string, 10> cifras;
  UErrorCode estado = U_ZERO_ERROR;
  icu::Locale nativa(LocaleAux);
  nativa.setKeywordValue("numbers", "native", estado);
  const std::unique_ptr<icu::NumberingSystem> sistema(
      icu::NumberingSystem::createInstance(nativa, estado));
  if (U_FAILURE(estado) || sistema->isAlgorithmic() || sistema->getRadix() != 10) return cifras;
  const icu::UnicodeString serie = sistema->getDescription();
  for (int32_t i = 0, cifra = 0; i < serie.length() && cifra < 10;
       i = serie.moveIndex32(i, 1), ++cifra) {
    if (!u_isdigit(serie.char32At(i))) return {};
    cifras[static_cast<std::size_t>(cifra)] = DeIcu(icu::UnicodeString(serie.char32At(i)));
  }
  return cifras;
}

// "C" for the POSIX rules; otherwise a locale that ICU holds data for.
inline Simbolos De(const char* NombreAux) {
  Simbolos s;
  s.Cifras.push_back(Serie(u'0'));
  if (std::string_view(NombreAux) == "C") {
    s.Decimal = u".";
    s.Menos = u"-";
    s.Mas = u"+";
    return s;
  }
  using Simbolo = icu::DecimalFormatSymbols::ENumberFormatSymbol;
  UErrorCode estado = U_ZERO_ERROR;
  const icu::Locale locale(NombreAux);
  const icu::DecimalFormatSymbols simbolos(locale, estado);
  s.Decimal = DeIcu(simbolos.getSymbol(Simbolo::kDecimalSeparatorSymbol));
  s.Grupo = DeIcu(simbolos.getSymbol(Simbolo::kGroupingSeparatorSymbol));
  s.Menos = DeIcu(simbolos.getSymbol(Simbolo::kMinusSignSymbol));
  s.Mas = DeIcu(simbolos.getSymbol(Simbolo::kPlusSignSymbol));
  std::array<std::u16string, 10> propias;
  for (int32_t i = 0; i < 10; ++i)
    propias[static_cast<std::size_t>(i)] = DeIcu(simbolos.getConstDigitSymbol(i));
  Anadir(s.Cifras, propias);
  Anadir(s.Cifras, Nativas(locale));
  // Where either Arabic-Indic set is the locale's, so is the other.
  const auto arabes = Serie(u'\u0660');
  const auto persas = Serie(u'\u06F0');
  if (std::find(s.Cifras.begin(), s.Cifras.end(), arabes) != s.Cifras.end() ||
      std::find(s.Cifras.begin(), s.Cifras.end(), persas) != s.Cifras.end()) {
    Anadir(s.Cifras, arabes);
    Anadir(s.Cifras, persas);
  }
  const std::unique_ptr<icu::NumberFormat> formato(
      icu::NumberFormat::createInstance(locale, UNUM_DECIMAL, estado));
  const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(formato.get());
  if (decimal != nullptr && decimal->isGroupingUsed() && decimal->getGroupingSize() > 0) {
    s.Primario = decimal->getGroupingSize();
    s.Secundario =
        decimal->getSecondaryGroupingSize() > 0 ? decimal->getSecondaryGroupingSize() : s.Primario;
  }
  // No key types a no-break space or U+2019; a web page pastes either no-break space; the Swiss
  // write U+2019 in every language.
  if (s.Grupo == u"\u00A0") s.GruposTecleados = {u" ", u"\u202F"};
  if (s.Grupo == u"\u202F") s.GruposTecleados = {u" ", u"\u00A0"};
  if (s.Grupo == u"\u2019" || std::string_view(locale.getCountry()) == "CH") {
    s.GruposTecleados.insert(s.GruposTecleados.end(), {u"'", u"\u2019"});
  }
  return s;
}

// The forms of a sign: the locale's own, without the direction marks it carries too, ASCII's, and
// for the minus U+2212 in every locale.
inline std::vector<std::u16string> FormasDe(const std::u16string& SimboloAux, char16_t AsciiAux) {
  std::vector<std::u16string> formas{SimboloAux, Invisibles::Quitar(SimboloAux).value_or(u""),
                                     std::u16string(1, AsciiAux)};
  if (AsciiAux == u'-') formas.emplace_back(u"\u2212");
  std::sort(formas.begin(), formas.end(),
            [](const auto& UnoAux, const auto& OtroAux) { return UnoAux.size() > OtroAux.size(); });
  return formas;
}

// A reader over one text: each step takes what it matches and moves on.
class Lector {
 public:
  Lector(std::u16string_view TextoAux, const Simbolos& SimbolosAux)
      : Texto_(TextoAux), S_(SimbolosAux) {}

  // The ASCII form of the number ("-1234.5e-7"), or none when the text is not one.
  std::optional<std::string> Ascii() {
    std::string ascii;
    if (Tomar(FormasDe(S_.Menos, u'-'))) {
      ascii += '-';
    } else {
      (void)Tomar(FormasDe(S_.Mas, u'+'));
    }
    std::vector<std::string> grupos{""};
    while (true) {
      if (const std::optional<char> cifra = Cifra()) {
        grupos.back() += *cifra;
      } else if (S_.Primario > 0 && (Tomar({S_.Grupo}) || Tomar(S_.GruposTecleados))) {
        grupos.emplace_back();
      } else {
        break;
      }
    }
    if (!GruposValidos(grupos)) return std::nullopt;
    for (const std::string& grupo : grupos) ascii += grupo;
    std::size_t cifras = ascii.size() - (ascii.starts_with('-') ? 1 : 0);
    if (Tomar({S_.Decimal})) {
      ascii += '.';
      while (const std::optional<char> cifra = Cifra()) {
        ascii += *cifra;
        ++cifras;
      }
    }
    if (cifras == 0) return std::nullopt;
    if (Tomar({u"E", u"e"})) {
      ascii += 'e';
      if (Tomar(FormasDe(S_.Menos, u'-'))) {
        ascii += '-';
      } else {
        (void)Tomar(FormasDe(S_.Mas, u'+'));
      }
      std::size_t exponente = 0;
      for (; const std::optional<char> cifra = Cifra(); ++exponente) ascii += *cifra;
      if (exponente == 0) return std::nullopt;
    }
    if (Posicion_ != Texto_.size()) return std::nullopt;
    return ascii;
  }

 private:
  bool Tomar(const std::vector<std::u16string>& FormasAux) {
    for (const std::u16string& forma : FormasAux) {
      if (!forma.empty() && Texto_.substr(Posicion_).starts_with(forma)) {
        Posicion_ += forma.size();
        return true;
      }
    }
    return false;
  }

  std::optional<char> Cifra() {
    for (const auto& sistema : S_.Cifras) {
      for (std::size_t i = 0; i < 10; ++i) {
        if (Tomar({sistema[i]})) return static_cast<char>('0' + i);
      }
    }
    return std::nullopt;
  }

  // Without marks any number of digits; with marks, the group next to the decimal mark of the
  // primary size, the others of the secondary, the first of one digit up to the secondary, and
  // not all zeros: no locale writes "0.500", and those who type it mean a half.
  bool GruposValidos(const std::vector<std::string>& GruposAux) const {
    if (GruposAux.size() == 1) return true;
    if (GruposAux.front().find_first_not_of('0') == std::string::npos) return false;
    const auto tamano = [](const std::string& GrupoAux) {
      return static_cast<int>(GrupoAux.size());
    };
    if (tamano(GruposAux.back()) != S_.Primario) return false;
    for (std::size_t i = 1; i + 1 < GruposAux.size(); ++i) {
      if (tamano(GruposAux[i]) != S_.Secundario) return false;
    }
    return tamano(GruposAux.front()) >= 1 && tamano(GruposAux.front()) <= S_.Secundario;
  }

  std::u16string_view Texto_;
  const Simbolos& S_;
  std::size_t Posicion_ = 0;
};

// The text as it is read: full-width forms as ASCII, no blanks (no-break spaces too) at either end.
inline std::u16string Normal(std::u16string_view TextoAux) {
  std::u16string t;
  for (const char16_t caracter : TextoAux) {
    t += caracter >= 0xFF01 && caracter <= 0xFF5E ? static_cast<char16_t>(caracter - 0xFEE0)
                                                  : caracter;
  }
  const auto blanco = [](char16_t CaracterAux) {
    return std::u16string_view(u" \t\n\r\u00A0").find(CaracterAux) != std::u16string_view::npos;
  };
  while (!t.empty() && blanco(t.back())) t.pop_back();
  const auto primero = std::find_if_not(t.begin(), t.end(), blanco);
  return {primero, t.end()};
}

struct Lectura {
  bool EsNumero = false;
  std::optional<double> Valor;  // none for a number beyond the range of a double
};

// The reading of a text by the model: the double nearest to the number, by the C library.
inline Lectura Leer(std::u16string_view TextoAux, const Simbolos& SimbolosAux) {
  const std::u16string normal = Normal(TextoAux);
  const std::optional<std::string> ascii = Lector(normal, SimbolosAux).Ascii();
  if (!ascii) return {};
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  errno = 0;
  const double valor = strtod_l(ascii->c_str(), nullptr, c);
  if (errno == ERANGE && std::isinf(valor)) return {true, std::nullopt};
  return {true, valor};
}

}  // namespace ModeloDeNumeros
