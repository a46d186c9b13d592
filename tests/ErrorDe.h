// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "errors/ErrorVelmaras.h"

// The kind of ErrorVelmaras that the call raises; nothing when it returns.
template <typename Operacion>
std::optional<velmaras::TipoError> ErrorDe(Operacion OperacionAux) {
  try {
    static_cast<void>(OperacionAux());
  } catch (const velmaras::ErrorVelmaras& ErrorAux) {
    return ErrorAux.Tipo();
  }
  return std::nullopt;
}
