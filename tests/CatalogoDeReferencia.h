// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "NombreDeFila.h"

// An independent copy of the catalogue's table, kept apart from catalogue/ so that a test can hold
// the program's table against it digit for digit.  Each factor is the decimal that the program
// keeps for the unit, rounded ones included (the temperatures have none and read 0); the symbol of
// code 26 is the program's own choice.
struct UnidadDeReferencia {
  // Equal to the row's position, 0 to 85 without gaps. CatalogoTest uses it as the index into the
  // program's own table, so a row added or moved here has to keep its number in step.
  std::int32_t Codigo;
  // Compared unit by unit with the program's symbol. Characters outside ASCII are written as
  // escapes, because U+00BA and the degree sign U+00B0 look alike on screen but are different
  // texts.
  std::u16string_view Simbolo;
  // From 0 to 12. The rows of one type stand together, so a type is a range of codes: type 1 runs
  // from 14 to 24.
  std::int32_t Tipo;
  // How many base units of its type one of this unit makes: 1 km is 1000 m. It is compared by its
  // bits, so the decimal has to be written with the digits the program keeps; 1.0 / 60 in place of
  // 0.016666666666 for code 81 would fail.
  double Factor;
  // Labels the row with ASCII letters, digits and underscores, the characters GoogleTest accepts
  // in the name of a parameterised test; the code at the front keeps the labels distinct.
  const char* Nombre;
};

// The size is written out, so a surplus row does not compile, but a missing one would leave a
// zeroed row at the end. Two factors of one type give a conversion: 5 km in miles is 5 * 1000 /
// 1609.344, about 3.107. A factor does not identify a unit: cm^3 and ml share 1e-06, torr and mmHg
// share 133.322368421. For the currencies, 84 and 85, the factors are starting values that an
// instance of clsVelmaras can overwrite.
inline constexpr std::array<UnidadDeReferencia, 86> CatalogoDeReferencia{{
    {0, u"m", 0, 1, "u00_metre"},
    {1, u"cm", 0, 0.01, "u01_centimetre"},
    {2, u"mm", 0, 0.001, "u02_millimetre"},
    {3, u"yd", 0, 0.9144, "u03_yard"},
    {4, u"ft", 0, 0.3048, "u04_foot"},
    {5, u"in", 0, 0.0254, "u05_inch"},
    {6, u"lyr", 0, 9460528404880000, "u06_light_year"},
    {7, u"km", 0, 1000, "u07_kilometre"},
    {8, u"mi", 0, 1609.344, "u08_mile"},
    {9, u"miUS", 0, 1609.34721869, "u09_US_survey_mile"},
    {10, u"ftUS", 0, 0.304800609601, "u10_US_survey_foot"},
    {11, u"u", 0, 1e-06, "u11_micrometre"},
    {12, u"A", 0, 1e-10, "u12_angstrom"},
    {13, u"fermi", 0, 1e-15, "u13_femtometre"},
    {14, u"m^2", 1, 1, "u14_square_metre"},
    {15, u"cm^2", 1, 0.0001, "u15_square_centimetre"},
    {16, u"yd^2", 1, 0.83612736, "u16_square_yard"},
    {17, u"ft^2", 1, 0.09290304, "u17_square_foot"},
    {18, u"in^2", 1, 0.00064516, "u18_square_inch"},
    {19, u"km^2", 1, 1000000, "u19_square_kilometre"},
    {20, u"ha", 1, 10000, "u20_hectare"},
    {21, u"Fanegadas", 1, 6400, "u21_fanegada"},
    {22, u"mi^2", 1, 2589988.11034, "u22_square_mile"},
    {23, u"miUS^2", 1, 2589998.47032, "u23_square_US_survey_mile"},
    {24, u"Acres", 1, 4046.87260987, "u24_acre_US_survey"},
    {25, u"m^3", 2, 1, "u25_cubic_metre"},
    {26, u"cm^3", 2, 1e-06, "u26_one_millionth_of_a_cubic_metre"},
    {27, u"yd^3", 2, 0.764554857984, "u27_cubic_yard"},
    {28, u"ft^3", 2, 0.028316846592, "u28_cubic_foot"},
    {29, u"in^3", 2, 1.6387064e-05, "u29_cubic_inch"},
    {30, u"l", 2, 0.001, "u30_litre"},
    {31, u"galUK", 2, 0.004546092, "u31_imperial_gallon"},
    {32, u"gal", 2, 0.003785411784, "u32_US_gallon"},
    {33, u"ml", 2, 1e-06, "u33_millilitre"},
    {34, u"a\u00F1os", 3, 31556925.9747, "u34_year"},
    {35, u"d", 3, 86400, "u35_day"},
    {36, u"h", 3, 3600, "u36_hour"},
    {37, u"min", 3, 60, "u37_minute"},
    {38, u"s", 3, 1, "u38_second"},
    {39, u"m/s", 4, 1, "u39_metre_per_second"},
    {40, u"cm/s", 4, 0.01, "u40_centimetre_per_second"},
    {41, u"ft/s", 4, 0.3048, "u41_foot_per_second"},
    {42, u"kph", 4, 0.277777777778, "u42_kilometre_per_hour"},
    {43, u"mph", 4, 0.44704, "u43_mile_per_hour"},
    {44, u"c", 4, 299792458, "u44_speed_of_light"},
    {45, u"kg", 5, 1, "u45_kilogram"},
    {46, u"g", 5, 0.001, "u46_gram"},
    {47, u"lb", 5, 0.45359237, "u47_pound"},
    {48, u"oz", 5, 0.028349523125, "u48_ounce"},
    {49, u"slug", 5, 14.5939029372, "u49_slug"},
    {50, u"ton", 5, 1000, "u50_metric_ton"},
    {51, u"tonUK", 5, 1016.0469088, "u51_long_ton"},
    {52, u"N", 6, 1, "u52_newton"},
    {53, u"dyn", 6, 1e-05, "u53_dyne"},
    {54, u"gf", 6, 0.00980665, "u54_gram_force"},
    {55, u"lbf", 6, 4.44822161526, "u55_pound_force"},
    {56, u"J", 7, 1, "u56_joule"},
    {57, u"erg", 7, 1e-07, "u57_erg"},
    {58, u"kcal", 7, 4186.8, "u58_kilocalorie"},
    {59, u"cal", 7, 4.1868, "u59_calorie"},
    {60, u"BTU", 7, 1055.05585262, "u60_British_thermal_unit"},
    {61, u"W", 8, 1, "u61_watt"},
    {62, u"HP", 8, 745.699871582, "u62_horsepower"},
    {63, u"Pa", 9, 1, "u63_newton_per_square_metre"},
    {64, u"atm", 9, 101325, "u64_standard_atmosphere"},
    {65, u"bar", 9, 100000, "u65_bar"},
    {66, u"psi", 9, 6894.75729317, "u66_pound_force_per_square_inch"},
    {67, u"torr", 9, 133.322368421, "u67_torr"},
    {68, u"mmHg", 9, 133.322368421, "u68_millimetre_of_mercury"},
    {69, u"cmHg", 9, 1333.22368421, "u69_centimetre_of_mercury"},
    {70, u"inHg", 9, 3386.38815789, "u70_inch_of_mercury"},
    {71, u"inH2O", 9, 248.84, "u71_inch_of_water"},
    {72, u"cmH2O", 9, 97.9685039371, "u72_centimetre_of_water"},
    {73, u"mH2O", 9, 9796.85039371, "u73_metre_of_water"},
    {74, u"\u00BAC", 10, 0, "u74_degree_Celsius"},
    {75, u"\u00BAF", 10, 0, "u75_degree_Fahrenheit"},
    {76, u"K", 10, 0, "u76_kelvin"},
    {77, u"\u00BAR", 10, 0, "u77_degree_Rankine"},
    {78, u"\u00BA", 11, 1, "u78_degree_of_angle"},
    {79, u"rad", 11, 57.2957795131, "u79_radian"},
    {80, u"grad", 11, 0.9, "u80_gradian"},
    {81, u"arcmin", 11, 0.016666666666, "u81_minute_of_arc"},
    {82, u"arcs", 11, 0.000277777777778, "u82_second_of_arc"},
    {83, u"$", 12, 1, "u83_base_currency_unit"},
    {84, u"U$", 12, 2800, "u84_currency_unit"},
    {85, u"E$", 12, 3200, "u85_currency_unit"},
}};
