// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "CatalogoDeReferencia.h"

// A second, small engine for the C locale, written apart from the program's: its own number
// grammar, reading and general form, the factors of an independent copy of the catalogue's table
// with the exchange rates the main window sets at start-up, and the four temperature formulas.
// The stress test holds the window's result line against it, so that a fault in the program's
// number services or conversion shows as a difference.
namespace ModeloDelMotor {

// The text as the C locale reads it: each full-width form (U+FF01 to U+FF5E) as the ASCII
// character it widens, the minus sign U+2212 as "-", and no spaces, tabs, line feeds, carriage
// returns or no-break spaces U+00A0 at either end.
inline std::u16string EnAscii(std::u16string_view TextoAux) {
  std::u16string t;
  for (const char16_t caracter : TextoAux) {
    const bool ancho = caracter >= 0xFF01 && caracter <= 0xFF5E;
    t += ancho ? static_cast<char16_t>(caracter - 0xFF01 + u'!')
               : (caracter == 0x2212 ? u'-' : caracter);
  }
  const auto blanco = [](char16_t CaracterAux) {
    return CaracterAux == u' ' || CaracterAux == u'\t' || CaracterAux == u'\n' ||
           CaracterAux == u'\r' || CaracterAux == 0x00A0;
  };
  while (!t.empty() && blanco(t.back())) t.pop_back();
  std::size_t inicio = 0;
  while (inicio < t.size() && blanco(t[inicio])) ++inicio;
  return t.substr(inicio);
}

// In ASCII, as EnAscii gives it: a sign; digits with at most one point, one digit at least; an
// exponent mark with an optional sign and its digits.  No grouping in the C locale.
inline bool EsNumero(std::u16string_view TextoAux) {
  const std::u16string t = EnAscii(TextoAux);
  std::size_t i = 0;
  const auto cifras = [&] {
    const std::size_t desde = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    return i - desde;
  };
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  std::size_t mantisa = cifras();
  if (i < t.size() && t[i] == u'.') {
    ++i;
    mantisa += cifras();
  }
  if (mantisa == 0) return false;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (cifras() == 0) return false;
  }
  return i == t.size();
}

// The double nearest to a text that EsNumero accepts, by the C library in the C locale; none
// when it lies beyond the range of a double.
inline std::optional<double> Leer(std::u16string_view TextoAux) {
  const std::u16string ascii = EnAscii(TextoAux);
  const std::string texto(ascii.begin(), ascii.end());  // ASCII, as EsNumero admits
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  errno = 0;
  const double valor = strtod_l(texto.c_str(), nullptr, c);
  if (errno == ERANGE && std::isinf(valor)) return std::nullopt;
  return valor;
}

// %.15G in the C locale, and 0 without a sign.
inline std::u16string Formatear(double ValorAux) {
  std::ostringstream salida;
  salida.imbue(std::locale::classic());
  salida << std::uppercase << std::setprecision(15) << (ValorAux == 0 ? 0.0 : ValorAux);
  const std::string texto = salida.str();
  return {texto.begin(), texto.end()};
}

inline double FactorDe(std::int32_t UnidadAux) {
  if (UnidadAux == 84) return 2850;
  if (UnidadAux == 85) return 3300;
  return CatalogoDeReferencia[static_cast<std::size_t>(UnidadAux)].Factor;
}

// The table of formulas, each pair its own as written: going through Celsius would round
// differently.  Rows are the source unit, 74 to 77, columns the target.  Only the pair's formula
// is evaluated, so that a caller may read the floating-point flags it raised.
inline double Temperatura(double ValorAux, std::int32_t DeAux, std::int32_t AAux) {
  using Formula = double (*)(double);
  static constexpr Formula formulas[4][4] = {
      {[](double v) { return v; }, [](double v) { return (v * 1.8) + 32; },
       [](double v) { return v + 273.15; }, [](double v) { return ((v * 1.8) + 32) + 459.67; }},
      {[](double v) { return (v - 32) / 1.8; }, [](double v) { return v; },
       [](double v) { return ((v - 32) / 1.8) + 273.15; }, [](double v) { return v + 459.67; }},
      {[](double v) { return v - 273.15; }, [](double v) { return ((v - 273.15) * 1.8) + 32; },
       [](double v) { return v; }, [](double v) { return (((v - 273.15) * 1.8) + 32) + 459.67; }},
      {[](double v) { return ((v - 459.67) - 32) / 1.8; }, [](double v) { return v - 459.67; },
       [](double v) { return (((v - 459.67) - 32) / 1.8) + 273.15; }, [](double v) { return v; }},
  };
  return formulas[DeAux - 74][AAux - 74](ValorAux);
}

struct Convertido {
  bool MismoTipo;
  std::optional<double> Valor;  // none: beyond the range of a double
};

// Units of the catalogue only, 0 to 85, as the window's lists hold.
inline Convertido Convertir(double ValorAux, std::int32_t DeAux, std::int32_t AAux) {
  const std::int32_t tipo = CatalogoDeReferencia[static_cast<std::size_t>(DeAux)].Tipo;
  if (tipo != CatalogoDeReferencia[static_cast<std::size_t>(AAux)].Tipo) return {false, {}};
  const double valor = tipo == 10 ? Temperatura(ValorAux, DeAux, AAux)
                                  : (FactorDe(DeAux) * ValorAux) / FactorDe(AAux);
  if (!std::isfinite(valor)) return {true, std::nullopt};
  return {true, valor};
}

}  // namespace ModeloDelMotor
