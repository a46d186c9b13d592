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

// The value text as the box shows it: without NUL and the format characters, which have no
// visible form, but for the prepended concatenation marks, which have one.  Qt's own character
// tables decide; those of Unicode 15's hieroglyph controls are named, as Qt's may predate them.
inline QString SinInvisibles(const QString& TextoAux) {
  QString visibles;
  for (const char32_t caracter : TextoAux.toUcs4()) {
    const bool marca = (caracter >= 0x0600 && caracter <= 0x0605) || caracter == 0x06DD ||
                       caracter == 0x070F || caracter == 0x0890 || caracter == 0x0891 ||
                       caracter == 0x08E2 || caracter == 0x110BD || caracter == 0x110CD;
    const bool formato = QChar::category(caracter) == QChar::Other_Format ||
                         (caracter >= 0x13430 && caracter <= 0x1343F);
    if (caracter != 0 && (marca || !formato)) visibles.append(QString::fromUcs4(&caracter, 1));
  }
  return visibles;
}

// What the result line must read, in the C locale, for a value text and two unit codes of the
// catalogue: worked out by the test's own model of the engine, sharing no number service, no
// conversion and no text with the window.
inline QString ResultadoEsperado(const QString& TextoAux, std::int32_t UnidadAux,
                                 std::int32_t UnidadConvAux) {
  const std::u16string texto = SinInvisibles(TextoAux).toStdU16String();
  if (!ModeloDelMotor::EsNumero(texto)) return {};
  const std::optional<double> valor = ModeloDelMotor::Leer(texto);
  if (!valor) return QStringLiteral("Valor fuera de rango");
  const auto simbolo = [](std::int32_t CodigoAux) {
    const std::u16string_view s = CatalogoDeReferencia[static_cast<std::size_t>(CodigoAux)].Simbolo;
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
