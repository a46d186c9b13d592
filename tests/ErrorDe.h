// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <ostream>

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

namespace velmaras {

// A failed check names the kind rather than its bytes; GoogleTest looks for it beside the enum.
inline void PrintTo(TipoError TipoAux, std::ostream* SalidaAux) {
  switch (TipoAux) {
    case TipoError::IndiceFueraDeRango:
      *SalidaAux << "IndiceFueraDeRango";
      return;
    case TipoError::Desbordamiento:
      *SalidaAux << "Desbordamiento";
      return;
    case TipoError::DivisionPorCero:
      *SalidaAux << "DivisionPorCero";
      return;
    case TipoError::OperacionInvalida:
      *SalidaAux << "OperacionInvalida";
      return;
  }
  *SalidaAux << "TipoError " << static_cast<int>(TipoAux);
}

}  // namespace velmaras
