// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A name generator for TEST_P over rows that carry their own `Nombre`.
struct NombreDeFila {
  template <typename Fila>
  std::string operator()(const ::testing::TestParamInfo<Fila>& InfoAux) const {
    return InfoAux.param.Nombre;
  }
};

// A failing row prints its name rather than its bytes.  GoogleTest finds PrintTo by
// argument-dependent lookup, in the row's own namespace: this one serves the rows declared at
// global scope, and the using-declaration below those of a file's unnamed namespace.  Rows in a
// namespace of their own take it with `using ::PrintTo;` there.
template <typename Fila>
requires requires(const Fila& FilaAux, std::ostream& SalidaAux) { SalidaAux << FilaAux.Nombre; }
void PrintTo(const Fila& FilaAux, std::ostream* SalidaAux) { *SalidaAux << FilaAux.Nombre; }

namespace {
using ::PrintTo;
}  // namespace
