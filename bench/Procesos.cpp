// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Runs two commands in turn, each as a fresh process, and writes on one line the median wall
// time of each in microseconds and the median peak resident set of each in KiB:
//   velmaras_bench_procesos VECES ORDEN_A [ARG...] -- ORDEN_B [ARG...]
// prints "A_us B_us A_kib B_kib".  The order alternates (AB, BA, ...) so that a drift of the
// machine weighs on both alike; one run of each comes first, untimed, to warm the caches.
// Their standard output goes to /dev/null; a command that fails stops the measurement.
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

template <typename T>
T Mediana(std::vector<T> ValoresAux) {
  std::sort(ValoresAux.begin(), ValoresAux.end());
  return ValoresAux[ValoresAux.size() / 2];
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
  const int veces = argc > 1 ? std::atoi(argv[1]) : 0;
  if (veces < 1 || separador == argumentos.end() || separador - argumentos.begin() < 3 ||
      separador + 1 == argumentos.end()) {
    std::fputs("uso: velmaras_bench_procesos VECES ORDEN_A... -- ORDEN_B...\n", stderr);
    return 2;
  }
  const std::array ordenes{Orden({argumentos.begin() + 2, separador}),
                           Orden({separador + 1, argumentos.end()})};
  try {
    for (const auto& orden : ordenes) (void)Ejecutar(orden);
    std::array<std::vector<double>, 2> tiempos;
    std::array<std::vector<long>, 2> memorias;
    for (int vez = 0; vez < veces; ++vez) {
      for (std::size_t paso = 0; paso < 2; ++paso) {
        const std::size_t cual = (paso + static_cast<std::size_t>(vez)) % 2;
        const Medida medida = Ejecutar(ordenes[cual]);
        tiempos[cual].push_back(medida.Microsegundos);
        memorias[cual].push_back(medida.Kib);
      }
    }
    std::printf("%.0f %.0f %ld %ld\n", Mediana(tiempos[0]), Mediana(tiempos[1]),
                Mediana(memorias[0]), Mediana(memorias[1]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmaras_bench_procesos: %s\n", error.what());
    return 1;
  }
  return 0;
}
