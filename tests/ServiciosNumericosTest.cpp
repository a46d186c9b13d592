// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace velmaras::numeros {
namespace {

// Pins down how numbers pass between doubles and UTF-16 text under a named locale, from
// normalising the locale's name to rounding the last bit. Apart from a few single tests, a table
// of rows feeds a parameterised fixture whose body holds the one rule that the rows vary. The
// reading tests put the same text to EsNumero, ConvertirTexto and LeerNumero, because the three
// must agree on what a number is. The tests of the defaults change process-wide state, the
// environment and the user's locale read from it, so their fixture restores both, in that order.
constexpr double Infinito = std::numeric_limits<double>::infinity();

using ::PrintTo;  // the rows' printer, from NombreDeFila.h

// Bit for bit, so that -0 and 0 differ.
testing::AssertionResult MismoDouble(double ObtenidoAux, double EsperadoAux) {
  // Comparing the bits also tells neighbouring doubles apart, with no tolerance: a reading that
  // gives 1.0 where a row expects 0x1.0000000000001p0 fails.
  if (std::bit_cast<std::uint64_t>(ObtenidoAux) == std::bit_cast<std::uint64_t>(EsperadoAux)) {
    return testing::AssertionSuccess();
  }
  // Hexadecimal output shows each bit of the mantissa; with the stream's usual six digits, two
  // doubles that differ in the last place would print alike and the message would explain nothing.
  return testing::AssertionFailure()
         << std::hexfloat << ObtenidoAux << " en vez de " << EsperadoAux;
}

struct FilaNombre {
  // The test body doesn't read it. googletest requires the names that a generator such as
  // NombreDeFila gives to be unique within a suite and made of ASCII letters, digits and
  // underscores, hence the style of these labels.
  const char* Nombre;
  const char* Dado;
  const char* Esperado;
};

class Nombres : public testing::TestWithParam<FilaNombre> {};

TEST_P(Nombres, SeNormaliza) {
  const Localidad Leida(GetParam().Dado);
  EXPECT_EQ(Leida.Nombre(), GetParam().Esperado);
  // Checks EsC against the normalised name, not the given one: "POSIX", "" and "C.UTF-8" must give
  // true. The std::string matters, since comparing two const char* would compare addresses.
  EXPECT_EQ(Leida.EsC(), std::string(GetParam().Esperado) == "C");
}

// What follows a '.' or an '@' is dropped, so "de_DE.ISO-8859-15@euro" becomes "de_DE". "C.UTF-8"
// becomes "C" by the same cut, while "POSIX" and the empty name need a mapping of their own.
const FilaNombre NombresDados[] = {
    {"posix", "POSIX", "C"},
    {"vacio", "", "C"},
    {"c_utf8", "C.UTF-8", "C"},
    {"sin_codificacion", "es_CO.UTF-8", "es_CO"},
    {"sin_modificador", "de_DE@euro", "de_DE"},
    {"ambos", "de_DE.ISO-8859-15@euro", "de_DE"},
    {"nombre_icu", "en_US", "en_US"},
};

INSTANTIATE_TEST_SUITE_P(Localidad, Nombres, testing::ValuesIn(NombresDados), NombreDeFila());

// Saves LC_ALL, LC_NUMERIC and LANG and puts them back, so no test leaks its environment.
class Entorno : public testing::Test {
 protected:
  // The position of a name here is the position of its saved value in Guardadas_, so the two
  // arrays must keep the same length and order.
  static constexpr std::array<const char*, 3> Variables = {"LC_ALL", "LC_NUMERIC", "LANG"};

  // googletest builds a new fixture for each test, so Guardadas_ starts with no values and an
  // unset variable needs no action here.
  void SetUp() override {
    for (std::size_t I = 0; I < Variables.size(); ++I) {
      const char* Valor = std::getenv(Variables[I]);
      // Copies the text, because getenv returns a pointer into the environment, which the setenv
      // and unsetenv calls of the test may change or invalidate.
      if (Valor != nullptr) Guardadas_[I] = Valor;
    }
  }

  void TearDown() override {
    for (std::size_t I = 0; I < Variables.size(); ++I) {
      // A variable that was unset must be unset again and not set to "": the two are different
      // states of the environment, and the optional is what keeps them apart.
      Poner(Variables[I], Guardadas_[I] ? Guardadas_[I]->c_str() : nullptr);
    }
    // Must come after the loop. The user's locale is kept from its last reading, so without this
    // call the next test would still run with the one this test left, even though the variables
    // are back.
    Localidad::ReleerDelUsuario();
  }

  // nullptr leaves the variable unset.
  static void Poner(const char* VariableAux, const char* ValorAux) {
    if (ValorAux == nullptr) {
      // ASSERT_EQ needs a function that returns void, and on failure it leaves only Poner: the
      // calling test records the failure but goes on.
      ASSERT_EQ(unsetenv(VariableAux), 0);
    } else {
      // The last argument makes setenv overwrite. With 0, a variable that already has a value
      // would keep it and the call would still return 0, so the check would not notice.
      ASSERT_EQ(setenv(VariableAux, ValorAux, 1), 0);
    }
  }

 private:
  std::array<std::optional<std::string>, 3> Guardadas_;
};

// The user's locale is read once; a later change of the environment counts only once re-read.
TEST_F(Entorno, LosValoresPorOmisionSonLosDelEntornoLeido) {
  Poner("LC_ALL", "de_DE.UTF-8");
  // Changing the variable has no effect on the defaults until this call. From here the functions
  // called without a locale follow de_DE, where the comma is the decimal mark and the point
  // groups, so "1.234,5" is 1234.5.
  Localidad::ReleerDelUsuario();
  EXPECT_TRUE(EsNumero(u"1,5"));
  EXPECT_EQ(ConvertirTexto(u"1.234,5"), 1234.5);
  EXPECT_EQ(FormatearNumero(-2.5), u"-2,5");

  // Deliberately not followed by a new reading: the next two checks show that the earlier de_DE
  // stays in force, both as DelUsuario's answer and in what FormatearNumero writes.
  Poner("LC_ALL", "en_US.UTF-8");
  EXPECT_EQ(Localidad::DelUsuario(), Localidad("de_DE"));
  EXPECT_EQ(FormatearNumero(-2.5), u"-2,5");

  Localidad::ReleerDelUsuario();
  // The same text that was 1.5 under de_DE is no number now: in en_US the comma groups, and a last
  // group of one digit is malformed.
  EXPECT_FALSE(EsNumero(u"1,5"));
  EXPECT_EQ(FormatearNumero(-2.5), u"-2.5");
}

struct FilaEntorno {
  const char* Nombre;
  const char* LcAll;
  const char* LcNumeric;
  const char* Lang;
  const char* Esperada;
};

// Takes the save and restore from Entorno and adds just the parameter interface. TestWithParam
// would bring in a second testing::Test base beside the one Entorno already has.
class Precedencia : public Entorno, public testing::WithParamInterface<FilaEntorno> {};

TEST_P(Precedencia, EligeLaLocalidad) {
  // Each row settles the three variables, with nullptr unsetting one, so that nothing from the
  // environment in which the tests were started can decide the result.
  Poner("LC_ALL", GetParam().LcAll);
  Poner("LC_NUMERIC", GetParam().LcNumeric);
  Poner("LANG", GetParam().Lang);
  // DelEntorno must see the variables as they are now: no ReleerDelUsuario comes between setting
  // them and this call, unlike the tests of DelUsuario.
  EXPECT_EQ(Localidad::DelEntorno(), Localidad(GetParam().Esperada));
}

// The order is LC_ALL, LC_NUMERIC, LANG, and an empty variable counts as unset: with LC_ALL "" and
// LC_NUMERIC "es_CO.UTF-8" the result is es_CO. A variable that names the C locale does count, so
// LC_ALL "C.UTF-8" wins over a German LC_NUMERIC.
const FilaEntorno Entornos[] = {
    {"lc_all_gana", "de_DE.UTF-8", "es_CO.UTF-8", "en_US.UTF-8", "de_DE"},
    {"lc_all_vacio_cede", "", "es_CO.UTF-8", "en_US.UTF-8", "es_CO"},
    {"lc_numeric_gana_a_lang", nullptr, "de_DE", "en_US.UTF-8", "de_DE"},
    {"solo_lang", nullptr, nullptr, "es_CO.UTF-8@euro", "es_CO"},
    {"todas_vacias", "", "", "", "C"},
    {"ninguna", nullptr, nullptr, nullptr, "C"},
    {"lc_all_c_utf8", "C.UTF-8", "de_DE.UTF-8", nullptr, "C"},
    {"lang_posix", nullptr, nullptr, "POSIX", "C"},
};

INSTANTIATE_TEST_SUITE_P(Entorno, Precedencia, testing::ValuesIn(Entornos), NombreDeFila());

struct FilaFormato {
  const char* Nombre;
  const char* Local;
  double Valor;
  // Empty asks for the general form. As views, this and Esperado don't own their text; the rows
  // point them at literals, which live as long as the program.
  std::u16string_view Patron;
  std::u16string_view Esperado;
};

class Formato : public testing::TestWithParam<FilaFormato> {};

TEST_P(Formato, Escribe) {
  const FilaFormato& Fila = GetParam();
  // The general form keeps at most 15 significant digits, so 0.1 + 0.2 comes out as 0.3. It turns
  // to an exponent when the decimal exponent is below -4 or reaches 15: 0.0001 stays plain, 1e-5
  // gives "1E-05", and 1e15 gives "1E+15" while 123456789012345 is written in full. Negative zero
  // loses its sign.
  EXPECT_EQ(FormatearNumero(Fila.Valor, Fila.Patron, Localidad(Fila.Local)), Fila.Esperado);
}

// The expected texts of the general form are those of C's printf("%.15G").
const FilaFormato FormasGenerales[] = {
    {"C_cien", "C", 100.0, u"", u"100"},
    {"C_un_decimo", "C", 0.1, u"", u"0.1"},
    {"C_un_tercio", "C", 1.0 / 3.0, u"", u"0.333333333333333"},
    {"C_diez_a_la_quince", "C", 1e15, u"", u"1E+15"},
    {"C_quince_cifras", "C", 123456789012345.0, u"", u"123456789012345"},
    {"C_dieciseis_cifras", "C", 1234567890123456.0, u"", u"1.23456789012346E+15"},
    {"C_diez_a_la_menos_cinco", "C", 1e-5, u"", u"1E-05"},
    {"C_diez_a_la_menos_cuatro", "C", 0.0001, u"", u"0.0001"},
    {"C_cero_negativo", "C", -0.0, u"", u"0"},
    {"C_diez_a_la_308", "C", 1e308, u"", u"1E+308"},
    {"C_menor_subnormal", "C", 5e-324, u"", u"4.94065645841247E-324"},
    {"en_US_sin_agrupar", "en_US", 1234567.25, u"", u"1234567.25"},
    {"en_US_suma_inexacta", "en_US", 0.1 + 0.2, u"", u"0.3"},
    {"es_CO_coma_decimal", "es_CO", -2.5, u"", u"-2,5"},
    {"es_CO_cero_negativo", "es_CO", -0.0, u"", u"0"},
    {"de_DE_coma_decimal", "de_DE", -2.5, u"", u"-2,5"},
    {"de_DE_exponente_negativo", "de_DE", -1.5e-5, u"", u"-1,5E-05"},
    {"sv_SE_signo_menos_propio", "sv_SE", -2.5, u"", u"\u22122,5"},
    {"en_US_infinito", "en_US", Infinito, u"", u"∞"},
    {"en_US_menos_infinito", "en_US", -Infinito, u"", u"-∞"},
    {"sv_SE_menos_infinito", "sv_SE", -Infinito, u"", u"\u2212∞"},
    {"en_US_no_numero", "en_US", std::numeric_limits<double>::quiet_NaN(), u"", u"NaN"},
    // A locale unknown to ICU gets the root rules, not those of ICU's default locale.
    {"desconocida_como_raiz", "xx_YY", -2.5, u"", u"-2.5"},
};

INSTANTIATE_TEST_SUITE_P(General, Formato, testing::ValuesIn(FormasGenerales), NombreDeFila());

// In a pattern the comma and the point are symbols for grouping and decimals, whatever the locale;
// the locale picks the marks written. "#,##0.###" thus gives "1,234,567.891" in en_US and
// "1.234.567,891" in de_DE. The pattern also governs the exponent: "E0" writes "E-4", without the
// general form's padding to two digits.
const FilaFormato FormasConPatron[] = {
    {"en_US_miles", "en_US", 1234567.891, u"#,##0.###", u"1,234,567.891"},
    {"de_DE_miles", "de_DE", 1234567.891, u"#,##0.###", u"1.234.567,891"},
    {"es_CO_dos_decimales", "es_CO", 2.0 / 3.0, u"0.00", u"0,67"},
    {"C_cientifico", "C", 0.000123, u"0.###E0", u"1.23E-4"},
};

INSTANTIATE_TEST_SUITE_P(Patron, Formato, testing::ValuesIn(FormasConPatron), NombreDeFila());

struct FilaPatronInvalido {
  const char* Nombre;
  std::u16string_view Patron;
};

class PatronInvalido : public testing::TestWithParam<FilaPatronInvalido> {};

TEST_P(PatronInvalido, SeRechaza) {
  const std::u16string_view Patron = GetParam().Patron;
  // Twice: a rejected pattern must not be remembered as a usable one.
  for (int Vez = 0; Vez < 2; ++Vez) {
    // The value and the locale are ordinary ones, so the pattern is the only thing left to refuse.
    EXPECT_EQ(ErrorDe([&] { return FormatearNumero(1.5, Patron, Localidad("en_US")); }),
              TipoError::OperacionInvalida);
  }
}

// Malformed in four ways: a second decimal point, an optional digit after a required one with no
// point between, a quote that never closes, and a grouping comma with no digits behind it.
const FilaPatronInvalido PatronesInvalidos[] = {
    {"dos_puntos", u"0.0.0"},
    {"almohadilla_tras_cero", u"#0#"},
    {"comilla_sin_cerrar", u"'"},
    {"coma_al_final", u"##0,"},
};

INSTANTIATE_TEST_SUITE_P(Formato, PatronInvalido, testing::ValuesIn(PatronesInvalidos),
                         NombreDeFila());

struct FilaLectura {
  const char* Nombre;
  const char* Local;
  std::u16string Texto;
  // The nearest double, with ties going to the even one. 9007199254740993 lies halfway between
  // ...992 and ...994 and gives ...992, but the tail in "9007199254740993.0000000001" puts it
  // above the middle and gives ...994, so digits far beyond the seventeenth still count. Too small
  // is not an error: 1e-400 gives 0, whereas 3e-324 is past half of the smallest subnormal and
  // rounds up to it.
  double Esperado;
};

class Lectura : public testing::TestWithParam<FilaLectura> {};

TEST_P(Lectura, Acepta) {
  const FilaLectura& Fila = GetParam();
  const Localidad Propia(Fila.Local);
  EXPECT_TRUE(EsNumero(Fila.Texto, Propia));
  // Compared by bits because of the zeros: "-0" and "-1e-400" must keep their minus sign, and
  // EXPECT_EQ would accept a plain 0 for them.
  EXPECT_TRUE(MismoDouble(ConvertirTexto(Fila.Texto, Propia), Fila.Esperado));
  const std::optional<double> Leido = LeerNumero(Fila.Texto, Propia);
  // Has to stop the test here, since dereferencing an empty optional on the next line is undefined
  // behaviour.
  ASSERT_TRUE(Leido.has_value());
  EXPECT_TRUE(MismoDouble(*Leido, Fila.Esperado));
}

// The marks may vary in form but the groups may not vary in size, and the sizes are the locale's:
// hi_IN takes a last group of three and pairs before it, so its digits for 1,23,456.5 give
// 123456.5. The same mark changes meaning with the locale too: "10.500" is 10500 in es_ES, while
// "0.500" is 0.5 in en_US.
const FilaLectura NumerosLeidos[] = {
    {"C_punto_decimal", "C", u"1.5", 1.5},
    {"C_espacios_alrededor", "C", u"  -12  ", -12.0},
    {"C_mas_inicial", "C", u"+5", 5.0},
    {"C_exponente", "C", u"-2.5e3", -2500.0},
    {"C_exponente_mayuscula_con_signo", "C", u"1E+15", 1e15},
    {"C_sin_parte_entera", "C", u".5", 0.5},
    {"C_cero_negativo", "C", u"-0", -0.0},
    {"en_US_agrupado", "en_US", u"12,345,678.5", 12345678.5},
    {"en_US_exponente_negativo", "en_US", u"1e-5", 1e-5},
    {"es_CO_coma_decimal", "es_CO", u"1,5", 1.5},
    {"es_CO_mas_y_coma", "es_CO", u" +0,25 ", 0.25},
    {"es_CO_agrupado", "es_CO", u"1.234,5", 1234.5},
    {"de_DE_agrupado", "de_DE", u"-1.234.567,25", -1234567.25},
    {"de_DE_exponente", "de_DE", u"1,5E-5", 1.5e-5},
    {"sv_SE_signo_menos_propio", "sv_SE", u"\u22122,5", -2.5},
    {"ar_EG_cifras_propias", "ar_EG", u"١٢٣٫٥", 123.5},
    {"C_redondeo_de_un_decimo", "C", u"0.1000000000000000055511151231257827", 0.1},
    {"C_mitad_exacta_va_al_par", "C", u"1.00000000000000011102230246251565404236316680908203125",
     1.0},
    {"C_sobre_la_mitad_sube", "C", u"1.00000000000000011102230246251565404236316680908203126",
     0x1.0000000000001p0},
    {"C_entero_de_54_bits_al_par", "C", u"9007199254740993", 9007199254740992.0},
    {"C_entero_de_54_bits_con_cola", "C", u"9007199254740993.0000000001", 9007199254740994.0},
    {"C_mayor_subnormal", "C", u"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    {"C_al_subnormal_mas_cercano", "C", u"3e-324", 0x0.0000000000001p-1022},
    {"C_diminuto_es_cero", "C", u"1e-400", 0.0},
    {"C_diminuto_negativo", "C", u"-1e-400", -0.0},
    {"C_cero_con_exponente_enorme", "C", u"0e99999999999", 0.0},
    {"C_maximo", "C", u"1.7976931348623158e308", std::numeric_limits<double>::max()},
    {"ar_EG_menos_sin_su_marca", "ar_EG", u"-3", -3.0},
    // A copied spreadsheet cell or terminal line brings its tab and line end.
    {"C_salto_de_linea_detras", "C", u"12\n", 12.0},
    {"C_tabulador_y_fin_de_linea", "C", u"\t-7.5\r\n", -7.5},
    {"es_CO_mezcla_alrededor", "es_CO", u" \r\t1.234,5 \n", 1234.5},
    // A plain space where the locale groups with a no-break one, in the same places.
    {"fr_FR_espacio_por_el_estrecho", "fr_FR", u"1 234,5", 1234.5},
    {"fr_FR_espacio_estrecho_propio", "fr_FR", u"-1\u202F234\u202F567,5", -1234567.5},
    {"fr_FR_espacios_dentro_y_alrededor", "fr_FR", u"  12 345 678  ", 12345678.0},
    {"fr_CA_espacio_por_el_duro", "fr_CA", u"1 234,5", 1234.5},
    {"sv_SE_espacio_y_menos_propio", "sv_SE", u"\u22121 234 567,25", -1234567.25},
    {"pl_PL_espacio", "pl_PL", u"12 345,5", 12345.5},
    {"ru_RU_espacio_y_exponente", "ru_RU", u"1 234,5E3", 1234500.0},
    // The ASCII apostrophe where the locale groups with U+2019.
    {"de_CH_apostrofo", "de_CH", u"1'234.5", 1234.5},
    {"de_CH_apostrofo_tipografico", "de_CH", u"-1\u2019234\u2019567", -1234567.0},
    // Full-width forms from an East Asian input method read as ASCII.
    {"C_cifras_de_ancho_completo", "C", u"\uFF11\uFF12", 12.0},
    {"C_menos_de_ancho_completo", "C", u"\uFF0D\uFF15", -5.0},
    {"C_punto_de_ancho_completo", "C", u"\uFF11\uFF0E\uFF15", 1.5},
    {"C_mas_y_exponente_de_ancho_completo", "C", u"\uFF0B2\uFF45\uFF0D3", 0.002},
    {"ja_JP_coma_de_grupo_de_ancho_completo", "ja_JP", u"\uFF11\uFF0C\uFF12\uFF13\uFF14", 1234.0},
    {"es_ES_coma_decimal_de_ancho_completo", "es_ES", u"2\uFF0C5", 2.5},
    {"de_CH_apostrofo_de_ancho_completo", "de_CH", u"1\uFF07234", 1234.0},
    // The other no-break space, as a web page pastes it, for the locale's group mark; one around
    // the number is a space.
    {"fr_FR_espacio_duro_por_el_estrecho", "fr_FR", u"1\u00A0234\u00A0567,5", 1234567.5},
    {"fr_CA_espacio_estrecho_por_el_duro", "fr_CA", u"1\u202F234,5", 1234.5},
    {"C_espacio_duro_alrededor", "C", u"\u00A05\u00A0", 5.0},
    {"fr_FR_espacio_duro_alrededor_y_dentro", "fr_FR", u"\u00A01\u00A0234,5\u00A0", 1234.5},
    // In Switzerland the apostrophes group in every language.
    {"fr_CH_apostrofo", "fr_CH", u"1'234,5", 1234.5},
    {"fr_CH_apostrofo_tipografico", "fr_CH", u"-1\u2019234\u2019567", -1234567.0},
    {"fr_CH_espacio_duro", "fr_CH", u"1\u00A0234,5", 1234.5},
    {"it_CH_apostrofo", "it_CH", u"1'234.5", 1234.5},
    // The minus sign of a web page.
    {"en_US_signo_menos", "en_US", u"\u22125", -5.0},
    {"es_ES_signo_menos_y_coma", "es_ES", u"\u22121,5", -1.5},
    {"de_CH_signo_menos_y_apostrofo", "de_CH", u"\u22121'234.5", -1234.5},
    {"C_signo_menos_en_el_exponente", "C", u"1e\u22123", 0.001},
    {"fa_IR_signo_menos_sin_su_marca", "fa_IR", u"\u2212\u06F3", -3.0},
    // The digits of the locale's native numbering system.
    {"hi_IN_cifras_devanagari", "hi_IN", u"\u0967\u0968\u0969", 123.0},
    {"hi_IN_devanagari_agrupadas", "hi_IN", u"\u0967,\u0968\u0969,\u096A\u096B\u096C.\u096B",
     123456.5},
    {"th_TH_cifras_tailandesas", "th_TH", u"\u0E51\u0E52.\u0E55", 12.5},
    {"fa_IR_cifras_persas", "fa_IR", u"\u06F1\u06F2\u06F3\u066B\u06F5", 123.5},
    {"fa_IR_cifras_arabes", "fa_IR", u"\u0661\u0662\u0663\u066B\u0665", 123.5},
    {"ar_EG_cifras_persas", "ar_EG", u"\u06F1\u06F2\u06F3\u066B\u06F5", 123.5},
    // Zeros are a number's first group only where no group mark follows them.
    {"es_ES_cero_coma_cinco", "es_ES", u"0,5", 0.5},
    {"en_US_cero_punto_cinco", "en_US", u"0.500", 0.5},
    {"es_ES_cero_a_la_izquierda", "es_ES", u"0100", 100.0},
    {"es_ES_grupo_con_ceros_detras", "es_ES", u"10.500", 10500.0},
    {"en_US_mil", "en_US", u"1,000", 1000.0},
};

INSTANTIATE_TEST_SUITE_P(Numeros, Lectura, testing::ValuesIn(NumerosLeidos), NombreDeFila());

// Serves both the texts that are no numbers and those out of range. It has no expected result
// because each of the two tests fixes one outcome for its whole table.
struct FilaTexto {
  const char* Nombre;
  const char* Local;
  // An owned string, so that a text can contain a null character. A literal beginning with one
  // would convert to an empty string, which is why the table joins std::u16string(1, u'\0') and
  // u"5".
  std::u16string Texto;
};

class LecturaInvalida : public testing::TestWithParam<FilaTexto> {};

TEST_P(LecturaInvalida, Rechaza) {
  const FilaTexto& Fila = GetParam();
  const Localidad Propia(Fila.Local);
  EXPECT_FALSE(EsNumero(Fila.Texto, Propia));
  EXPECT_EQ(ErrorDe([&] { return ConvertirTexto(Fila.Texto, Propia); }),
            TipoError::OperacionInvalida);
  // The same text that makes ConvertirTexto raise an error must give an empty result here. The
  // call is outside ErrorDe on purpose: an exception would fail the test.
  EXPECT_EQ(LeerNumero(Fila.Texto, Propia), std::nullopt);
}

// Groups are checked, not just skipped: "1,23" and "1234,567" fail in en_US, and "1,234" fails in
// C, which has no grouping. "0.500" fails in es_ES because the point groups there; dropping it
// would read 500 where the digits look like a half. Digits must belong to the locale, so the
// Devanagari ones that hi_IN accepts are refused in en_US.
const FilaTexto NoNumeros[] = {
    {"C_vacio", "C", u""},
    {"C_solo_espacios", "C", u"   "},
    // Only spaces, tabs and line ends around the number are dropped.
    {"C_tabulador_dentro", "C", u"1\t2"},
    {"C_salto_de_linea_dentro", "C", u"1\n2"},
    {"C_tabulador_vertical", "C", u"1\v"},
    {"C_espacio_duro_dentro", "C", u"1\u00A0234"},
    {"C_espacio_ideografico_alrededor", "C", u"5\u3000"},
    // A plain space only stands for a no-break group mark, and only where the locale groups.
    {"fr_FR_espacio_mal_agrupado", "fr_FR", u"1 23,5"},
    {"fr_FR_dos_espacios", "fr_FR", u"1  234,5"},
    {"fr_FR_espacio_tras_la_coma", "fr_FR", u"1,234 5"},
    {"fr_FR_espacio_tras_el_signo", "fr_FR", u"- 5"},
    {"fr_FR_espacio_duro_mal_agrupado", "fr_FR", u"1\u00A023,5"},
    {"fr_CH_apostrofo_mal_agrupado", "fr_CH", u"1'23,5"},
    {"fr_CH_punto", "fr_CH", u"1.234,5"},
    {"de_DE_espacio_duro", "de_DE", u"1\u00A0234,5"},
    {"en_US_dos_signos_menos", "en_US", u"\u2212\u22125"},
    {"en_US_signo_menos_detras", "en_US", u"5\u2212"},
    {"hi_IN_devanagari_con_dos_puntos", "hi_IN", u"\u0967.\u0968.\u0969"},
    {"hi_IN_devanagari_y_letra", "hi_IN", u"\u0967\u0968a"},
    {"hi_IN_devanagari_mal_agrupadas", "hi_IN", u"\u0967\u0968\u0969,\u096A\u096B"},
    {"en_US_devanagari_ajenas", "en_US", u"\u0967\u0968\u0969"},
    {"es_ES_arabes_ajenas", "es_ES", u"\u0661\u0662"},
    {"hi_IN_arabes_ajenas", "hi_IN", u"\u0661\u0662"},
    // No locale writes a group of zeros.
    {"es_ES_cero_punto_quinientos", "es_ES", u"0.500"},
    {"es_CO_cero_punto_quinientos", "es_CO", u"0.500"},
    {"de_DE_cero_punto_quinientos", "de_DE", u"0.500"},
    {"es_ES_dos_ceros", "es_ES", u"00.500"},
    {"es_CO_dos_ceros", "es_CO", u"00.500"},
    {"de_DE_cero_punto_cero_cero_uno", "de_DE", u"0.001"},
    {"es_ES_cero_punto_cero_cero_uno", "es_ES", u"0.001"},
    {"es_ES_negativo_con_grupo_de_ceros", "es_ES", u"-0.500"},
    {"en_US_cero_coma_cero_cero_uno", "en_US", u"0,001"},
    {"en_US_mas_y_grupo_de_ceros", "en_US", u"+0,001.5"},
    {"fr_FR_cero_espacio", "fr_FR", u"0 001"},
    {"fr_FR_cero_espacio_estrecho", "fr_FR", u"0\u202F001"},
    {"de_CH_cero_apostrofo", "de_CH", u"0'001"},
    {"hi_IN_cero_devanagari_y_coma", "hi_IN", u"\u0966,\u0967\u0968\u0969"},
    {"fr_FR_apostrofo", "fr_FR", u"1'234,5"},
    {"fr_FR_punto_decimal", "fr_FR", u"1 234.5"},
    {"de_DE_espacio", "de_DE", u"1 234,5"},
    {"de_CH_apostrofo_mal_agrupado", "de_CH", u"1'23.5"},
    {"de_CH_apostrofo_tras_el_punto", "de_CH", u"1.234'5"},
    {"de_CH_espacio", "de_CH", u"1 234.5"},
    {"de_CH_dos_puntos", "de_CH", u"1'234.5.6"},
    {"de_CH_comilla_doble", "de_CH", u"1\"234.5"},
    // A full-width form is its ASCII character, with that character's rules.
    {"C_letra_de_ancho_completo", "C", u"\uFF11\uFF41"},
    {"C_hexadecimal_de_ancho_completo", "C", u"\uFF10\uFF58\uFF11\uFF10"},
    {"de_DE_punto_de_ancho_completo", "de_DE", u"\uFF11\uFF0E\uFF15"},
    {"C_dos_puntos_de_ancho_completo", "C", u"1\uFF0E2\uFF0E3"},
    {"C_sin_agrupacion", "C", u"1,234"},
    {"C_coma", "C", u"1,5"},
    {"es_CO_punto", "es_CO", u"1.5"},
    {"de_DE_punto", "de_DE", u"1.5"},
    {"en_US_grupo_corto", "en_US", u"1,23"},
    {"en_US_grupo_largo", "en_US", u"1234,567"},
    {"en_US_espacio_como_grupo", "en_US", u"1 234"},
    {"en_US_apostrofo_como_grupo", "en_US", u"1'234"},
    {"de_DE_dos_comas", "de_DE", u"1,2,3"},
    {"C_dos_puntos", "C", u"1.2.3"},
    {"C_hexadecimal", "C", u"0x10"},
    {"C_nan", "C", u"NaN"},
    {"en_US_nan_minusculas", "en_US", u"nan"},
    {"C_infinito", "C", u"∞"},
    {"C_menos_infinito", "C", u"-∞"},
    {"C_inf", "C", u"inf"},
    {"C_basura_al_final", "C", u"12abc"},
    {"en_US_porcentaje", "en_US", u"5%"},
    {"C_doble_menos", "C", u"--5"},
    {"C_mas_menos", "C", u"+-5"},
    {"C_doble_mas", "C", u"++5"},
    {"C_solo_signo", "C", u"+"},
    {"C_signo_separado", "C", u"- 5"},
    {"C_exponente_sin_cifras", "C", u"1e"},
    {"C_exponente_sin_mantisa", "C", u"e5"},
    {"C_exponente_con_dos_signos", "C", u"1e+-5"},
    // Invisible characters are the value box's to drop (SinInvisibles), not the reading's.
    {"C_espacio_de_ancho_cero", "C", u"5\u200B"},
    {"C_nulo", "C", std::u16string(1, u'\0') + u"5"},
};

INSTANTIATE_TEST_SUITE_P(Numeros, LecturaInvalida, testing::ValuesIn(NoNumeros), NombreDeFila());

class LecturaFueraDeRango : public testing::TestWithParam<FilaTexto> {};

TEST_P(LecturaFueraDeRango, EsNumeroPeroNoCabe) {
  const FilaTexto& Fila = GetParam();
  const Localidad Propia(Fila.Local);
  // EsNumero judges the form alone, so true doesn't promise that the conversion succeeds.
  EXPECT_TRUE(EsNumero(Fila.Texto, Propia));
  EXPECT_EQ(ErrorDe([&] { return ConvertirTexto(Fila.Texto, Propia); }), TipoError::Desbordamiento);
  // LeerNumero is not free of errors: an empty optional means "not a number", while a well-formed
  // number that doesn't fit raises Desbordamiento, as in ConvertirTexto. A caller has to deal with
  // both.
  EXPECT_EQ(ErrorDe([&] { return LeerNumero(Fila.Texto, Propia); }), TipoError::Desbordamiento);
}

// The limit lies just above the largest double: "1.7976931348623158e308" still rounds down to it
// and is accepted among the readings, but "1.79769313486232E+308" does not. An exponent too big
// for 32 bits, as in "1e99999999999", must still count as overflow and not as bad syntax.
const FilaTexto NumerosFueraDeRango[] = {
    {"C_diez_a_la_400", "C", u"1e400"},
    {"C_menos_diez_a_la_400", "C", u"-1e400"},
    {"de_DE_coma_y_exponente", "de_DE", u"1,5e400"},
    {"en_US_sobre_el_maximo", "en_US", u"1.8e308"},
    // The maximum double, written with 15 digits, rounds beyond range.
    {"C_maximo_en_quince_cifras", "C", u"1.79769313486232E+308"},
    {"C_400_nueves", "C", std::u16string(400, u'9')},
    {"C_exponente_enorme", "C", u"1e99999999999"},
};

INSTANTIATE_TEST_SUITE_P(Numeros, LecturaFueraDeRango, testing::ValuesIn(NumerosFueraDeRango),
                         NombreDeFila());

struct FilaInservible {
  const char* Nombre;
  // A std::string and not a const char*, since several rows build names of hundreds or thousands
  // of characters.
  std::string Dado;
  const char* ComoLa;  // the locale whose rules it must follow
};

class NombreInservible : public testing::TestWithParam<FilaInservible> {};

// A name that gives no usable locale reads and writes as an unknown one does, with the C rules,
// and never fails because of the name; a modifier is dropped.
TEST_P(NombreInservible, SigueLasReglasDeOtra) {
  const Localidad Dada(GetParam().Dado);
  const Localidad Modelo(GetParam().ComoLa);
  // Chosen so that locales disagree: "1.5" is a number under C but not under de_DE, and "1,5" the
  // other way round. A name that quietly fell back to a locale with a decimal comma would
  // therefore differ from C at the first text.
  for (const std::u16string_view Texto :
       {u"1.5", u"1,5", u"-2.5", u"1e20", u"1.234,5", u"12,345.5", u"-1,5E-7"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(Texto)));
    // Ends the test on a disagreement, because the conversion below would then raise an error for
    // one of the two locales.
    ASSERT_EQ(EsNumero(Texto, Dada), EsNumero(Texto, Modelo));
    // ConvertirTexto raises an error for a text that is no number, so only texts that both locales
    // accept are converted.
    if (EsNumero(Texto, Modelo)) {
      EXPECT_EQ(ConvertirTexto(Texto, Dada), ConvertirTexto(Texto, Modelo));
    }
  }
  for (const double Valor : {-2.5, 1e-7, 1e20, 1234567.5}) {
    // The empty pattern exercises the general form and the next check a grouping one, since a name
    // could be handled well on one path and fail on the other.
    EXPECT_EQ(FormatearNumero(Valor, {}, Dada), FormatearNumero(Valor, {}, Modelo));
    EXPECT_EQ(FormatearNumero(Valor, u"#,##0.00", Dada),
              FormatearNumero(Valor, u"#,##0.00", Modelo));
  }
}

// ICU opens no locale whose name has 157 characters or more, whatever the name starts with.
const FilaInservible NombresInservibles[] = {
    {"vacio", "", "C"},
    {"desconocida", "xx_YY.FOO", "C"},
    {"muy_larga", "es_ES" + std::string(151, 'X') + ".UTF-8", "C"},
    {"muy_larga_de_una_conocida", "de_DE_" + std::string(200, 'X'), "C"},
    {"larguisima_sin_datos", std::string(100000, 'x'), "C"},
    {"solo_modificador", "@euro", "C"},
    {"desconocida_con_modificador", "xx_YY.UTF-8@mod", "C"},
    {"conocida_con_modificador", "es_CO.UTF-8@euro", "es_CO"},
};

INSTANTIATE_TEST_SUITE_P(Localidad, NombreInservible, testing::ValuesIn(NombresInservibles),
                         NombreDeFila());

// What the general form writes reads back to a value that it writes the same.
class IdaYVuelta : public testing::TestWithParam<const char*> {};

TEST_P(IdaYVuelta, ConservaElTexto) {
  const Localidad Propia(GetParam());
  // The largest double is left out: its 15 digits, 1.79769313486232E+308, read back as out of
  // range. 1.79769313486231e308 stands just below it, and 999999999999999 is the largest whole
  // number written without an exponent.
  for (const double Valor :
       {1e15, 1.5e-5, -2.5, 1e308, 5e-324, -1e-300, 1.0 / 3.0, 0.1, 123456789012345.0,
        999999999999999.0, -0.000123456789012345, 2.2250738585072014e-308, 1.79769313486231e308}) {
    const std::u16string Texto = FormatearNumero(Valor, {}, Propia);
    SCOPED_TRACE(testing::PrintToString(Texto));
    ASSERT_TRUE(EsNumero(Texto, Propia));
    // Compares texts and not values, because 15 digits don't identify every double: 1.0 / 3.0 is
    // written "0.333333333333333" in C, which reads as a slightly different double, yet that one
    // must be written the same way.
    EXPECT_EQ(FormatearNumero(ConvertirTexto(Texto, Propia), {}, Propia), Texto);
  }
}

INSTANTIATE_TEST_SUITE_P(Numeros, IdaYVuelta,
                         testing::Values("C", "en_US", "es_CO", "de_DE", "de_CH", "fr_FR", "sv_SE",
                                         "hi_IN", "ar_EG", "fa_IR", "he_IL"),
                         [](const testing::TestParamInfo<const char*>& InfoAux) {
                           // The parameter is a plain string and not a row, so it serves as the
                           // test's name itself. This works while the locale names hold just
                           // letters and underscores; a hyphen or a point would be refused by
                           // googletest.
                           return std::string(InfoAux.param);
                         });

struct FilaInvisibles {
  const char* Nombre;
  std::u16string Texto;
  // Without a value, the text must be refused as a whole. That differs from an empty text, which
  // is what remains when each character was invisible.
  std::optional<std::u16string> Visible;
};

class Invisibles : public testing::TestWithParam<FilaInvisibles> {};

TEST_P(Invisibles, QuedaLoQueSeVe) {
  // No locale takes part and nothing is checked for being a number: the spaces around " -1,5 "
  // stay, and trimming and parsing are left to the reading.
  EXPECT_EQ(SinInvisibles(GetParam().Texto), GetParam().Visible);
}

// A character is dropped, kept, or makes the whole text refused. Under a right-to-left override
// the stored "54" is shown as "45", so dropping the override would yield a number other than the
// one seen; embeddings and isolates are refused too, even a closing one alone. Characters outside
// the basic plane take two UTF-16 units and must be judged as one: U+E0001 goes entirely, while a
// lone surrogate stays.
const FilaInvisibles TextosConInvisibles[] = {
    {"selector_de_variacion_16", u"5\uFE0F", u"5"},
    {"union_de_grafemas", u"5\u034F", u"5"},
    {"selector_mongol", u"5\u180B", u"5"},
    {"espacio_de_ancho_cero", u"5\u200B", u"5"},
    {"marca_de_orden", u"\uFEFF5", u"5"},
    {"marca_derecha_a_izquierda", u"5\u200F", u"5"},
    {"marca_de_letra_arabe", u"\u061C-5", u"-5"},
    {"nulo", std::u16string(1, u'\0') + u"5", u"5"},
    {"etiqueta_suplementaria", u"5\U000E0001", u"5"},
    {"selector_de_variacion_suplementario", u"5\U000E0100", u"5"},
    // A text box draws the soft hyphen only where a line ends, never inside a number.
    {"guion_suave", u"1\u00AD000", u"1000"},
    {"guion_suave_al_final", u"5\u00AD", u"5"},
    {"entre_cifras", u" -1\u200B,\u20605 ", u" -1,5 "},
    {"solo_invisibles", u"\u200B" + std::u16string(1, u'\0') + u"\uFEFF", u""},
    // Format characters with a glyph of their own, and spaces, stay.
    {"marca_de_numero_arabe", u"\u06005", u"\u06005"},
    {"control_de_jeroglificos", u"5\U00013430", u"5\U00013430"},
    {"espacio_duro", u"5\u00A0", u"5\u00A0"},
    {"suplementario_visible", u"\U0001D7D85", u"\U0001D7D85"},
    {"sustituto_suelto", std::u16string(1, u'\xD800') + u"5", std::u16string(1, u'\xD800') + u"5"},
    // Fonts draw the Hangul fillers, as a blank or a box.
    {"relleno_hangul", u"1\u31642", u"1\u31642"},
    {"relleno_inicial_hangul", u"1\u115F2", u"1\u115F2"},
    {"relleno_vocal_hangul", u"1\u11602", u"1\u11602"},
    {"relleno_hangul_de_media_anchura", u"1\uFFA02", u"1\uFFA02"},
    // What turns the characters around shows another number than the one written.
    {"inversion_derecha_a_izquierda", u"\u202E54\u202C", std::nullopt},
    {"inversion_con_coma", u"\u202E5,1\u202C", std::nullopt},
    {"inversion_dentro", u"1\u202E0001\u202C", std::nullopt},
    {"inversion_sin_cierre", u"\u202E54", std::nullopt},
    {"inversion_izquierda_a_derecha", u"\u202D5\u202C", std::nullopt},
    {"incrustacion_izquierda_a_derecha", u"\u202A5", std::nullopt},
    {"incrustacion_derecha_a_izquierda", u"5\u202B", std::nullopt},
    {"fin_de_incrustacion_suelto", u"5\u202C", std::nullopt},
    {"aislamiento_izquierda_a_derecha", u"\u20665", std::nullopt},
    {"aislamiento_derecha_a_izquierda", u"\u20671-2\u2069", std::nullopt},
    {"aislamiento_por_el_primer_fuerte", u"\u20685", std::nullopt},
    {"fin_de_aislamiento_suelto", u"5\u2069", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texto, Invisibles, testing::ValuesIn(TextosConInvisibles), NombreDeFila());

TEST(SeparadorDecimal, EsElDeLaLocalidad) {
  EXPECT_EQ(SeparadorDecimal(Localidad("es_ES")), u",");
  // The region matters, not just the language: de_CH uses the point where de_DE uses the comma.
  EXPECT_EQ(SeparadorDecimal(Localidad("de_CH")), u".");
  EXPECT_EQ(SeparadorDecimal(Localidad("ar_EG")), u"\u066B");
  EXPECT_EQ(SeparadorDecimal(Localidad("C")), u".");
}

TEST(RecortarEspacios, QuitaSoloEspaciosDeLosExtremos) {
  EXPECT_EQ(RecortarEspacios(u"  1 2  "), u"1 2");
  // Only the plain space U+0020 is trimmed. This is narrower than what the number reading ignores
  // around its text, where tabs, line ends and no-break spaces go as well, so the two are not
  // interchangeable.
  EXPECT_EQ(RecortarEspacios(u"\t1\u00A0"), u"\t1\u00A0");
  EXPECT_EQ(RecortarEspacios(u"   "), u"");
  EXPECT_EQ(RecortarEspacios(u""), u"");
}

}  // namespace
}  // namespace velmaras::numeros
