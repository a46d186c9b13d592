// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The temperatures have no factor: they convert by fixed offset formulas, one per pair of units.
namespace velmaras::temperatura {

inline constexpr std::int32_t Celsius = 74;
inline constexpr std::int32_t Fahrenheit = 75;
inline constexpr std::int32_t Kelvin = 76;
inline constexpr std::int32_t Rankine = 77;

// The value converted between two temperature units (Celsius..Rankine), evaluated in the order
// written with plain doubles; a unit to itself gives the value untouched.  Raises the
// ErrorVelmaras of an invalid operation or an overflow in the formula.
[[nodiscard]] double Convertir(double ValorAux, std::int32_t DeAux, std::int32_t AAux);

// The formula between two temperature units, with no test of any condition, for loops that test
// their results afterwards; a unit to itself gives the value back.
using Formula = double (*)(double);
[[nodiscard]] Formula FormulaDe(std::int32_t DeAux, std::int32_t AAux);

}  // namespace velmaras::temperatura
