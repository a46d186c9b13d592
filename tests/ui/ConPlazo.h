// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <utility>

// Runs TrabajoAux on a thread of its own and waits for it a second at most.  A call that never
// returns ends the test program, naming the call, where it would otherwise hang it: the thread
// still running could not be stopped, and the rest of the suite would share its objects.
template <typename Trabajo>
auto ConPlazo(const std::string& QueAux, Trabajo TrabajoAux) {
  auto futuro = std::async(std::launch::async, std::move(TrabajoAux));
  if (futuro.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
    std::fprintf(stderr, "Sin respuesta en un segundo: %s\n", QueAux.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  return futuro.get();
}
