// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ModeloDelMotor.h"

// What the result line must read, in the C locale, for a value text and two unit codes of the
// catalogue: worked out by the test's own model of the engine, sharing no number service, no
// conversion and no text with the window.
inline QString ResultadoEsperado(const QString& TextoAux, std::int32_t UnidadAux,
                                 std::int32_t UnidadConvAux) {
  const std::u16string texto = TextoAux.toStdU16String();
  if (!ModeloDelMotor::EsNumero(texto)) return {};
  const std::optional<double> valor = ModeloDelMotor::Leer(texto);
  if (!valor) return QStringLiteral("Valor fuera de rango");
  const auto simbolo = [](std::int32_t CodigoAux) {
    const std::u16string_view s = UnidadesTranscritas[static_cast<std::size_t>(CodigoAux)].Simbolo;
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
  };
  const QString izquierda = QString::fromStdU16String(ModeloDelMotor::Formatear(*valor)) + " " +
                            simbolo(UnidadAux) + " -> ";
  const ModeloDelMotor::Convertido convertido =
      ModeloDelMotor::Convertir(*valor, UnidadAux, UnidadConvAux);
  if (!convertido.MismoTipo) return izquierda;
  if (!convertido.Valor) return izquierda + "fuera de rango";
  return izquierda + QString::fromStdU16String(ModeloDelMotor::Formatear(*convertido.Valor)) + " " +
         simbolo(UnidadConvAux);
}
