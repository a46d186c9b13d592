// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// What a caller gets from a failure: the kind to tell it apart, and a Spanish message to show,
// as what() of a std::runtime_error.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "NombreDeFila.h"
#include "SelectorFalso.h"
#include "conversion/clsVelmaras.h"
#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ErrorVelmaras;
using velmaras::TipoError;
namespace numeros = velmaras::numeros;

// One failing call with the kind and the exact message it must raise.
struct Falla {
  const char* Nombre;
  // Stored as a callable so that it runs inside the test's try block rather than while the table
  // is being built.
  std::function<void()> Operacion;
  TipoError Tipo;
  const char* Mensaje;
};

class MensajeDelNucleo : public ::testing::TestWithParam<Falla> {};

// Each failure names what went wrong, not just its kind: a caller shows what() as it comes, also
// one that catches only the standard's classes.
TEST_P(MensajeDelNucleo, NombraLaFalla) {
  const Falla& falla = GetParam();
  try {
    falla.Operacion();
    ADD_FAILURE() << "no falló";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), falla.Mensaje);
    const auto* propio = dynamic_cast<const ErrorVelmaras*>(&error);
    ASSERT_NE(propio, nullptr);
    EXPECT_EQ(propio->Tipo(), falla.Tipo);
  }
}

// Being at namespace scope, it can be used by the lambdas below without a capture, which lets them
// keep the plain void() form.
const numeros::Localidad C("C");

// The inputs sit just past a limit or break one rule: factor code 101 follows the last unit, type
// 21 follows the last accepted type, 1e400 is a well-formed number too large for a double, and
// 0.0.0 has two decimal points.
INSTANTIATE_TEST_SUITE_P(
    Errores, MensajeDelNucleo,
    ::testing::Values(Falla{"factor_fuera_de_rango", [] { (void)clsVelmaras().Factor(101); },
                            TipoError::IndiceFueraDeRango, "Código de unidad fuera de rango"},
                      Falla{"tipo_fuera_de_rango",
                            [] {
                              SelectorFalso combo;
                              clsVelmaras().llenarComboBoxVelmaras(combo, 21);
                            },
                            TipoError::IndiceFueraDeRango, "Código de tipo fuera de rango"},
                      Falla{"texto_fuera_de_rango",
                            [] { (void)numeros::ConvertirTexto(u"1e400", C); },
                            TipoError::Desbordamiento, "Valor fuera de rango"},
                      Falla{"texto_no_numerico", [] { (void)numeros::ConvertirTexto(u"abc", C); },
                            TipoError::OperacionInvalida, "Texto no numérico"},
                      Falla{"patron_invalido",
                            [] { (void)numeros::FormatearNumero(1.5, u"0.0.0", C); },
                            TipoError::OperacionInvalida, "Formato numérico no válido"}),
    NombreDeFila{});

}  // namespace
