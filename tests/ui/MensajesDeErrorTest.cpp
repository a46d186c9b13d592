// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QString>

#include "errors/ErrorVelmaras.h"
#include "ui/ventanas/MensajesDeError.h"

namespace {

// Each kind of failure reads as its own Spanish text: in place of the converted value, and for a
// value text that reads as a number the program cannot hold.
TEST(MensajesDeError, UnoPorCadaClase) {
  using velmaras::TipoError;
  const struct {
    TipoError Tipo;
    const char* Conversion;
    const char* Valor;
  } mensajes[] = {
      {TipoError::Desbordamiento, "fuera de rango", "Valor fuera de rango"},
      {TipoError::DivisionPorCero, "división por cero", "Valor no válido"},
      {TipoError::OperacionInvalida, "operación no válida", "Valor no válido"},
      {TipoError::IndiceFueraDeRango, "índice fuera de rango", "Valor no válido"},
  };
  for (const auto& mensaje : mensajes) {
    SCOPED_TRACE(mensaje.Conversion);
    EXPECT_EQ(velmaras::ui::MensajeDeConversion(mensaje.Tipo),
              QString::fromUtf8(mensaje.Conversion));
    EXPECT_EQ(velmaras::ui::MensajeDeValor(mensaje.Tipo), QString::fromUtf8(mensaje.Valor));
  }
}

}  // namespace
