// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The unit catalogue as constant data: one row per unit and one per type.  Nothing outside this
// folder and the conversion engine knows a factor.
namespace velmaras::catalogo {

struct Unidad {
  std::int32_t Codigo;
  std::u16string_view Simbolo;
  std::int32_t Tipo;
  double
      Factor;  // base units of its type in one such unit; 0 for the temperatures, which have none
};

struct Tipo {
  std::int32_t Codigo;
  std::u16string_view Nombre;
  std::int16_t PrimeraUnidad;
  std::int16_t UltimaUnidad;
};

inline constexpr std::int32_t TipoTemperatura = 10;

// "\u00BA" is the masculine ordinal indicator that the temperature and angle symbols begin with,
// not the degree sign U+00B0.
inline constexpr std::array<Unidad, 86> Unidades{{
    {0, u"m", 0, 1},
    {1, u"cm", 0, 0.01},
    {2, u"mm", 0, 0.001},
    {3, u"yd", 0, 0.9144},
    {4, u"ft", 0, 0.3048},
    {5, u"in", 0, 0.0254},
    {6, u"lyr", 0, 9460528404880000},
    {7, u"km", 0, 1000},
    {8, u"mi", 0, 1609.344},
    {9, u"miUS", 0, 1609.34721869},
    {10, u"ftUS", 0, 0.304800609601},
    {11, u"u", 0, 1e-06},
    {12, u"A", 0, 1e-10},
    {13, u"fermi", 0, 1e-15},
    {14, u"m^2", 1, 1},
    {15, u"cm^2", 1, 0.0001},
    {16, u"yd^2", 1, 0.83612736},
    {17, u"ft^2", 1, 0.09290304},
    {18, u"in^2", 1, 0.00064516},
    {19, u"km^2", 1, 1000000},
    {20, u"ha", 1, 10000},
    {21, u"Fanegadas", 1, 6400},
    {22, u"mi^2", 1, 2589988.11034},
    {23, u"miUS^2", 1, 2589998.47032},
    {24, u"Acres", 1, 4046.87260987},  // the survey acre
    {25, u"m^3", 2, 1},
    {26, u"cm^3", 2, 1e-06},
    {27, u"yd^3", 2, 0.764554857984},
    {28, u"ft^3", 2, 0.028316846592},
    {29, u"in^3", 2, 1.6387064e-05},
    {30, u"l", 2, 0.001},
    {31, u"galUK", 2, 0.004546092},
    {32, u"gal", 2, 0.003785411784},
    {33, u"ml", 2, 1e-06},
    {34, u"a\u00F1os", 3, 31556925.9747},
    {35, u"d", 3, 86400},
    {36, u"h", 3, 3600},
    {37, u"min", 3, 60},
    {38, u"s", 3, 1},
    {39, u"m/s", 4, 1},
    {40, u"cm/s", 4, 0.01},
    {41, u"ft/s", 4, 0.3048},
    {42, u"kph", 4, 0.277777777778},
    {43, u"mph", 4, 0.44704},
    {44, u"c", 4, 299792458},
    {45, u"kg", 5, 1},
    {46, u"g", 5, 0.001},
    {47, u"lb", 5, 0.45359237},
    {48, u"oz", 5, 0.028349523125},
    {49, u"slug", 5, 14.5939029372},
    {50, u"ton", 5, 1000},
    {51, u"tonUK", 5, 1016.0469088},
    {52, u"N", 6, 1},
    {53, u"dyn", 6, 1e-05},
    {54, u"gf", 6, 0.00980665},
    {55, u"lbf", 6, 4.44822161526},
    {56, u"J", 7, 1},
    {57, u"erg", 7, 1e-07},
    {58, u"kcal", 7, 4186.8},
    {59, u"cal", 7, 4.1868},
    {60, u"BTU", 7, 1055.05585262},
    {61, u"W", 8, 1},
    {62, u"HP", 8, 745.699871582},
    {63, u"Pa", 9, 1},
    {64, u"atm", 9, 101325},
    {65, u"bar", 9, 100000},
    {66, u"psi", 9, 6894.75729317},
    {67, u"torr", 9, 133.322368421},
    {68, u"mmHg", 9, 133.322368421},
    {69, u"cmHg", 9, 1333.22368421},
    {70, u"inHg", 9, 3386.38815789},
    {71, u"inH2O", 9, 248.84},
    {72, u"cmH2O", 9, 97.9685039371},  // 248.84 / 2.54
    {73, u"mH2O", 9, 9796.85039371},
    {74, u"\u00BAC", 10, 0},
    {75, u"\u00BAF", 10, 0},
    {76, u"K", 10, 0},
    {77, u"\u00BAR", 10, 0},
    {78, u"\u00BA", 11, 1},
    {79, u"rad", 11, 57.2957795131},
    {80, u"grad", 11, 0.9},
    {81, u"arcmin", 11, 0.016666666666},  // cut after twelve decimals, not 1/60
    {82, u"arcs", 11, 0.000277777777778},
    {83, u"$", 12, 1},
    {84, u"U$", 12, 2800},
    {85, u"E$", 12, 3200},
}};

inline constexpr std::array<Tipo, 13> Tipos{{
    {0, u"Longitud", 0, 13},
    {1, u"Area", 14, 24},
    {2, u"Volumen", 25, 33},
    {3, u"Tiempo", 34, 38},
    {4, u"Velocidad", 39, 44},
    {5, u"Masa", 45, 51},
    {6, u"Fuerza", 52, 55},
    {7, u"Energia", 56, 60},
    {8, u"Potencia", 61, 62},
    {9, u"Presi\u00F3n", 63, 73},
    {10, u"Temperatura", 74, 77},
    {11, u"Angulo", 78, 82},
    {12, u"Moneda", 83, 85},
}};

// The type of each unit code, by its row.  The rows agree with the types' fixed ranges (checked
// at compile time), so this is the same as comparing the code with the types' upper bounds.
inline constexpr auto TipoPorUnidad = [] {
  std::array<std::int32_t, Unidades.size()> tipos{};
  for (const Unidad& unidad : Unidades)
    tipos[static_cast<std::size_t>(unidad.Codigo)] = unidad.Tipo;
  return tipos;
}();

// The type of a unit code; every code outside the catalogue, negative or not, has type 0.  A
// table look-up, since the engine asks twice at every conversion.
[[nodiscard]] constexpr std::int32_t TipoDe(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(TipoPorUnidad.size())) return 0;
  return TipoPorUnidad[static_cast<std::size_t>(UnidadAux)];
}

// The symbol of a unit, or the empty text for a code outside the catalogue.
[[nodiscard]] std::u16string_view SimboloDe(std::int32_t UnidadAux) noexcept;

// The name of a type, or the empty text for a code outside the catalogue.
[[nodiscard]] std::u16string_view NombreDe(std::int32_t TipoAux) noexcept;

// The code of the unit with this symbol, written exactly as the catalogue writes it (u"cm",
// u"\u00BAC"); none for any other text.
[[nodiscard]] std::optional<std::int32_t> CodigoDeUnidad(std::u16string_view SimboloAux) noexcept;

// The code of the type with this name, written exactly as the catalogue writes it (u"Longitud",
// u"Presi\u00F3n"); none for any other text.
[[nodiscard]] std::optional<std::int32_t> CodigoDeTipo(std::u16string_view NombreAux) noexcept;

}  // namespace velmaras::catalogo
