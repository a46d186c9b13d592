// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// A program of another project that uses the core library: finds two units by their symbols,
// converts 100 ºC to ºF, prints the result line in UTF-8 and shows how an error arrives.  Exits 0
// only when the line is "100 ºC -> 212 ºF" and the error is a division by zero.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"
#include "errors/ErrorVelmaras.h"
#include "platform/Utf8.h"

int main() {
  namespace catalogo = velmaras::catalogo;
  const std::optional<std::int32_t> celsius = catalogo::CodigoDeUnidad(u"\u00BAC");
  const std::optional<std::int32_t> fahrenheit = catalogo::CodigoDeUnidad(u"\u00BAF");
  if (!celsius || !fahrenheit) return 1;

  velmaras::clsVelmaras conversor;
  conversor.Valor(100);
  conversor.Unidad(*celsius);
  conversor.UnidadConv(*fahrenheit);
  // The numbers come in the user's locale (LC_ALL, then LC_NUMERIC, then LANG): 212,5 in es_CO
  // where C writes 212.5.
  const std::string linea =
      velmaras::EnUtf8(conversor.TextoValor() + u" -> " + conversor.TextoValorConv());
  std::puts(linea.c_str());

  // Unit 86 has no factor until one is written: converting into it divides by zero.
  bool divisionPorCero = false;
  try {
    (void)conversor.Conversion(5, 0, 86);
  } catch (const velmaras::ErrorVelmaras& error) {
    std::printf("Conversion(5, 0, 86): %s\n", error.what());
    divisionPorCero = error.Tipo() == velmaras::TipoError::DivisionPorCero;
  }
  return linea == "100 \u00BAC -> 212 \u00BAF" && divisionPorCero ? 0 : 1;
}
