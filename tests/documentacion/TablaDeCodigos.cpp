// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Writes docs/codigos.md, the table of unit and type codes, from the catalogue itself, on
// standard output.  velmaras.TablaDeCodigos checks that the committed file is what this writes.
#include <cstdio>
#include <string>

#include "catalogue/Catalogo.h"
#include "platform/Utf8.h"

namespace {

namespace catalogo = velmaras::catalogo;

void Escribir(const std::string& TextoAux) { std::fputs(TextoAux.c_str(), stdout); }

std::string Nombre(std::int32_t TipoAux) { return velmaras::EnUtf8(catalogo::NombreDe(TipoAux)); }

}  // namespace

int main() {
  Escribir(
      "# Unit and type codes\n\n"
      "The codes that `clsVelmaras` takes, as the catalogue (`catalogue/Catalogo.h`) numbers\n"
      "them. `velmaras::catalogo::CodigoDeUnidad(u\"cm\")` and\n"
      "`velmaras::catalogo::CodigoDeTipo(u\"Longitud\")` find them from the texts. This file is\n"
      "written by `build/tests/velmaras_tabla_de_codigos > docs/codigos.md`; `ctest` fails while\n"
      "it differs from the catalogue.\n\n"
      "## Types\n\n"
      "| Type code | Name | Unit codes |\n"
      "|---|---|---|\n");
  for (const catalogo::Tipo& tipo : catalogo::Tipos) {
    Escribir("| " + std::to_string(tipo.Codigo) + " | " + Nombre(tipo.Codigo) + " | " +
             std::to_string(tipo.PrimeraUnidad) + ".." + std::to_string(tipo.UltimaUnidad) +
             " |\n");
  }
  Escribir(
      "\n## Units\n\n"
      "| Unit code | Symbol | Name | Type code | Type |\n"
      "|---|---|---|---|---|\n");
  for (const catalogo::Unidad& unidad : catalogo::Unidades) {
    Escribir("| " + std::to_string(unidad.Codigo) + " | `" + velmaras::EnUtf8(unidad.Simbolo) +
             "` | " + velmaras::EnUtf8(unidad.NombreCompleto) + " | " +
             std::to_string(unidad.Tipo) + " | " + Nombre(unidad.Tipo) + " |\n");
  }
  return 0;
}
