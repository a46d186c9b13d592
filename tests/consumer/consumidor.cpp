// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Converts 100 cm to m through the installed library; exits 0 only when the result is 1.
#include <cstdint>
#include <cstdio>
#include <string>

#include "conversion/clsVelmaras.h"

namespace {

// The unit's code found by its symbol, as a caller of the library would find it.
std::int32_t CodigoDe(const std::u16string& SimboloAux) {
  for (std::int32_t codigo = 0; codigo <= 85; ++codigo) {
    if (velmaras::clsVelmaras::TextoUnidad(codigo) == SimboloAux) return codigo;
  }
  return -1;
}

}  // namespace

int main() {
  const velmaras::clsVelmaras conversor;
  const velmaras::ValorConvertido metros =
      conversor.Conversion(100, CodigoDe(u"cm"), CodigoDe(u"m"));
  if (!metros || *metros != 1.0) {
    std::fprintf(stderr, "100 cm -> %g m, se esperaba 1 m\n", metros ? *metros : -1.0);
    return 1;
  }
  std::puts("100 cm -> 1 m");
  return 0;
}
