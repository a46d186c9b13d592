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
