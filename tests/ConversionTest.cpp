// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "Aproximado.h"
#include "ErrorDe.h"
#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "CatalogoDeReferencia.h"
#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ErrorVelmaras;
using velmaras::TipoError;
using velmaras::ValorConvertido;

// Checks conversion through clsVelmaras from three sides: the Conversion call that takes a value
// and two unit codes, the stored value and codes with the results read from them, and the texts
// formatted from that state. SalidaDe folds a converted value, a null or a raised error into one
// variant, so a table of cases and a sweep over boundary codes can compare all three outcomes
// alike. Results are compared exactly, except in the round trips, where rounding accumulates. The
// text tests depend on a locale that their fixture pins before anything is formatted.
constexpr double Maximo = std::numeric_limits<double>::max();

// A converted value, or the kind of error raised.
using Salida = std::variant<ValorConvertido, TipoError>;

// Null is a result and not an error: it stays inside the first alternative as an empty
// ValorConvertido. An exception of another type is not caught here and fails the test that called.
Salida SalidaDe(const clsVelmaras& ConversorAux, double ValorAux, std::int32_t DeAux,
                std::int32_t AAux) {
  try {
    return ConversorAux.Conversion(ValorAux, DeAux, AAux);
  } catch (const ErrorVelmaras& error) {
    return error.Tipo();
  }
}

struct Caso {
  const char* Nombre;
  double Valor;
  std::int32_t De;
  std::int32_t A;
  // A bare number or std::nullopt in a row turns into the ValorConvertido alternative. The
  // comparison is exact, so a NaN could not be expected here: it never equals itself.
  Salida Esperado;

};

class Conversion : public ::testing::TestWithParam<Caso> {};

TEST_P(Conversion, Resultado) {
  const Caso& c = GetParam();
  // A fresh converter for each row, so no row sees a factor written elsewhere.
  EXPECT_EQ(SalidaDe(clsVelmaras(), c.Valor, c.De, c.A), c.Esperado);
}

// The types are compared before any factor is read. Code -1 counts as type 0, so -1 to 14 is null,
// while -1 to 0 agrees in type, goes on to the factors and raises the index error. Codes 86 to 100
// have a factor slot that holds zero: 86 to 0 gives 0 * 5 / 1 = 0, 0 to 86 divides 5 by zero, and
// 86 to itself is zero over zero, an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Reglas, Conversion,
    ::testing::Values(Caso{"cm_a_m", 100, 1, 0, 1.0}, Caso{"km_a_m", 1.5, 7, 0, 1500.0},
                      Caso{"m_a_km", 1500, 0, 7, 1.5}, Caso{"h_a_min", 2, 36, 37, 120.0},
                      Caso{"dolar_a_peso", 100, 84, 83, 280000.0},
                      Caso{"euro_a_peso", 100, 85, 83, 320000.0},
                      Caso{"negativo", -3, 65, 63, -300000.0}, Caso{"C_a_F", 100, 74, 75, 212.0},
                      Caso{"C_a_K", 0, 74, 76, 273.15}, Caso{"F_a_R", 0, 75, 77, 459.67},
                      Caso{"sin_factor_como_origen", 5, 86, 0, 0.0},
                      Caso{"tipos_distintos", 5, 0, 14, std::nullopt},
                      Caso{"negativo_fuera_sin_error", 5, -1, 14, std::nullopt},
                      Caso{"enorme_fuera_sin_error", 5, 14,
                           std::numeric_limits<std::int32_t>::max(), std::nullopt},
                      Caso{"temperatura_y_longitud", 5, 74, 0, std::nullopt},
                      Caso{"maximo_en_su_temperatura", Maximo, 74, 74, Maximo},
                      Caso{"origen_negativo", 5, -1, 0, TipoError::IndiceFueraDeRango},
                      Caso{"origen_tras_la_tabla", 5, 101, 0, TipoError::IndiceFueraDeRango},
                      Caso{"destino_tras_la_tabla", 5, 0, 101, TipoError::IndiceFueraDeRango},
                      Caso{"destino_sin_factor", 5, 0, 86, TipoError::DivisionPorCero},
                      Caso{"cero_entre_cero", 0, 0, 86, TipoError::OperacionInvalida},
                      Caso{"sin_factor_a_si_misma", 5, 86, 86, TipoError::OperacionInvalida},
                      Caso{"senalizador", std::numeric_limits<double>::signaling_NaN(), 1, 0,
                           TipoError::OperacionInvalida},
                      Caso{"km_a_fermi_desborda", 1e308, 7, 13, TipoError::Desbordamiento},
                      // A unit to itself goes through the factor rule too, whose product overflows.
                      Caso{"km_a_km_desborda", Maximo, 7, 7, TipoError::Desbordamiento},
                      Caso{"maximo_C_a_F", Maximo, 74, 75, TipoError::Desbordamiento},
                      Caso{"menos_maximo_K_a_R", -Maximo, 76, 77, TipoError::Desbordamiento}),
    NombreDeFila{});

// Null exactly between two types that differ, the types taken from an independent copy of the
// catalogue's table, where a code outside it has type 0; a pair of one type goes on to its
// factors, which may fail.
TEST(Conversion, NuloExactamenteEntreTiposDistintos) {
  const auto tipo = [](std::int32_t CodigoAux) {
    return CodigoAux >= 0 && CodigoAux < static_cast<std::int32_t>(CatalogoDeReferencia.size())
               ? CatalogoDeReferencia[static_cast<std::size_t>(CodigoAux)].Tipo
               : 0;
  };
  const clsVelmaras conversor;
  // Codes on both sides of the edges: the int32 limits, the first two types (13 and 14), the
  // temperatures (74 to 77), the last unit (85) and the last factor slot (100).
  const std::array<std::int32_t, 14> codigos{
      std::numeric_limits<std::int32_t>::min(), -1, 0, 13, 14, 73, 74, 77, 78, 85, 86, 100, 101,
      std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t de : codigos) {
    for (const std::int32_t a : codigos) {
      const Salida salida = SalidaDe(conversor, 1, de, a);
      // A raised error counts as not null: 0 to 86 share type 0 and end in a division by zero,
      // which is right here.
      const bool nulo = std::holds_alternative<ValorConvertido>(salida) &&
                        !std::get<ValorConvertido>(salida).has_value();
      EXPECT_EQ(nulo, tipo(de) != tipo(a)) << de << " -> " << a;
    }
  }
}

TEST(Conversion, UsaLosFactoresEscritos) {
  clsVelmaras conversor;
  // Code 86 has no unit but has type 0, so once it holds a factor it converts to metres: 5 * 2 / 1
  // = 10.
  conversor.Factor(86, 2);
  EXPECT_EQ(conversor.Conversion(5, 86, 0), 10);
  conversor.Factor(84, 2850);
  EXPECT_EQ(conversor.Conversion(100, 84, 83), 285000);
  // With the metre's factor at zero, kilometres to metres divides 1000 by zero.
  conversor.Factor(0, 0);
  EXPECT_EQ(ErrorDe([&] { (void)conversor.Conversion(1, 7, 0); }), TipoError::DivisionPorCero);
  // The product overflows, then infinity over an infinite factor is invalid: the invalid
  // operation is the error raised.
  conversor.Factor(86, Maximo);
  conversor.Factor(87, std::numeric_limits<double>::infinity());
  EXPECT_EQ(ErrorDe([&] { (void)conversor.Conversion(2, 86, 87); }), TipoError::OperacionInvalida);
}

// Every pair of units of every type, there and back: within a few ulp of the start, or of the
// offsets for the temperatures.
TEST(Conversion, IdaYVueltaEnCadaTipo) {
  const clsVelmaras conversor;
  for (const auto& tipo : velmaras::catalogo::Tipos) {
    for (std::int32_t de = tipo.PrimeraUnidad; de <= tipo.UltimaUnidad; ++de) {
      for (std::int32_t a = tipo.PrimeraUnidad; a <= tipo.UltimaUnidad; ++a) {
        for (const double valor : {1.0, 123.456, -0.001}) {
          const ValorConvertido ida = conversor.Conversion(valor, de, a);
          // Stops the test before the null would be dereferenced below.
          ASSERT_TRUE(ida.has_value()) << de << " -> " << a;
          const ValorConvertido vuelta = conversor.Conversion(*ida, a, de);
          ASSERT_TRUE(vuelta.has_value());
          // An offset such as 273.15 leaves an absolute error near 1e-14, which is large relative
          // to -0.001, so temperatures get an absolute tolerance. The factor rule rounds four
          // times there and back, at most about 4.4e-16 in relative terms, within 1e-15.
          if (tipo.Codigo == velmaras::catalogo::TipoTemperatura) {
            EXPECT_NEAR(valor, *vuelta, 1e-12) << de << " -> " << a << " -> " << de;
          } else {
            EXPECT_TRUE(CercaRelativo(valor, *vuelta, 1e-15)) << de << " -> " << a << " -> " << de;
          }
        }
      }
    }
  }
}

TEST(Conversion, EstadoInicialYLecturasAlDia) {
  clsVelmaras conversor;
  EXPECT_EQ(conversor.Valor(), 0.0);
  EXPECT_EQ(conversor.Unidad(), 0);
  EXPECT_EQ(conversor.UnidadConv(), 0);
  EXPECT_EQ(conversor.ValorConv(), 0.0);

  conversor.Valor(100);
  conversor.Unidad(1);
  EXPECT_EQ(conversor.ValorConv(), 1.0);
  conversor.UnidadConv(7);
  // No call asks for a recalculation: the read follows the unit just set, 100 * 0.01 / 1000.
  EXPECT_EQ(conversor.ValorConv(), 0.001);
  conversor.UnidadConv(14);
  EXPECT_EQ(conversor.ValorConv(), std::nullopt);
  conversor.Unidad(-500);  // stored as given, checked only when converted
  EXPECT_EQ(conversor.Unidad(), -500);
}

// The texts format in the user's locale, pinned here through the environment.
class Textos : public ::testing::Test {
 protected:
  // Built anew for each test and before its body, so a locale set inside one test starts again
  // from "C" in the next.
  LocalidadFijada localidad{"C"};
};

TEST_F(Textos, ValorYConvertidoConSusSimbolos) {
  clsVelmaras conversor;
  conversor.Valor(100);
  EXPECT_EQ(conversor.TextoValor(), u"100 m");
  EXPECT_EQ(conversor.TextoValorConv(), u"100 m");
  conversor.Unidad(1);
  EXPECT_EQ(conversor.TextoValor(), u"100 cm");
  EXPECT_EQ(conversor.TextoValorConv(), u"1 m");
  conversor.Valor(-2.5);
  conversor.Unidad(74);
  conversor.UnidadConv(75);
  // -2.5 * 1.8 + 32 = 27.5.
  EXPECT_EQ(conversor.TextoValorConv(), std::u16string(u"27.5 ") + char16_t{0x00BA} + u"F");
  conversor.Valor(1e20);
  conversor.Unidad(0);
  conversor.UnidadConv(7);
  EXPECT_EQ(conversor.TextoValorConv(), u"1E+17 km");
}

TEST_F(Textos, SinSimboloQuedaElEspacio) {
  clsVelmaras conversor;
  conversor.Valor(100);
  // The value's own text converts nothing, so a code outside the table raises no error; its symbol
  // is empty and the separating space remains.
  conversor.Unidad(200);
  EXPECT_EQ(conversor.TextoValor(), u"100 ");
}

TEST_F(Textos, TiposDistintosDanTextoVacio) {
  clsVelmaras conversor;
  conversor.Valor(100);
  conversor.UnidadConv(14);
  // A null conversion gives no text at all, not even the symbol, with or without a pattern.
  EXPECT_EQ(conversor.TextoValorConv(), u"");
  EXPECT_EQ(conversor.TextoValorConv(u"0.00"), u"");
  EXPECT_EQ(conversor.TextoValor(u"0.00"), u"100.00 m");
}

// A pattern may put spaces around the number; the texts drop them, and only them, before the
// symbol.
TEST_F(Textos, SinLosEspaciosQueDaElPatron) {
  // Establishes that the pattern really yields the outer spaces; otherwise the checks below would
  // prove nothing about dropping them.
  ASSERT_EQ(velmaras::numeros::FormatearNumero(100, u" 0 "), u" 100 ");
  clsVelmaras conversor;
  conversor.Valor(100);
  conversor.Unidad(1);
  EXPECT_EQ(conversor.TextoValor(u" 0 "), u"100 cm");
  EXPECT_EQ(conversor.TextoValorConv(u" 0 "), u"1 m");
  EXPECT_EQ(conversor.TextoValorConv(u"' 'x0' '"), u"x1 m");
}

TEST_F(Textos, ComaDecimalDeLaLocalidad) {
  // Must come before the texts are formatted. The point in a pattern marks the decimal place and
  // is written as the locale's comma: 1.23456 with three decimals gives 1,235.
  localidad.Fijar("es_CO.UTF-8");
  clsVelmaras conversor;
  conversor.Valor(1234.56);
  conversor.Unidad(0);
  conversor.UnidadConv(7);
  EXPECT_EQ(conversor.TextoValor(), u"1234,56 m");
  EXPECT_EQ(conversor.TextoValorConv(u"0.000"), u"1,235 km");
}

TEST_F(Textos, ErrorDelValorConvertido) {
  clsVelmaras conversor;
  conversor.Valor(1e308);
  conversor.Unidad(7);
  conversor.UnidadConv(13);
  // The stored value is finite and formats well; the overflow comes from multiplying it by 1000 in
  // the conversion, so it appears when the converted text is asked for.
  EXPECT_EQ(conversor.TextoValor(), u"1E+308 km");
  EXPECT_EQ(ErrorDe([&] { (void)conversor.TextoValorConv(); }), TipoError::Desbordamiento);
}

}  // namespace
