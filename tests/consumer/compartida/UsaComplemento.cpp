// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Calls the shared library's functions; exits 0 only when both give what the core gives.
#include <cstdio>
#include <string>

#include "Complemento.h"

int main() {
  const std::string linea = LineaDelComplemento();
  const std::string error = ErrorDelComplemento();
  std::printf("%s\nConversion(5, 0, 86): %s\n", linea.c_str(), error.c_str());
  return linea == "100 \u00BAC -> 212 \u00BAF" && error == "DivisionPorCero" ? 0 : 1;
}
