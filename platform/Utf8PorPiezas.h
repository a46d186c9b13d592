// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// ICU counts in int32, so EnUtf8 converts a text of any length in pieces; internal to the library
// and its tests, which cut smaller pieces than any text they could afford.
namespace velmaras::utf8 {

// A UTF-16 code unit takes at most 3 bytes of UTF-8 (a surrogate pair 4 for its two, U+FFFD 3
// for a lone one), so the UTF-8 of a piece always fits an ICU length.
inline constexpr std::size_t Pieza = std::size_t{1} << 29;
static_assert(3 * Pieza <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));

// EnUtf8, converting pieces of at most PiezaAux (2 or more) code units, none of which splits a
// surrogate pair.
[[nodiscard]] std::string EnUtf8PorPiezas(std::u16string_view TextoAux, std::size_t PiezaAux);

}  // namespace velmaras::utf8
