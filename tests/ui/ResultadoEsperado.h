// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "ModeloDelMotor.h"

// The value text as the box shows it: without NUL and the default-ignorable code points, which
// it draws as nothing.  The ranges are those of Unicode 15's DerivedCoreProperties.txt, less the
// Hangul fillers, which fonts draw.  None where a direction override, embedding or isolate shows
// the characters in another order.
inline std::optional<QString> SinInvisibles(const QString& TextoAux) {
  static constexpr char32_t Ignorables[][2] = {
      {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x17B4, 0x17B5},
      {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2060, 0x2065}, {0x206A, 0x206F},
      {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  for (const QChar caracter : TextoAux) {
    const char16_t c = caracter.unicode();
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return std::nullopt;
  }
  QString visibles;
  for (const char32_t caracter : TextoAux.toUcs4()) {
    const bool ignorable =
        std::any_of(std::begin(Ignorables), std::end(Ignorables), [caracter](const auto& RangoAux) {
          return caracter >= RangoAux[0] && caracter <= RangoAux[1];
        });
    if (caracter != 0 && !ignorable) visibles.append(QString::fromUcs4(&caracter, 1));
  }
  return visibles;
}

// What the result line must read, in the C locale, for a value text and two unit codes of the
// catalogue: worked out by the test's own model of the engine, sharing no number service, no
// conversion and no text with the window.
inline QString ResultadoEsperado(const QString& TextoAux, std::int32_t UnidadAux,
                                 std::int32_t UnidadConvAux) {
  const std::optional<QString> visible = SinInvisibles(TextoAux);
  if (!visible) return {};
  const std::u16string texto = visible->toStdU16String();
  if (!ModeloDelMotor::EsNumero(texto)) return {};
  const std::optional<double> valor = ModeloDelMotor::Leer(texto);
  if (!valor) return QStringLiteral("Valor fuera de rango");
  const auto simbolo = [](std::int32_t CodigoAux) {
    const std::u16string_view s = CatalogoDeReferencia[static_cast<std::size_t>(CodigoAux)].Simbolo;
    return QStringView(s.data(), static_cast<qsizetype>(s.size())).toString();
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
