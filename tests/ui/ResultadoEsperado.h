// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>

#include "conversion/clsVelmaras.h"
#include "platform/ServiciosNumericos.h"
#include "ui/DeIzquierdaADerecha.h"
#include "ui/MensajesDeError.h"
#include "ui/TextoQt.h"

// The line's characters, before the window puts it in left-to-right order.
inline QString LineaEsperada(const QString& TextoAux, std::int32_t UnidadAux,
                             std::int32_t UnidadConvAux) {
  using velmaras::clsVelmaras;
  using velmaras::ErrorVelmaras;
  namespace numeros = velmaras::numeros;
  const std::u16string texto = velmaras::ui::AU16(TextoAux);
  if (!numeros::EsNumero(texto)) return {};
  double valor = 0;
  try {
    valor = numeros::ConvertirTexto(texto);
  } catch (const ErrorVelmaras&) {
    return QStringLiteral("Valor fuera de rango");
  }
  clsVelmaras conversor;
  conversor.Factor(85, 3300);
  conversor.Factor(84, 2850);
  const QString izquierda = velmaras::ui::AQString(numeros::FormatearNumero(valor)) + " " +
                            velmaras::ui::AQString(clsVelmaras::TextoUnidad(UnidadAux)) + " -> ";
  try {
    const velmaras::ValorConvertido convertido =
        conversor.Conversion(valor, UnidadAux, UnidadConvAux);
    if (!convertido) return izquierda;
    return izquierda + velmaras::ui::AQString(numeros::FormatearNumero(*convertido)) + " " +
           velmaras::ui::AQString(clsVelmaras::TextoUnidad(UnidadConvAux));
  } catch (const ErrorVelmaras& error) {
    return izquierda + velmaras::ui::MensajeDeConversion(error.Tipo());
  }
}

// What the result line must read for a value text and two unit codes, worked out apart from the
// window's own event handling, with the exchange rates the window sets at start-up.
inline QString ResultadoEsperado(const QString& TextoAux, std::int32_t UnidadAux,
                                 std::int32_t UnidadConvAux) {
  return velmaras::ui::DeIzquierdaADerecha(LineaEsperada(TextoAux, UnidadAux, UnidadConvAux));
}
