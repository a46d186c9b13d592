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

void Conversion(benchmark::State& EstadoAux) {
  const clsVelmaras conversor;
  double valor = 100;
  for (auto _ : EstadoAux) {
    benchmark::DoNotOptimize(valor);
    ValorConvertido resultado = conversor.Conversion(valor, Centimetro, Metro);
    benchmark::DoNotOptimize(resultado);
  }
}
BENCHMARK(Conversion);

// The floor of the figure above is the bare rule, inlined. Its context is the same arithmetic in
// a function the caller cannot inline, as Conversion was before it moved into its header,
// returning a double and returning the optional that Conversion returns.
double ReglaDesnuda(double FactorAux, double ValorAux, double FactorConvAux) {
  return (FactorAux * ValorAux) / FactorConvAux;
}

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
BENCHMARK(Regla<ReglaDesnuda>)->Name("ConversionSuelo");
BENCHMARK(Regla<ReglaEnOpcional>)->Name("RetornoOpcional");
BENCHMARK(Regla<ReglaEnDouble>)->Name("RetornoDouble");

// Values of every size, none of which fails.
VectorAcotado<double> Entrada() {
  VectorAcotado<double> entrada(Inferior, Superior);
  for (std::int32_t i = Inferior; i <= Superior; ++i) entrada[i] = i * 0.37;
  return entrada;
}

template <typename Accion>
std::chrono::duration<double, std::micro> Cronometrar(Accion AccionAux) {
  const auto inicio = std::chrono::steady_clock::now();
  AccionAux();
  return std::chrono::steady_clock::now() - inicio;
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
