// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Runs two commands by rounds, each as a fresh process, and writes on one line the median wall
// time of each in microseconds, the median peak resident set of each in KiB, and the median of
// the rounds' time ratios A/B with its quartiles:
//   velmaras_bench_procesos RONDAS ORDEN_A [ARG...] -- ORDEN_B [ARG...]
// prints "A_us B_us A_kib B_kib mediana q1 q3".  Each round runs both, in turns (AB, BA, ...),
// so that a drift of the machine weighs on both alike and each ratio pairs two neighbouring
// runs; one run of each comes first, untimed, to warm the caches.  Their standard output goes to
// /dev/null; a command that fails stops the measurement.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Medida {
  double Microsegundos;
  long Kib;
};

Medida Ejecutar(const std::vector<char*>& OrdenAux) {
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto inicio = std::chrono::steady_clock::now();
  pid_t hijo = 0;
  const int fallo = posix_spawnp(&hijo, OrdenAux[0], &acciones, nullptr, OrdenAux.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (fallo != 0) throw std::runtime_error(std::string("no se pudo ejecutar ") + OrdenAux[0]);
  int estado = 0;
  rusage uso{};
  if (wait4(hijo, &estado, 0, &uso) != hijo) throw std::runtime_error("wait4");
  const std::chrono::duration<double, std::micro> duracion =
      std::chrono::steady_clock::now() - inicio;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
    throw std::runtime_error(std::string(OrdenAux[0]) + " terminó con error");
  }
  return {duracion.count(), uso.ru_maxrss};
}

// The value at a fraction of the sorted values (nearest rank): 0.5 is the median.
template <typename T>
T Cuantil(std::vector<T> ValoresAux, double FraccionAux) {
  std::sort(ValoresAux.begin(), ValoresAux.end());
  const auto rango = static_cast<std::size_t>(FraccionAux * static_cast<double>(ValoresAux.size()));
  return ValoresAux[std::min(rango, ValoresAux.size() - 1)];
}

// argv's NULL-terminated slice for posix_spawnp.
std::vector<char*> Orden(std::span<char*> PalabrasAux) {
  std::vector<char*> orden(PalabrasAux.begin(), PalabrasAux.end());
  orden.push_back(nullptr);
  return orden;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> argumentos(argv, static_cast<std::size_t>(argc));
  const auto separador = std::find(argumentos.begin(), argumentos.end(), std::string("--"));
  const int rondas = argc > 1 ? std::atoi(argv[1]) : 0;
  if (rondas < 1 || separador == argumentos.end() || separador - argumentos.begin() < 3 ||
      separador + 1 == argumentos.end()) {
    std::fputs("uso: velmaras_bench_procesos RONDAS ORDEN_A... -- ORDEN_B...\n", stderr);
    return 2;
  }
  const std::array ordenes{Orden({argumentos.begin() + 2, separador}),
                           Orden({separador + 1, argumentos.end()})};
  try {
    for (const auto& orden : ordenes) (void)Ejecutar(orden);
    std::array<std::vector<double>, 2> tiempos;
    std::array<std::vector<long>, 2> memorias;
    std::vector<double> cocientes;
    for (int ronda = 0; ronda < rondas; ++ronda) {
      for (std::size_t paso = 0; paso < 2; ++paso) {
        const std::size_t cual = (paso + static_cast<std::size_t>(ronda)) % 2;
        const Medida medida = Ejecutar(ordenes[cual]);
        tiempos[cual].push_back(medida.Microsegundos);
        memorias[cual].push_back(medida.Kib);
      }
      cocientes.push_back(tiempos[0].back() / tiempos[1].back());
    }
    std::printf("%.0f %.0f %ld %ld %.4f %.4f %.4f\n", Cuantil(tiempos[0], 0.5),
                Cuantil(tiempos[1], 0.5), Cuantil(memorias[0], 0.5), Cuantil(memorias[1], 0.5),
                Cuantil(cocientes, 0.5), Cuantil(cocientes, 0.25), Cuantil(cocientes, 0.75));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmaras_bench_procesos: %s\n", error.what());
    return 1;
  }
  return 0;
}
