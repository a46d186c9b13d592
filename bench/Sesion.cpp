// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// A long session on the real main window, for its peak memory: "velmaras_bench_sesion ACCIONES"
// makes that many random actions of the stress test's session, and one in ten more opens and
// closes the credits, so that what each showing leaves behind adds up.  scripts/bench sets the
// peak after 10,000 actions beside the peak after 1,000.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "SesionAleatoria.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  const int acciones = argc == 2 ? std::atoi(argv[1]) : 0;
  if (acciones < 1) {
    std::fputs("uso: velmaras_bench_sesion ACCIONES\n", stderr);
    return 2;
  }
  SesionAleatoria sesion(1);
  for (int accion = 1; accion <= acciones; ++accion) {
    sesion.UnaAccion();
    if (accion % 10 == 0) sesion.AbrirYCerrarCreditos();
    if (sesion.CreditosSinCerrar() > 0) {
      std::fputs("velmaras_bench_sesion: la ventana de créditos no se cerró\n", stderr);
      return 1;
    }
  }
  return 0;
}
