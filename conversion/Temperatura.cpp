#include "conversion/Temperatura.h"

#include <array>
#include <cstddef>

#include "conversion/AritmeticaVigilada.h"

namespace velmaras::temperatura {
namespace {

constexpr double DesfaseKelvin = 273.15;  // K at 0 ºC
constexpr double GradosFPorGradoC = 1.8;
constexpr double DesfaseFahrenheit = 32;   // ºF at 0 ºC
constexpr double DesfaseRankine = 459.67;  // ºR at 0 ºF

using Formula = double (*)(double);

// Rows are the source unit, columns the target, both in code order ºC, ºF, K, ºR.  The diagonal
// is never evaluated.
constexpr std::array<std::array<Formula, 4>, 4> Formulas{{
    {{
        [](double v) { return v; },
        [](double v) { return (v * GradosFPorGradoC) + DesfaseFahrenheit; },
        [](double v) { return v + DesfaseKelvin; },
        [](double v) { return ((v * GradosFPorGradoC) + DesfaseFahrenheit) + DesfaseRankine; },
    }},
    {{
        [](double v) { return (v - DesfaseFahrenheit) / GradosFPorGradoC; },
        [](double v) { return v; },
        [](double v) { return ((v - DesfaseFahrenheit) / GradosFPorGradoC) + DesfaseKelvin; },
        [](double v) { return v + DesfaseRankine; },
    }},
    {{
        [](double v) { return v - DesfaseKelvin; },
        [](double v) { return ((v - DesfaseKelvin) * GradosFPorGradoC) + DesfaseFahrenheit; },
        [](double v) { return v; },
        [](double v) {
          return (((v - DesfaseKelvin) * GradosFPorGradoC) + DesfaseFahrenheit) + DesfaseRankine;
        },
    }},
    {{
        [](double v) { return ((v - DesfaseRankine) - DesfaseFahrenheit) / GradosFPorGradoC; },
        [](double v) { return v - DesfaseRankine; },
        [](double v) {
          return (((v - DesfaseRankine) - DesfaseFahrenheit) / GradosFPorGradoC) + DesfaseKelvin;
        },
        [](double v) { return v; },
    }},
}};

}  // namespace

double Convertir(double ValorAux, std::int32_t DeAux, std::int32_t AAux) {
  if (DeAux == AAux) return ValorAux;
  const auto fila = static_cast<std::size_t>(DeAux - Celsius);
  const auto columna = static_cast<std::size_t>(AAux - Celsius);
  return aritmetica::Vigilada(Formulas.at(fila).at(columna), ValorAux);
}

}  // namespace velmaras::temperatura
