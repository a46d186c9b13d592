// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "platform/Utf8.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Utf8PorPiezas.h"

namespace velmaras {
namespace utf8 {
namespace {

// Appends one piece, with U+FFFD for any surrogate without its pair.
void Anadir(std::u16string_view PiezaAux, std::string& Utf8Aux) {
  const auto longitud = static_cast<int32_t>(PiezaAux.size());
  int32_t bytes = 0;
  UErrorCode estado = U_ZERO_ERROR;
  u_strToUTF8WithSub(nullptr, 0, &bytes, PiezaAux.data(), longitud, 0xFFFD, nullptr, &estado);
  const std::size_t antes = Utf8Aux.size();
  Utf8Aux.resize(antes + static_cast<std::size_t>(bytes));
  // ICU does nothing when the status it receives already holds an error, so the one left by the
  // count is cleared first.
  estado = U_ZERO_ERROR;
  u_strToUTF8WithSub(Utf8Aux.data() + antes, bytes, nullptr, PiezaAux.data(), longitud, 0xFFFD,
                     nullptr, &estado);
}

}  // namespace

std::string EnUtf8PorPiezas(std::u16string_view TextoAux, std::size_t PiezaAux) {
  std::string utf8;
  while (!TextoAux.empty()) {
    std::size_t cuantos = std::min(TextoAux.size(), PiezaAux);
    // A lead surrogate at the cut goes to the next piece: cut at 2 units, "a" and a pair give "a",
    // then the pair. A single unit stays, or the loop would not advance.
    if (cuantos > 1 && cuantos < TextoAux.size() && U16_IS_LEAD(TextoAux[cuantos - 1])) --cuantos;
    Anadir(TextoAux.substr(0, cuantos), utf8);
    TextoAux.remove_prefix(cuantos);
  }
  return utf8;
}

}  // namespace utf8

std::string EnUtf8(std::u16string_view TextoAux) {
  return utf8::EnUtf8PorPiezas(TextoAux, utf8::Pieza);
}

}  // namespace velmaras
