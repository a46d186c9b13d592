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
  std::u16string_view NombreCompleto;  // in Spanish, for those who cannot read the symbol
  std::u16string_view NombreEnPlural;  // the full name of any amount but exactly one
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
    {0, u"m", 0, 1, u"metro", u"metros"},
    {1, u"cm", 0, 0.01, u"centímetro", u"centímetros"},
    {2, u"mm", 0, 0.001, u"milímetro", u"milímetros"},
    {3, u"yd", 0, 0.9144, u"yarda", u"yardas"},
    {4, u"ft", 0, 0.3048, u"pie", u"pies"},
    {5, u"in", 0, 0.0254, u"pulgada", u"pulgadas"},
    {6, u"lyr", 0, 9460528404880000, u"año luz", u"años luz"},
    {7, u"km", 0, 1000, u"kilómetro", u"kilómetros"},
    {8, u"mi", 0, 1609.344, u"milla", u"millas"},
    {9, u"miUS", 0, 1609.34721869, u"milla terrestre (EE. UU.)", u"millas terrestres (EE. UU.)"},
    {10, u"ftUS", 0, 0.304800609601, u"pie topográfico (EE. UU.)", u"pies topográficos (EE. UU.)"},
    {11, u"u", 0, 1e-06, u"micrómetro", u"micrómetros"},
    {12, u"A", 0, 1e-10, u"ángstrom", u"ángstroms"},
    {13, u"fermi", 0, 1e-15, u"fermi (femtómetro)", u"fermis (femtómetros)"},
    {14, u"m^2", 1, 1, u"metro cuadrado", u"metros cuadrados"},
    {15, u"cm^2", 1, 0.0001, u"centímetro cuadrado", u"centímetros cuadrados"},
    {16, u"yd^2", 1, 0.83612736, u"yarda cuadrada", u"yardas cuadradas"},
    {17, u"ft^2", 1, 0.09290304, u"pie cuadrado", u"pies cuadrados"},
    {18, u"in^2", 1, 0.00064516, u"pulgada cuadrada", u"pulgadas cuadradas"},
    {19, u"km^2", 1, 1000000, u"kilómetro cuadrado", u"kilómetros cuadrados"},
    {20, u"ha", 1, 10000, u"hectárea", u"hectáreas"},
    {21, u"Fanegadas", 1, 6400, u"fanegada", u"fanegadas"},
    {22, u"mi^2", 1, 2589988.11034, u"milla cuadrada", u"millas cuadradas"},
    {23, u"miUS^2", 1, 2589998.47032, u"milla terrestre cuadrada (EE. UU.)",
     u"millas terrestres cuadradas (EE. UU.)"},
    {24, u"Acres", 1, 4046.87260987, u"acre (EE. UU.)", u"acres (EE. UU.)"},  // the survey acre
    {25, u"m^3", 2, 1, u"metro cúbico", u"metros cúbicos"},
    {26, u"cm^3", 2, 1e-06, u"centímetro cúbico", u"centímetros cúbicos"},
    {27, u"yd^3", 2, 0.764554857984, u"yarda cúbica", u"yardas cúbicas"},
    {28, u"ft^3", 2, 0.028316846592, u"pie cúbico", u"pies cúbicos"},
    {29, u"in^3", 2, 1.6387064e-05, u"pulgada cúbica", u"pulgadas cúbicas"},
    {30, u"l", 2, 0.001, u"litro", u"litros"},
    {31, u"galUK", 2, 0.004546092, u"galón imperial", u"galones imperiales"},
    {32, u"gal", 2, 0.003785411784, u"galón estadounidense", u"galones estadounidenses"},
    {33, u"ml", 2, 1e-06, u"mililitro", u"mililitros"},
    {34, u"a\u00F1os", 3, 31556925.9747, u"año", u"años"},
    {35, u"d", 3, 86400, u"día", u"días"},
    {36, u"h", 3, 3600, u"hora", u"horas"},
    {37, u"min", 3, 60, u"minuto", u"minutos"},
    {38, u"s", 3, 1, u"segundo", u"segundos"},
    {39, u"m/s", 4, 1, u"metro por segundo", u"metros por segundo"},
    {40, u"cm/s", 4, 0.01, u"centímetro por segundo", u"centímetros por segundo"},
    {41, u"ft/s", 4, 0.3048, u"pie por segundo", u"pies por segundo"},
    {42, u"kph", 4, 0.277777777778, u"kilómetro por hora", u"kilómetros por hora"},
    {43, u"mph", 4, 0.44704, u"milla por hora", u"millas por hora"},
    {44, u"c", 4, 299792458, u"velocidad de la luz", u"veces la velocidad de la luz"},
    {45, u"kg", 5, 1, u"kilogramo", u"kilogramos"},
    {46, u"g", 5, 0.001, u"gramo", u"gramos"},
    {47, u"lb", 5, 0.45359237, u"libra", u"libras"},
    {48, u"oz", 5, 0.028349523125, u"onza", u"onzas"},
    {49, u"slug", 5, 14.5939029372, u"slug", u"slugs"},
    {50, u"ton", 5, 1000, u"tonelada", u"toneladas"},
    {51, u"tonUK", 5, 1016.0469088, u"tonelada larga", u"toneladas largas"},
    {52, u"N", 6, 1, u"newton", u"newtons"},
    {53, u"dyn", 6, 1e-05, u"dina", u"dinas"},
    {54, u"gf", 6, 0.00980665, u"gramo-fuerza", u"gramos-fuerza"},
    {55, u"lbf", 6, 4.44822161526, u"libra-fuerza", u"libras-fuerza"},
    {56, u"J", 7, 1, u"julio", u"julios"},
    {57, u"erg", 7, 1e-07, u"ergio", u"ergios"},
    {58, u"kcal", 7, 4186.8, u"kilocaloría", u"kilocalorías"},
    {59, u"cal", 7, 4.1868, u"caloría", u"calorías"},
    {60, u"BTU", 7, 1055.05585262, u"unidad térmica británica", u"unidades térmicas británicas"},
    {61, u"W", 8, 1, u"vatio", u"vatios"},
    {62, u"HP", 8, 745.699871582, u"caballo de fuerza", u"caballos de fuerza"},
    {63, u"Pa", 9, 1, u"pascal", u"pascales"},
    {64, u"atm", 9, 101325, u"atmósfera", u"atmósferas"},
    {65, u"bar", 9, 100000, u"bar", u"bares"},
    {66, u"psi", 9, 6894.75729317, u"libra por pulgada cuadrada", u"libras por pulgada cuadrada"},
    {67, u"torr", 9, 133.322368421, u"torr", u"torr"},
    {68, u"mmHg", 9, 133.322368421, u"milímetro de mercurio", u"milímetros de mercurio"},
    {69, u"cmHg", 9, 1333.22368421, u"centímetro de mercurio", u"centímetros de mercurio"},
    {70, u"inHg", 9, 3386.38815789, u"pulgada de mercurio", u"pulgadas de mercurio"},
    {71, u"inH2O", 9, 248.84, u"pulgada de agua", u"pulgadas de agua"},
    {72, u"cmH2O", 9, 97.9685039371, u"centímetro de agua",
     u"centímetros de agua"},  // 248.84 / 2.54
    {73, u"mH2O", 9, 9796.85039371, u"metro de agua", u"metros de agua"},
    {74, u"\u00BAC", 10, 0, u"grado Celsius", u"grados Celsius"},
    {75, u"\u00BAF", 10, 0, u"grado Fahrenheit", u"grados Fahrenheit"},
    {76, u"K", 10, 0, u"kelvin", u"kelvins"},
    {77, u"\u00BAR", 10, 0, u"grado Rankine", u"grados Rankine"},
    {78, u"\u00BA", 11, 1, u"grado", u"grados"},
    {79, u"rad", 11, 57.2957795131, u"radián", u"radianes"},
    {80, u"grad", 11, 0.9, u"grado centesimal", u"grados centesimales"},
    {81, u"arcmin", 11, 0.016666666666, u"minuto de arco",
     u"minutos de arco"},  // cut after twelve decimals, not 1/60
    {82, u"arcs", 11, 0.000277777777778, u"segundo de arco", u"segundos de arco"},
    {83, u"$", 12, 1, u"peso", u"pesos"},
    {84, u"U$", 12, 2800, u"dólar estadounidense", u"dólares estadounidenses"},
    {85, u"E$", 12, 3200, u"euro", u"euros"},
}};

// The currencies whose rate the window sets, in pesos.
inline constexpr std::int32_t DolarEstadounidense = 84;
inline constexpr std::int32_t Euro = 85;
static_assert(Unidades[DolarEstadounidense].Simbolo == u"U$" && Unidades[Euro].Simbolo == u"E$");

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

// The type of a unit code; every code outside the catalogue, negative or not, has type 0.
[[nodiscard]] constexpr std::int32_t TipoDe(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(Unidades.size())) return 0;
  return Unidades[static_cast<std::size_t>(UnidadAux)].Tipo;
}

// The symbol of a unit, or the empty text for a code outside the catalogue.
[[nodiscard]] std::u16string_view SimboloDe(std::int32_t UnidadAux) noexcept;

// The name of a type, or the empty text for a code outside the catalogue.
[[nodiscard]] std::u16string_view NombreDe(std::int32_t TipoAux) noexcept;

// The Spanish full name of a unit ("micrómetro" for "u"), or the empty text for a code outside
// the catalogue.
[[nodiscard]] std::u16string_view NombreCompletoDe(std::int32_t UnidadAux) noexcept;

// The full name as said of an amount of the unit: singular for exactly 1 and -1, plural for any
// other ("0 metros", "1,5 metros"); the empty text for a code outside the catalogue.
[[nodiscard]] std::u16string_view NombreCompletoDe(std::int32_t UnidadAux,
                                                   double CantidadAux) noexcept;

// The code of the unit with this symbol, written exactly as the catalogue writes it (u"cm",
// u"\u00BAC"), or with the degree sign U+00B0 for the ordinal indicator that begins "ºC", "ºF",
// "ºR" and "º" (u"\u00B0C"); none for any other text.
[[nodiscard]] std::optional<std::int32_t> CodigoDeUnidad(std::u16string_view SimboloAux) noexcept;

// The code of the type with this name, written exactly as the catalogue writes it (u"Longitud",
// u"Presi\u00F3n"); none for any other text.
[[nodiscard]] std::optional<std::int32_t> CodigoDeTipo(std::u16string_view NombreAux) noexcept;

// The same look-ups from UTF-8 ("\xC2\xBA" "C" for "ºC"); none for invalid UTF-8.
[[nodiscard]] std::optional<std::int32_t> CodigoDeUnidad(std::string_view SimboloAux) noexcept;
[[nodiscard]] std::optional<std::int32_t> CodigoDeTipo(std::string_view NombreAux) noexcept;

}  // namespace velmaras::catalogo
