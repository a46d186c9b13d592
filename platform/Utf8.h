// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace velmaras {

// The text in UTF-8, for printing or for a program that keeps its texts so: the core's texts are
// UTF-16 ("ºC" is u"\u00BAC").  A surrogate without its pair becomes U+FFFD.  Any length that
// memory holds: the lengths are size_t, also where ICU's are int32.
[[nodiscard]] std::string EnUtf8(std::u16string_view TextoAux);

}  // namespace velmaras
