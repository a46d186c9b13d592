// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <cmath>

// Relative closeness for the few checks where a tolerance is right; exact results are compared
// with EXPECT_EQ.
inline ::testing::AssertionResult CercaRelativo(double Esperado, double Obtenido,
                                                double Tolerancia) {
  const double diferencia = std::fabs(Esperado - Obtenido);
  if (diferencia <= Tolerancia * std::fabs(Esperado)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "esperado " << Esperado << ", obtenido " << Obtenido << ", diferencia relativa "
         << diferencia / std::fabs(Esperado) << " > " << Tolerancia;
}
