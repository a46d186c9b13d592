// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CatalogoDeReferencia.h"
#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"
#include "platform/Utf8.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::TipoError;

// The extreme codes show up a lookup that uses the code as an index, or does sums with it, before
// checking its range.
constexpr std::int32_t Maximo32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Minimo32 = std::numeric_limits<std::int32_t>::min();

// A code outside the catalogue, negative or not, has type 0 and no text.
TEST(Catalogo, CodigosFueraDelCatalogo) {
  for (const std::int32_t unidad : {86, 100, Maximo32, -1, Minimo32}) {
    EXPECT_EQ(clsVelmaras::TipoUnidad(unidad), 0) << unidad;
    EXPECT_EQ(clsVelmaras::TextoUnidad(unidad), u"") << unidad;
    EXPECT_EQ(velmaras::catalogo::NombreCompletoDe(unidad), u"") << unidad;
  }
  for (const std::int32_t tipo : {13, 20, Maximo32, -1, Minimo32}) {
    EXPECT_EQ(clsVelmaras::TextoTipoUnidad(tipo), u"") << tipo;
  }
}

// The type list's names, written here again.
TEST(Catalogo, NombresDeLosTipos) {
  const std::u16string_view nombres[] = {
      u"Longitud", u"Area",     u"Volumen",      u"Tiempo",      u"Velocidad", u"Masa",  u"Fuerza",
      u"Energia",  u"Potencia", u"Presi\u00F3n", u"Temperatura", u"Angulo",    u"Moneda"};
  ASSERT_EQ(std::size(nombres), velmaras::catalogo::Tipos.size());
  for (std::int32_t tipo = 0; tipo < 13; ++tipo) {
    EXPECT_EQ(clsVelmaras::TextoTipoUnidad(tipo), nombres[tipo]) << tipo;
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

TEST(Catalogo, FactoresSinUnidadLeenCero) {
  const clsVelmaras conversor;
  for (std::int32_t unidad = 86; unidad <= 100; ++unidad) EXPECT_EQ(conversor.Factor(unidad), 0);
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

// The full names that explain a symbol, where a name shifted by a row or two would show.
TEST(Catalogo, NombresCompletos) {
  const std::pair<std::int32_t, std::u16string_view> nombres[] = {
      {0, u"metro"}, {11, u"micrómetro"},          {12, u"ángstrom"}, {21, u"fanegada"},
      {34, u"año"},  {44, u"velocidad de la luz"}, {78, u"grado"},    {84, u"dólar estadounidense"},
      {85, u"euro"}};
  for (const auto& [unidad, nombre] : nombres) {
    EXPECT_EQ(velmaras::catalogo::NombreCompletoDe(unidad), nombre) << unidad;
  }
}

// The plural of a full name as a Spanish speaker forms it: each word up to the first preposition,
// proper name or parenthesis takes the plural (noun and adjectives agree), a hyphenated word on its
// first part; a vowel adds -s, a stressed -ón or -án loses its accent and adds -es, another
// consonant adds -es.  Loanwords and set phrases are listed.
std::string PluralDeLaPalabra(std::string PalabraAux) {
  const std::size_t guion = PalabraAux.find('-');
  if (guion != std::string::npos) {
    return PluralDeLaPalabra(PalabraAux.substr(0, guion)) + PalabraAux.substr(guion);
  }
  for (const auto& [tonica, atona] :
       {std::pair<std::string, std::string>{"ón", "on"}, {"án", "an"}}) {
    if (PalabraAux.ends_with(tonica)) {
      return PalabraAux.substr(0, PalabraAux.size() - tonica.size()) + atona + "es";
    }
  }
  return PalabraAux +
         (std::string("aeiou").find(PalabraAux.back()) != std::string::npos ? "s" : "es");
}

std::string PluralEsperado(const std::string& NombreAux) {
  const std::pair<std::string, std::string> excepciones[] = {
      {"velocidad de la luz", "veces la velocidad de la luz"},
      {"año luz", "años luz"},
      {"fermi (femtómetro)", "fermis (femtómetros)"},
      {"torr", "torr"},
      {"slug", "slugs"},
      {"newton", "newtons"},
      {"kelvin", "kelvins"},
      {"ángstrom", "ángstroms"}};
  for (const auto& [singular, plural] : excepciones) {
    if (NombreAux == singular) return plural;
  }
  std::string plural;
  std::size_t inicio = 0;
  bool concuerda = true;
  while (inicio < NombreAux.size()) {
    std::size_t fin = NombreAux.find(' ', inicio);
    if (fin == std::string::npos) fin = NombreAux.size();
    const std::string palabra = NombreAux.substr(inicio, fin - inicio);
    concuerda = concuerda && palabra != "de" && palabra != "por" && palabra.front() != '(' &&
                !std::isupper(static_cast<unsigned char>(palabra.front()));
    plural += (inicio == 0 ? "" : " ") + (concuerda ? PluralDeLaPalabra(palabra) : palabra);
    inicio = fin + 1;
  }
  return plural;
}

// Every unit's name said of an amount: singular for exactly one, either sign, plural for all else.
TEST(Catalogo, NombresEnSingularYEnPlural) {
  for (const auto& unidad : velmaras::catalogo::Unidades) {
    SCOPED_TRACE(velmaras::EnUtf8(unidad.NombreCompleto));
    const std::string singular = velmaras::EnUtf8(unidad.NombreCompleto);
    for (const double uno : {1.0, -1.0}) {
      EXPECT_EQ(velmaras::EnUtf8(velmaras::catalogo::NombreCompletoDe(unidad.Codigo, uno)),
                singular);
    }
    for (const double otro : {0.0, 2.0, 1.5, -2.0, 0.999999, 1e300}) {
      EXPECT_EQ(velmaras::EnUtf8(velmaras::catalogo::NombreCompletoDe(unidad.Codigo, otro)),
                PluralEsperado(singular))
          << otro;
    }
  }
  EXPECT_EQ(velmaras::catalogo::NombreCompletoDe(86, 2), u"");
  EXPECT_EQ(velmaras::catalogo::NombreCompletoDe(-1, 1), u"");
}

}  // namespace
