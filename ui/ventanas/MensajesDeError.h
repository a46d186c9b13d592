// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "errors/ErrorVelmaras.h"

// The short Spanish texts that the main window shows for each kind of failure.
namespace velmaras::ui {

// In place of a converted value: "fuera de rango" for an overflow, and so on.
[[nodiscard]] QString MensajeDeConversion(TipoError TipoAux);

// For a value text that reads as a number the program cannot hold: "Valor fuera de rango".
[[nodiscard]] QString MensajeDeValor(TipoError TipoAux);

}  // namespace velmaras::ui
