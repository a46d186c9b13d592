// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The recomputation through the real window, offscreen: a type, two units and a value text as a
// user would set them; the result line must read what the test's own model of the engine gives.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ResultadoEsperado.h"
#include "ui/controles/SelectorQt.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::SelectorQt;

QApplication* Aplicacion = nullptr;
velmaras::ui::frmVelmaras* Ventana = nullptr;

// Static destructors would run after Qt's own exit handlers; this one runs before them.
void Cerrar() {
  delete Ventana;
  delete Aplicacion;
}

void Exigir(bool CondicionAux) {
  if (!CondicionAux) __builtin_trap();
}

SelectorQt& Lista(const char* NombreAux) { return *Ventana->findChild<SelectorQt*>(NombreAux); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgcAux, char*** ArgvAux) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("LC_ALL", "C", 1);  // the locale of the expectation's model, read when the window loads
  Aplicacion = new QApplication(*ArgcAux, *ArgvAux);
  Ventana = new velmaras::ui::frmVelmaras;
  Ventana->show();
  std::atexit(Cerrar);
  return 0;
}

// Three bytes choose the type and the two units; the rest is the value text, in UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  if (TamanoAux < 3) return 0;
  SelectorQt& tipos = Lista("cboTipos");
  SelectorQt& origen = Lista("cboVelmaras(0)");
  SelectorQt& destino = Lista("cboVelmaras(1)");
  tipos.Seleccionar(DatosAux[0] % tipos.count());
  origen.Seleccionar(DatosAux[1] % origen.count());
  destino.Seleccionar(DatosAux[2] % destino.count());
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(DatosAux) + 3,
                                          static_cast<qsizetype>(TamanoAux - 3));
  Ventana->findChild<QLineEdit*>("Text1")->setText(texto);
  const QString mostrado = Ventana->findChild<QLabel*>("Label1")->text();
  Exigir(mostrado == ResultadoEsperado(Ventana->findChild<QLineEdit*>("Text1")->text(),
                                       origen.Etiqueta(origen.IndiceSeleccionado()),
                                       destino.Etiqueta(destino.IndiceSeleccionado())));
  return 0;
}
