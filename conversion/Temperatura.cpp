// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "conversion/Temperatura.h"

#include <array>
#include <cstddef>

#include "conversion/AritmeticaVigilada.h"

namespace velmaras::temperatura {
namespace {

using aritmetica::Rastreado;

constexpr double DesfaseKelvin = 273.15;  // K at 0 ºC
constexpr double GradosFPorGradoC = 1.8;
constexpr double DesfaseFahrenheit = 32;   // ºF at 0 ºC
constexpr double DesfaseRankine = 459.67;  // ºR at 0 ºF

// Written once, run on doubles and, to find the conditions, on Rastreado values.  Rows are the
// source unit, columns the target, both in code order ºC, ºF, K, ºR.
template <typename Numero>
constexpr std::array<std::array<Numero (*)(Numero), 4>, 4> Formulas{{
    {{
        [](Numero v) { return v; },
        [](Numero v) { return (v * GradosFPorGradoC) + DesfaseFahrenheit; },
        [](Numero v) { return v + DesfaseKelvin; },
        [](Numero v) { return ((v * GradosFPorGradoC) + DesfaseFahrenheit) + DesfaseRankine; },
    }},
    {{
        [](Numero v) { return (v - DesfaseFahrenheit) / GradosFPorGradoC; },
        [](Numero v) { return v; },
        [](Numero v) { return ((v - DesfaseFahrenheit) / GradosFPorGradoC) + DesfaseKelvin; },
        [](Numero v) { return v + DesfaseRankine; },
    }},
    {{
        [](Numero v) { return v - DesfaseKelvin; },
        [](Numero v) { return ((v - DesfaseKelvin) * GradosFPorGradoC) + DesfaseFahrenheit; },
        [](Numero v) { return v; },
        [](Numero v) {
          return (((v - DesfaseKelvin) * GradosFPorGradoC) + DesfaseFahrenheit) + DesfaseRankine;
        },
    }},
    {{
        [](Numero v) { return ((v - DesfaseRankine) - DesfaseFahrenheit) / GradosFPorGradoC; },
        [](Numero v) { return v - DesfaseRankine; },
        [](Numero v) {
          return (((v - DesfaseRankine) - DesfaseFahrenheit) / GradosFPorGradoC) + DesfaseKelvin;
        },
        [](Numero v) { return v; },
    }},
}};

template <typename Numero>
auto FormulaEntre(std::int32_t DeAux, std::int32_t AAux) {
  return Formulas<Numero>.at(static_cast<std::size_t>(DeAux - Celsius))
      .at(static_cast<std::size_t>(AAux - Celsius));
}

}  // namespace

double Convertir(double ValorAux, std::int32_t DeAux, std::int32_t AAux) {
  if (DeAux == AAux) return ValorAux;
  return aritmetica::SinBanderas(
      [DeAux, AAux](auto v) { return FormulaEntre<decltype(v)>(DeAux, AAux)(v); }, ValorAux);
}

Formula FormulaDe(std::int32_t DeAux, std::int32_t AAux) {
  return FormulaEntre<double>(DeAux, AAux);
}

}  // namespace velmaras::temperatura
