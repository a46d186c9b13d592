// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The engine's two figures, each beside its floor: the bare arithmetic on the same values.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ValorConvertido;
using velmaras::VectorAcotado;
using velmaras::VectorConvertido;

constexpr std::int32_t Centimetro = 1;
constexpr std::int32_t Metro = 0;
constexpr std::int32_t Inferior = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t Superior = std::numeric_limits<std::int16_t>::max();  // 65,536 values

// The context of the figure below: the bare rule in a function the caller cannot inline, as
// Conversion was before it moved into its header, returning a double and returning the optional
// that Conversion returns, one call at a time.
[[gnu::noinline]] double ReglaEnDouble(double FactorAux, double ValorAux, double FactorConvAux) {
  return (FactorAux * ValorAux) / FactorConvAux;
}

[[gnu::noinline]] ValorConvertido ReglaEnOpcional(double FactorAux, double ValorAux,
                                                  double FactorConvAux) {
  return (FactorAux * ValorAux) / FactorConvAux;
}

template <auto ReglaAux>
void Regla(benchmark::State& EstadoAux) {
  const clsVelmaras conversor;
  const double fa = conversor.Factor(Centimetro);
  const double fb = conversor.Factor(Metro);
  double valor = 100;
  for (auto _ : EstadoAux) {
    benchmark::DoNotOptimize(valor);
    auto resultado = ReglaAux(fa, valor, fb);
    benchmark::DoNotOptimize(resultado);
  }
}
BENCHMARK(Regla<ReglaEnOpcional>)->Name("RetornoOpcional");
BENCHMARK(Regla<ReglaEnDouble>)->Name("RetornoDouble");

template <typename Accion>
std::chrono::duration<double, std::micro> Cronometrar(Accion AccionAux) {
  const auto inicio = std::chrono::steady_clock::now();
  AccionAux();
  return std::chrono::steady_clock::now() - inicio;
}

// The floor's loop as one conversion at a time runs: scalar.  Vectorised, two divisions would
// share one instruction, which no call converting one value can do.  Both loops take plain
// pointers, which the call in the first cannot change, so that neither reloads its bounds.
#if defined(__clang__)
#define VELMARAS_ESCALAR
#else
#define VELMARAS_ESCALAR gnu::optimize("no-tree-vectorize"),
#endif
[[VELMARAS_ESCALAR gnu::noinline]] void ReglaUnoAUno(const double* ValoresAux, double* DestinoAux,
                                                    std::size_t CuantosAux, double FactorAux,
                                                    double FactorConvAux) {
#if defined(__clang__)
#pragma clang loop vectorize(disable) interleave(disable)
#endif
  for (std::size_t i = 0; i < CuantosAux; ++i) {
    DestinoAux[i] = (FactorAux * ValoresAux[i]) / FactorConvAux;
  }
}

[[gnu::noinline]] void ReglaLlamadaUnoAUno(const double* ValoresAux, double* DestinoAux,
                                           std::size_t CuantosAux, double FactorAux,
                                           double FactorConvAux) {
  for (std::size_t i = 0; i < CuantosAux; ++i) {
    DestinoAux[i] = ReglaEnDouble(FactorAux, ValoresAux[i], FactorConvAux);
  }
}

[[gnu::noinline]] void ConversionUnoAUno(const clsVelmaras& ConversorAux, const double* ValoresAux,
                                         double* DestinoAux, std::size_t CuantosAux) {
  for (std::size_t i = 0; i < CuantosAux; ++i) {
    DestinoAux[i] = *ConversorAux.Conversion(ValoresAux[i], Centimetro, Metro);
  }
}

// 2,048 values, cm to m, each converted on its own into an array, so that the conversions are
// independent of one another and bound by the divider's throughput, as the floor's are; the
// results are read once a pass.  Nuestro: Conversion.  Suelo: (fa * v) / fb on the same values.
// Contexto: the same rule in a function the caller cannot inline, the call that Conversion makes
// to its arithmetic, which is built with the library's floating-point options.  The three in one
// loop by turns, in rotating order, 16 passes a turn; the counters are nanoseconds per
// conversion.
void Conversion(benchmark::State& EstadoAux) {
  constexpr int Pasadas = 16;
  const clsVelmaras conversor;
  const double fa = conversor.Factor(Centimetro);
  const double fb = conversor.Factor(Metro);
  std::vector<double> valores(2048);
  for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = static_cast<double>(i) * 0.37 + 1;
  std::array<std::vector<double>, 3> destinos{valores, valores, valores};
  const std::array<std::function<void()>, 3> acciones{
      [&] { ConversionUnoAUno(conversor, valores.data(), destinos[0].data(), valores.size()); },
      [&] { ReglaUnoAUno(valores.data(), destinos[1].data(), valores.size(), fa, fb); },
      [&] { ReglaLlamadaUnoAUno(valores.data(), destinos[2].data(), valores.size(), fa, fb); }};
  std::array<std::chrono::duration<double, std::micro>, 3> tiempos{};
  std::size_t vuelta = 0;
  for (auto _ : EstadoAux) {
    for (std::size_t paso = 0; paso < acciones.size(); ++paso) {
      const std::size_t cual = (paso + vuelta) % acciones.size();
      tiempos[cual] += Cronometrar([&] {
        for (int pasada = 0; pasada < Pasadas; ++pasada) acciones[cual]();
      });
    }
    ++vuelta;
  }
  if (destinos[0] != destinos[1] || destinos[2] != destinos[1]) {
    EstadoAux.SkipWithError("otros resultados");
  }
  const auto conversiones = static_cast<double>(EstadoAux.iterations()) * Pasadas *
                            static_cast<double>(valores.size()) / 1000.0;
  EstadoAux.counters["Nuestro"] = tiempos[0].count() / conversiones;
  EstadoAux.counters["Suelo"] = tiempos[1].count() / conversiones;
  EstadoAux.counters["Contexto"] = tiempos[2].count() / conversiones;
}
BENCHMARK(Conversion)->Unit(benchmark::kMicrosecond);

// Values of every size, none of which fails.
VectorAcotado<double> Entrada() {
  VectorAcotado<double> entrada(Inferior, Superior);
  for (std::int32_t i = Inferior; i <= Superior; ++i) entrada[i] = i * 0.37;
  return entrada;
}

// The three in one loop, by turns and in rotating order, so that the machine's load at any
// moment weighs on all alike; the counters are microseconds per call.  Nuestro: ConvertirVector,
// its result freed included.  Suelo: the plain loop into a preallocated array.  Contexto: the
// allocation alone of as many doubles as the result holds, left unwritten, and its freeing.
void ConvertirVector(benchmark::State& EstadoAux) {
  const clsVelmaras conversor;
  const double fa = conversor.Factor(Centimetro);
  const double fb = conversor.Factor(Metro);
  const VectorAcotado<double> entrada = Entrada();
  std::vector<double> salidaSuelo(entrada.Tamano());
  const std::array<std::function<void()>, 3> acciones{
      [&] {
        VectorConvertido salida = conversor.ConvertirVector(entrada, Centimetro, Metro);
        benchmark::DoNotOptimize(salida);
      },
      [&] {
        benchmark::DoNotOptimize(salidaSuelo.data());
        double* destino = salidaSuelo.data();
        for (const double valor : entrada) *destino++ = (fa * valor) / fb;
        benchmark::ClobberMemory();
      },
      [&] {
        auto salida = std::make_unique_for_overwrite<double[]>(entrada.Tamano());
        benchmark::DoNotOptimize(salida.get());
      }};
  std::array<std::chrono::duration<double, std::micro>, 3> tiempos{};
  std::size_t vuelta = 0;
  for (auto _ : EstadoAux) {
    for (std::size_t paso = 0; paso < acciones.size(); ++paso) {
      const std::size_t cual = (paso + vuelta) % acciones.size();
      tiempos[cual] += Cronometrar(acciones[cual]);
    }
    ++vuelta;
  }
  const auto vueltas = static_cast<double>(EstadoAux.iterations());
  EstadoAux.counters["Nuestro"] = tiempos[0].count() / vueltas;
  EstadoAux.counters["Suelo"] = tiempos[1].count() / vueltas;
  EstadoAux.counters["Contexto"] = tiempos[2].count() / vueltas;
}
BENCHMARK(ConvertirVector)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
