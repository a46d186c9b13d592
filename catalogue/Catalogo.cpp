// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "catalogue/Catalogo.h"

#include <algorithm>
#include <cstddef>

namespace velmaras::catalogo {
namespace {

// The tables must agree with one another: each row sits at its own code, and the types' ranges
// follow one another and cover every unit, each unit lying in the range of its own type.
consteval bool TablasCoherentes() {
  for (std::size_t i = 0; i < Unidades.size(); ++i) {
    if (Unidades[i].Codigo != static_cast<std::int32_t>(i)) return false;
  }
  std::int32_t siguiente = 0;
  for (std::size_t t = 0; t < Tipos.size(); ++t) {
    const Tipo& tipo = Tipos[t];
    if (tipo.Codigo != static_cast<std::int32_t>(t) || tipo.PrimeraUnidad != siguiente)
      return false;
    for (std::int32_t u = tipo.PrimeraUnidad; u <= tipo.UltimaUnidad; ++u) {
      if (Unidades[static_cast<std::size_t>(u)].Tipo != tipo.Codigo) return false;
    }
    siguiente = tipo.UltimaUnidad + 1;
  }
  return siguiente == static_cast<std::int32_t>(Unidades.size());
}
static_assert(TablasCoherentes());

// No two units share a symbol and no two types a name, so that a text finds one code.
template <typename Fila, std::size_t Filas, typename Texto>
consteval bool SinRepetir(const std::array<Fila, Filas>& FilasAux, Texto TextoAux) {
  for (std::size_t i = 0; i < Filas; ++i) {
    for (std::size_t j = i + 1; j < Filas; ++j) {
      if (FilasAux[i].*TextoAux == FilasAux[j].*TextoAux) return false;
    }
  }
  return true;
}
static_assert(SinRepetir(Unidades, &Unidad::Simbolo));
static_assert(SinRepetir(Tipos, &Tipo::Nombre));

// Every unit has a full name of its own, which explains a symbol that nobody can read.
static_assert(SinRepetir(Unidades, &Unidad::NombreCompleto));
static_assert(std::none_of(Unidades.begin(), Unidades.end(), [](const Unidad& UnidadAux) {
  return UnidadAux.NombreCompleto.empty() || UnidadAux.NombreEnPlural.empty();
}));
static_assert(SinRepetir(Unidades, &Unidad::NombreEnPlural));

// The factors against the definitions they come from, within the digits that the table keeps of
// each; a few keep an older or cut value on purpose, which the tolerance says.
consteval bool Cerca(std::int32_t UnidadAux, double DefinicionAux, double ToleranciaAux) {
  const double diferencia = Unidades[static_cast<std::size_t>(UnidadAux)].Factor - DefinicionAux;
  return (diferencia < 0 ? -diferencia : diferencia) <= ToleranciaAux * DefinicionAux;
}
constexpr double Pie = 0.3048;
constexpr double Pulgada = Pie / 12;
constexpr double Milla = 5280 * Pie;
constexpr double MillaTopografica = 5280 * 1200.0 / 3937;
constexpr double Libra = 0.45359237;
constexpr double Gravedad = 9.80665;
constexpr double AnioTropico = 365.24219878 * 86400;  // the tropical year of 1900
constexpr double Torr = 101325.0 / 760;
static_assert(Cerca(3, 3 * Pie, 1e-15) && Cerca(5, Pulgada, 1e-15) && Cerca(8, Milla, 1e-15));
static_assert(Cerca(6, 299792458 * AnioTropico, 1e-11));
static_assert(Cerca(9, MillaTopografica, 1e-11) && Cerca(10, 1200.0 / 3937, 1e-11));
static_assert(Cerca(16, 9 * Pie * Pie, 1e-15) && Cerca(17, Pie * Pie, 1e-15));
static_assert(Cerca(18, Pulgada * Pulgada, 1e-15) && Cerca(22, Milla * Milla, 1e-11));
static_assert(Cerca(23, MillaTopografica * MillaTopografica, 1e-11));
static_assert(Cerca(24, MillaTopografica * MillaTopografica / 640, 1e-11));  // the survey acre
static_assert(Cerca(27, 27 * Pie * Pie * Pie, 1e-15) && Cerca(28, Pie * Pie * Pie, 1e-15));
static_assert(Cerca(29, Pulgada * Pulgada * Pulgada, 1e-15));
static_assert(Cerca(32, 231 * Pulgada * Pulgada * Pulgada, 1e-15));
static_assert(Cerca(34, AnioTropico, 1e-11) && Cerca(42, 1 / 3.6, 1e-11));
static_assert(Cerca(43, Milla / 3600, 1e-15) && Cerca(48, Libra / 16, 1e-15));
static_assert(Cerca(49, Libra * Gravedad / Pie, 1e-11) && Cerca(51, 2240 * Libra, 1e-15));
static_assert(Cerca(54, Gravedad / 1000, 1e-15) && Cerca(55, Libra * Gravedad, 1e-11));
static_assert(Cerca(58, 1000 * 4.1868, 1e-15) && Cerca(62, 550 * Pie * Libra * Gravedad, 1e-11));
static_assert(Cerca(66, Libra * Gravedad / (Pulgada * Pulgada), 1e-11));
static_assert(Cerca(67, Torr, 1e-11) && Cerca(68, Torr, 1e-11) && Cerca(69, 10 * Torr, 1e-11));
static_assert(Cerca(70, 25.4 * Torr, 1e-11));
static_assert(Cerca(72, 248.84 / 2.54, 1e-11) && Cerca(73, 24884 / 2.54, 1e-11));
static_assert(Cerca(79, 180 / 3.14159265358979323846, 1e-11));
static_assert(Cerca(81, 1.0 / 60, 1e-10) && Cerca(82, 1.0 / 3600, 1e-11));  // arcmin cut short

// Every text of the catalogue lies below U+0800, one or two bytes a character in UTF-8, and is
// at most this long.
constexpr std::size_t LongitudMaxima = 16;
template <typename Fila, std::size_t Filas, typename Texto>
consteval bool TextosCortos(const std::array<Fila, Filas>& FilasAux, Texto TextoAux) {
  for (const Fila& fila : FilasAux) {
    const std::u16string_view texto = fila.*TextoAux;
    if (texto.size() > LongitudMaxima) return false;
    for (const char16_t caracter : texto) {
      if (caracter >= 0x800) return false;
    }
  }
  return true;
}
static_assert(TextosCortos(Unidades, &Unidad::Simbolo));
static_assert(TextosCortos(Tipos, &Tipo::Nombre));

// A UTF-8 text in UTF-16, written into DestinoAux, when it could be a text of the catalogue; none
// for any other text, invalid UTF-8 included, which can equal no text of the catalogue.
using TextoCorto = std::array<char16_t, LongitudMaxima>;
std::optional<std::u16string_view> DeUtf8(std::string_view Utf8Aux, TextoCorto& DestinoAux) {
  std::size_t longitud = 0;
  for (std::size_t i = 0; i < Utf8Aux.size(); ++i) {
    if (longitud == DestinoAux.size()) return std::nullopt;
    const auto primero = static_cast<unsigned char>(Utf8Aux[i]);
    if (primero < 0x80) {
      DestinoAux[longitud++] = primero;
      continue;
    }
    // C0 and C1 would begin an overlong form; E0 and above, a character that no text holds.
    if (primero < 0xC2 || primero > 0xDF || ++i == Utf8Aux.size()) return std::nullopt;
    const auto segundo = static_cast<unsigned char>(Utf8Aux[i]);
    if ((segundo & 0xC0) != 0x80) return std::nullopt;
    DestinoAux[longitud++] = static_cast<char16_t>((primero & 0x1F) << 6 | (segundo & 0x3F));
  }
  return std::u16string_view(DestinoAux.data(), longitud);
}

template <typename Fila, std::size_t Filas, typename Texto>
std::optional<std::int32_t> CodigoPorTexto(const std::array<Fila, Filas>& FilasAux, Texto TextoAux,
                                           std::u16string_view BuscadoAux) {
  for (const Fila& fila : FilasAux) {
    if (fila.*TextoAux == BuscadoAux) return fila.Codigo;
  }
  return std::nullopt;
}

}  // namespace

std::u16string_view SimboloDe(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(Unidades.size())) return {};
  return Unidades[static_cast<std::size_t>(UnidadAux)].Simbolo;
}

std::u16string_view NombreCompletoDe(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(Unidades.size())) return {};
  return Unidades[static_cast<std::size_t>(UnidadAux)].NombreCompleto;
}

std::u16string_view NombreCompletoDe(std::int32_t UnidadAux, double CantidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(Unidades.size())) return {};
  const Unidad& unidad = Unidades[static_cast<std::size_t>(UnidadAux)];
  return CantidadAux == 1 || CantidadAux == -1 ? unidad.NombreCompleto : unidad.NombreEnPlural;
}

std::u16string_view NombreDe(std::int32_t TipoAux) noexcept {
  if (TipoAux < 0 || TipoAux >= static_cast<std::int32_t>(Tipos.size())) return {};
  return Tipos[static_cast<std::size_t>(TipoAux)].Nombre;
}

std::optional<std::int32_t> CodigoDeUnidad(std::u16string_view SimboloAux) noexcept {
  // People type the degree sign where the symbols have the ordinal indicator, which looks alike.
  constexpr char16_t SignoDeGrado = u'\u00B0';
  constexpr char16_t IndicadorOrdinal = u'\u00BA';
  if (SimboloAux.empty() || SimboloAux.front() != SignoDeGrado) {
    return CodigoPorTexto(Unidades, &Unidad::Simbolo, SimboloAux);
  }
  for (const Unidad& unidad : Unidades) {
    if (unidad.Simbolo.starts_with(IndicadorOrdinal) &&
        unidad.Simbolo.substr(1) == SimboloAux.substr(1)) {
      return unidad.Codigo;
    }
  }
  return std::nullopt;
}

std::optional<std::int32_t> CodigoDeTipo(std::u16string_view NombreAux) noexcept {
  return CodigoPorTexto(Tipos, &Tipo::Nombre, NombreAux);
}

std::optional<std::int32_t> CodigoDeUnidad(std::string_view SimboloAux) noexcept {
  TextoCorto utf16;
  const std::optional<std::u16string_view> simbolo = DeUtf8(SimboloAux, utf16);
  return simbolo ? CodigoDeUnidad(*simbolo) : std::nullopt;
}

std::optional<std::int32_t> CodigoDeTipo(std::string_view NombreAux) noexcept {
  TextoCorto utf16;
  const std::optional<std::u16string_view> nombre = DeUtf8(NombreAux, utf16);
  return nombre ? CodigoDeTipo(*nombre) : std::nullopt;
}

}  // namespace velmaras::catalogo
