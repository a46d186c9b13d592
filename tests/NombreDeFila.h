// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>

// A name generator for TEST_P over rows that carry their own `Nombre`.
struct NombreDeFila {
  template <typename Fila>
  std::string operator()(const ::testing::TestParamInfo<Fila>& InfoAux) const {
    return InfoAux.param.Nombre;
  }
};
