// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// What a text box draws as nothing, as a table of its own: NUL and the default-ignorable code
// points, in the ranges of Unicode 15's DerivedCoreProperties.txt, less the Hangul fillers
// (U+115F, U+1160, U+3164, U+FFA0), which fonts draw.  Among them the embeddings, overrides and
// isolates reorder what follows: a text that holds one is not taken as it shows.
namespace Invisibles {

inline constexpr char32_t Rangos[][2] = {
    {0x0000, 0x0000}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E},   {0x2060, 0x206F},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

inline constexpr bool Reordena(char32_t CaracterAux) {
  return (CaracterAux >= 0x202A && CaracterAux <= 0x202E) ||
         (CaracterAux >= 0x2066 && CaracterAux <= 0x2069);
}

inline bool EsInvisible(char32_t CaracterAux) {
  return std::any_of(std::begin(Rangos), std::end(Rangos), [CaracterAux](const auto& RangoAux) {
    return CaracterAux >= RangoAux[0] && CaracterAux <= RangoAux[1];
  });
}

// The code point as UTF-16.
inline std::u16string EnUtf16(char32_t CaracterAux) {
  if (CaracterAux < 0x10000) return std::u16string(1, static_cast<char16_t>(CaracterAux));
  const char32_t resto = CaracterAux - 0x10000;
  return {static_cast<char16_t>(0xD800 + (resto >> 10)),
          static_cast<char16_t>(0xDC00 + (resto & 0x3FF))};
}

// The text less its invisible code points, or none when one of them reorders; a lone surrogate
// stays.
inline std::optional<std::u16string> Quitar(std::u16string_view TextoAux) {
  std::u16string visibles;
  for (std::size_t i = 0; i < TextoAux.size(); ++i) {
    char32_t caracter = TextoAux[i];
    std::size_t largo = 1;
    if (caracter >= 0xD800 && caracter < 0xDC00 && i + 1 < TextoAux.size() &&
        TextoAux[i + 1] >= 0xDC00 && TextoAux[i + 1] < 0xE000) {
      caracter = 0x10000 + ((caracter - 0xD800) << 10) + (TextoAux[i + 1] - 0xDC00);
      largo = 2;
    }
    if (Reordena(caracter)) return std::nullopt;
    if (!EsInvisible(caracter)) visibles.append(TextoAux.substr(i, largo));
    i += largo - 1;
  }
  return visibles;
}

}  // namespace Invisibles
