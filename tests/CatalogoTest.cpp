// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "Aproximado.h"
#include "CatalogoDeReferencia.h"
#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::TipoError;

// The extreme codes show up a lookup that uses the code as an index, or does sums with it, before
// checking its range.
constexpr std::int32_t Maximo32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Minimo32 = std::numeric_limits<std::int32_t>::min();

// Both ends of the type ranges are listed, so a limit moved by one fails: 13 is still type 0 and
// 14 already type 1. A code without a unit also gives 0, the type of the lengths, so the result
// alone does not tell an unknown code from a length.
TEST(Catalogo, TipoUnidadEnCadaLimite) {
  const std::pair<std::int32_t, std::int32_t> casos[] = {
      {13, 0},  {14, 1}, {24, 1},  {25, 2},       {33, 2},  {34, 3},  {38, 3},      {39, 4},
      {44, 4},  {45, 5}, {51, 5},  {52, 6},       {55, 6},  {56, 7},  {60, 7},      {61, 8},
      {62, 8},  {63, 9}, {73, 9},  {74, 10},      {77, 10}, {78, 11}, {82, 11},     {83, 12},
      {85, 12}, {86, 0}, {100, 0}, {Maximo32, 0}, {0, 0},   {-1, 0},  {Minimo32, 0}};
  for (const auto& [unidad, tipo] : casos) {
    EXPECT_EQ(clsVelmaras::TipoUnidad(unidad), tipo) << "unidad " << unidad;
  }
}

// A code without a row gives the empty text and no error, unlike Factor, which throws outside 0 to
// 100.
TEST(Catalogo, TextosEnLosBordes) {
  EXPECT_EQ(clsVelmaras::TextoUnidad(0), u"m");
  EXPECT_EQ(clsVelmaras::TextoUnidad(85), u"E$");
  EXPECT_EQ(clsVelmaras::TextoUnidad(86), u"");
  EXPECT_EQ(clsVelmaras::TextoUnidad(-1), u"");
  EXPECT_EQ(clsVelmaras::TextoUnidad(Minimo32), u"");
  EXPECT_EQ(clsVelmaras::TextoTipoUnidad(0), u"Longitud");
  EXPECT_EQ(clsVelmaras::TextoTipoUnidad(12), u"Moneda");
  EXPECT_EQ(clsVelmaras::TextoTipoUnidad(13), u"");
  EXPECT_EQ(clsVelmaras::TextoTipoUnidad(-1), u"");
}

// The expected texts are put together from numeric code units, so they do not depend on how the
// source file is encoded or on telling similar characters apart by eye.
TEST(Catalogo, TextosFueraDelAscii) {
  EXPECT_EQ(clsVelmaras::TextoTipoUnidad(9), std::u16string(u"Presi") + char16_t{0x00F3} + u"n");
  EXPECT_EQ(clsVelmaras::TextoUnidad(34), std::u16string(u"a") + char16_t{0x00F1} + u"os");
  // The ordinal indicator U+00BA, not the degree sign U+00B0.
  for (const std::int32_t unidad : {74, 75, 77, 78}) {
    EXPECT_EQ(clsVelmaras::TextoUnidad(unidad).front(), char16_t{0x00BA}) << unidad;
  }
  // With the loop above, this fixes the whole symbol of code 78: one code unit, U+00BA, and
  // nothing after it.
  EXPECT_EQ(clsVelmaras::TextoUnidad(78).size(), 1u);
  EXPECT_EQ(clsVelmaras::TextoUnidad(75), std::u16string(1, char16_t{0x00BA}) + u"F");
}

// Every symbol is told apart from the others in the selectors and the result line.
TEST(Catalogo, SimbolosUnicosYDeLongitudAcotada) {
  std::set<std::u16string> vistos;
  for (std::int32_t unidad = 0; unidad <= 85; ++unidad) {
    const std::u16string simbolo = clsVelmaras::TextoUnidad(unidad);
    // The second member of what insert returns is false when the set already held the symbol, so
    // the message names the later of the two codes.
    EXPECT_TRUE(vistos.insert(simbolo).second) << "repetido en la unidad " << unidad;
    EXPECT_GE(simbolo.size(), 1u);
    // The longest symbol, "Fanegadas", has exactly 9 characters.
    EXPECT_LE(simbolo.size(), 9u);
  }
  // Code 26 has the type and the factor of code 33, "ml", so the symbol is what tells the two
  // apart.
  EXPECT_EQ(clsVelmaras::TextoUnidad(26), u"cm^3");
  for (std::int32_t tipo = 0; tipo <= 12; ++tipo) {
    // The lower bound also catches a type without a name, since an unknown code gives the empty
    // text.
    EXPECT_GE(clsVelmaras::TextoTipoUnidad(tipo).size(), 4u);
    EXPECT_LE(clsVelmaras::TextoTipoUnidad(tipo).size(), 11u);
  }
}

// Each type but the temperatures has exactly one unit of factor 1, its base unit.
TEST(Catalogo, UnaUnidadBasePorTipo) {
  // Indexed by the type's code. The -1 at position 10 stands for the temperatures, whose factors
  // read 0, and matches the value that base keeps when the loop finds no unit.
  const std::int32_t bases[] = {0, 14, 25, 38, 39, 45, 52, 56, 61, 63, -1, 78, 83};
  const clsVelmaras conversor;
  for (const auto& tipo : velmaras::catalogo::Tipos) {
    std::int32_t base = -1;
    // Both ends of the range belong to the type, hence the <=.
    for (std::int32_t u = tipo.PrimeraUnidad; u <= tipo.UltimaUnidad; ++u) {
      if (conversor.Factor(u) == 1) {
        // A second unit of factor 1 finds base already taken and fails here. The exact comparison
        // is right, as 1 has no rounding in a double.
        EXPECT_EQ(base, -1) << "dos bases en el tipo " << tipo.Codigo;
        base = u;
      }
    }
    EXPECT_EQ(base, bases[tipo.Codigo]) << "tipo " << tipo.Codigo;
  }
}

// Every row of the catalogue, bit for bit, against the independent copy: a factor mistyped in its
// last digit is a different double, and the program's row must hold exactly that decimal.
class FilaDelCatalogo : public ::testing::TestWithParam<UnidadDeReferencia> {};

TEST_P(FilaDelCatalogo, IgualALaDeReferencia) {
  const UnidadDeReferencia& fila = GetParam();
  // The code serves as the index, and at() throws if the program's table is shorter than the
  // reference, so a lost row fails its test instead of reading past the end.
  const auto& unidad = velmaras::catalogo::Unidades.at(static_cast<std::size_t>(fila.Codigo));
  EXPECT_EQ(unidad.Codigo, fila.Codigo);
  EXPECT_EQ(unidad.Simbolo, fila.Simbolo);
  EXPECT_EQ(unidad.Tipo, fila.Tipo);
  // Comparing the bits is stricter than comparing the doubles: 0 and -0 are equal as numbers but
  // not here.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(unidad.Factor), std::bit_cast<std::uint64_t>(fila.Factor))
      << unidad.Factor << " en lugar de " << fila.Factor;
  // And as the class gives them to its callers.
  const clsVelmaras conversor;
  EXPECT_EQ(clsVelmaras::TextoUnidad(fila.Codigo), fila.Simbolo);
  EXPECT_EQ(clsVelmaras::TipoUnidad(fila.Codigo), fila.Tipo);
  // An instance has factors of its own that can be written, so a new one is asked here to show
  // that it starts from the catalogue's values.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(conversor.Factor(fila.Codigo)),
            std::bit_cast<std::uint64_t>(fila.Factor));
}

// One test per row, so a wrong factor is reported under its own unit and does not hide the others.
INSTANTIATE_TEST_SUITE_P(Catalogo, FilaDelCatalogo, ::testing::ValuesIn(CatalogoDeReferencia),
                         NombreDeFila{});

// The factors checked against the definitions they come from: this catches a mistyped digit in
// the table, since each side is written independently.  Tolerances follow the digits that the
// catalogue keeps of each definition.
struct Relacion {
  const char* Nombre;
  std::int32_t Unidad;
  // In the base unit of the type, as the factor is: metres for a length, pascals for a pressure.
  double Esperado;
  // Relative to Esperado. 1e-15 leaves room for the rounding of the double arithmetic alone, 1e-11
  // for factors kept to about twelve digits. The arcmin needs 1e-10, because 0.016666666666 is
  // about 4e-11 away from 1/60.
  double Tolerancia;
};

class RelacionesDeFactores : public ::testing::TestWithParam<Relacion> {};

constexpr double Pie = 0.3048;
constexpr double Milla = 5280 * Pie;
// The survey foot is 1200/3937 m. The 1200.0 makes the whole expression a double; with integers
// the division would drop the fraction and give 1609 instead of 1609.3472.
constexpr double MillaTopografica = 5280 * 1200.0 / 3937;
constexpr double Libra = 0.45359237;
constexpr double Gravedad = 9.80665;
constexpr double Pulgada = Pie / 12;
// In seconds: 31556925.974592, against 31556925.9747 in the catalogue, a relative difference of
// about 3e-12 that the tolerance of 1e-11 admits.
constexpr double AnioTropico = 365.24219878 * 86400;  // the tropical year of 1900

TEST_P(RelacionesDeFactores, CoincideConSuDefinicion) {
  const Relacion& r = GetParam();
  // The expected value goes first because CercaRelativo scales the tolerance by its first
  // argument. An expected 0 would therefore accept nothing but an exact 0.
  EXPECT_TRUE(CercaRelativo(r.Esperado, clsVelmaras().Factor(r.Unidad), r.Tolerancia));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogo, RelacionesDeFactores,
    ::testing::Values(
        Relacion{"yd", 3, 3 * Pie, 1e-15}, Relacion{"in", 5, Pulgada, 1e-15},
        Relacion{"lyr", 6, 299792458 * AnioTropico, 1e-11}, Relacion{"mi", 8, Milla, 1e-15},
        Relacion{"miUS", 9, MillaTopografica, 1e-11}, Relacion{"ftUS", 10, 1200.0 / 3937, 1e-11},
        Relacion{"yd2", 16, 9 * Pie* Pie, 1e-15}, Relacion{"ft2", 17, Pie* Pie, 1e-15},
        Relacion{"in2", 18, Pulgada* Pulgada, 1e-15}, Relacion{"mi2", 22, Milla* Milla, 1e-11},
        Relacion{"miUS2", 23, MillaTopografica* MillaTopografica, 1e-11},
        Relacion{"Acres", 24, MillaTopografica* MillaTopografica / 640, 1e-11},
        Relacion{"yd3", 27, 27 * Pie* Pie* Pie, 1e-15}, Relacion{"ft3", 28, Pie* Pie* Pie, 1e-15},
        Relacion{"in3", 29, Pulgada* Pulgada* Pulgada, 1e-15},
        Relacion{"gal", 32, 231 * Pulgada* Pulgada* Pulgada, 1e-15},
        Relacion{"anios", 34, AnioTropico, 1e-11}, Relacion{"kph", 42, 1 / 3.6, 1e-11},
        Relacion{"mph", 43, Milla / 3600, 1e-15}, Relacion{"oz", 48, Libra / 16, 1e-15},
        Relacion{"slug", 49, Libra* Gravedad / Pie, 1e-11},
        Relacion{"tonUK", 51, 2240 * Libra, 1e-15}, Relacion{"gf", 54, Gravedad / 1000, 1e-15},
        Relacion{"lbf", 55, Libra* Gravedad, 1e-11}, Relacion{"kcal", 58, 1000 * 4.1868, 1e-15},
        Relacion{"HP", 62, 550 * Pie* Libra* Gravedad, 1e-11},
        Relacion{"psi", 66, Libra* Gravedad / (Pulgada * Pulgada), 1e-11},
        Relacion{"torr", 67, 101325.0 / 760, 1e-11},
        Relacion{"cmHg", 69, 10 * 101325.0 / 760, 1e-11},
        Relacion{"inHg", 70, 25.4 * 101325.0 / 760, 1e-11},
        Relacion{"cmH2O", 72, 248.84 / 2.54, 1e-11}, Relacion{"mH2O", 73, 24884 / 2.54, 1e-11},
        Relacion{"rad", 79, 180 / 3.14159265358979323846, 1e-11},
        Relacion{"arcmin", 81, 1.0 / 60, 1e-10}, Relacion{"arcs", 82, 1.0 / 3600, 1e-11}),
    NombreDeFila{});

// Where the catalogue keeps a rounded or older value, it keeps that value: none of these may be
// "corrected" to the exact definition.
TEST(Catalogo, FactoresQueNoSonSuDefinicionExacta) {
  const clsVelmaras conversor;
  EXPECT_EQ(conversor.Factor(81), 0.016666666666);
  EXPECT_NE(conversor.Factor(81), 1.0 / 60);
  EXPECT_NE(conversor.Factor(82), 1.0 / 3600);
  EXPECT_NE(conversor.Factor(42), 1 / 3.6);
  EXPECT_NE(conversor.Factor(79), 180 / 3.14159265358979323846);
  // The catalogue keeps 0.004546092 for the imperial gallon, a relative difference of about 4e-7.
  EXPECT_NE(conversor.Factor(31), 0.00454609);
  EXPECT_NE(conversor.Factor(24), 4046.8564224);
  // The water columns follow the 248.84 Pa of inH2O, which puts them about 0.1 % below these
  // values.
  EXPECT_NE(conversor.Factor(72), 98.0665);
  EXPECT_NE(conversor.Factor(73), 9806.65);
  // The millimetre of mercury and the torr share one decimal, so converting between them leaves
  // the number as it is, apart from rounding.
  EXPECT_EQ(conversor.Factor(68), conversor.Factor(67));
}

TEST(Catalogo, FactoresSinUnidadLeenCero) {
  const clsVelmaras conversor;
  for (std::int32_t unidad = 74; unidad <= 77; ++unidad) EXPECT_EQ(conversor.Factor(unidad), 0);
  // Codes 86 to 100 have a factor but no unit: they read 0 until somebody writes them, and do not
  // throw.
  for (std::int32_t unidad = 86; unidad <= 100; ++unidad) EXPECT_EQ(conversor.Factor(unidad), 0);
  EXPECT_EQ(conversor.Factor(84), 2800);
  EXPECT_EQ(conversor.Factor(85), 3200);
}

TEST(Catalogo, FactorFueraDeRangoNoLeeNiEscribe) {
  clsVelmaras conversor;
  for (const std::int32_t unidad : {-1, 101, Minimo32, Maximo32}) {
    EXPECT_EQ(ErrorDe([&] { return conversor.Factor(unidad); }), TipoError::IndiceFueraDeRango)
        << "la lectura de " << unidad;
    EXPECT_EQ(ErrorDe([&] { conversor.Factor(unidad, 7); }), TipoError::IndiceFueraDeRango)
        << "la escritura de " << unidad;
  }
  // After the rejected writes all 101 factors are compared with those of a new instance, so a 7
  // that landed in a neighbouring position would show.
  const clsVelmaras nuevo;
  for (std::int32_t unidad = 0; unidad <= 100; ++unidad) {
    EXPECT_EQ(conversor.Factor(unidad), nuevo.Factor(unidad)) << unidad;
  }
}

TEST(Catalogo, FactorEscritoSoloEnSuInstancia) {
  clsVelmaras primero;
  const clsVelmaras segundo;
  primero.Factor(85, 3300);
  // A position without a unit can be written too, and the value comes back as given, negative ones
  // included.
  primero.Factor(100, -2.5);
  EXPECT_EQ(primero.Factor(85), 3300);
  EXPECT_EQ(primero.Factor(100), -2.5);
  EXPECT_EQ(segundo.Factor(85), 3200);
  EXPECT_EQ(segundo.Factor(100), 0);
  // An instance made after the write still reads 3200: writing a factor does not touch the values
  // that new instances start from.
  EXPECT_EQ(clsVelmaras().Factor(85), 3200);
}

// Every unit has a full name of its own, so that a symbol nobody can read is explained; a name
// shifted by one row would show up as a repeat or a wrong name at the checked codes.
TEST(Catalogo, NombresCompletos) {
  using velmaras::catalogo::NombreCompletoDe;
  // The set holds views, not copies, so the names have to outlive the loop.
  std::set<std::u16string_view> vistos;
  for (std::int32_t unidad = 0; unidad <= 85; ++unidad) {
    EXPECT_FALSE(NombreCompletoDe(unidad).empty()) << unidad;
    EXPECT_TRUE(vistos.insert(NombreCompletoDe(unidad)).second) << "repetido en " << unidad;
  }
  EXPECT_EQ(NombreCompletoDe(0), u"metro");
  EXPECT_EQ(NombreCompletoDe(11), u"micrómetro");
  EXPECT_EQ(NombreCompletoDe(12), u"ángstrom");
  EXPECT_EQ(NombreCompletoDe(21), u"fanegada");
  EXPECT_EQ(NombreCompletoDe(34), u"año");
  EXPECT_EQ(NombreCompletoDe(84), u"dólar estadounidense");
  EXPECT_EQ(NombreCompletoDe(85), u"euro");
  // Codes without a unit give an empty name, as they give an empty symbol.
  EXPECT_EQ(NombreCompletoDe(86), u"");
  EXPECT_EQ(NombreCompletoDe(-1), u"");
  EXPECT_EQ(NombreCompletoDe(Minimo32), u"");
}

}  // namespace
