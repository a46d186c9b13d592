// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Every kind of error through the installed headers, for a program that may be built with
// -ffast-math: its compiler may assume every double finite, the library must not.  Prints each
// check that fails and ends with 1 if any does.
#include <cstdint>
#include <cstdio>
#include <optional>

#include "conversion/clsVelmaras.h"
#include "errors/ErrorVelmaras.h"

namespace {

using velmaras::TipoError;

int fallos = 0;

template <typename Operacion>
void Exigir(const char* QueAux, TipoError EsperadoAux, Operacion OperacionAux) {
  try {
    OperacionAux();
    std::printf("%s: sin error\n", QueAux);
  } catch (const velmaras::ErrorVelmaras& error) {
    if (error.Tipo() == EsperadoAux) return;
    std::printf("%s: %s\n", QueAux, error.what());
  }
  ++fallos;
}

}  // namespace

int main() {
  const velmaras::clsVelmaras conversor;
  const auto convertir = [&](double ValorAux, std::int32_t DeAux, std::int32_t AAux) {
    return [=, &conversor] { (void)conversor.Conversion(ValorAux, DeAux, AAux); };
  };
  Exigir("Conversion(5, 0, 86)", TipoError::DivisionPorCero, convertir(5, 0, 86));
  Exigir("Conversion(0, 0, 86)", TipoError::OperacionInvalida, convertir(0, 0, 86));
  Exigir("Conversion(1e308, 7, 13)", TipoError::Desbordamiento, convertir(1e308, 7, 13));
  Exigir("Conversion(1.7e308, 74, 75)", TipoError::Desbordamiento, convertir(1.7e308, 74, 75));
  Exigir("Conversion(5, -1, 0)", TipoError::IndiceFueraDeRango, convertir(5, -1, 0));
  const velmaras::VectorAcotado<double> valores(0, {1.0, 1e308});
  Exigir("ConvertirVector({1, 1e308}, 7, 13)", TipoError::Desbordamiento,
         [&] { (void)conversor.ConvertirVector(valores, 7, 13); });
  Exigir("VectorAcotado(INT32_MAX, {1, 2})", TipoError::Desbordamiento, [] {
    (void)velmaras::VectorAcotado<double>(INT32_MAX, {1.0, 2.0});
  });

  const std::optional<double> metro = conversor.Conversion(100, 1, 0);
  if (metro != 1.0) {
    std::puts("Conversion(100, 1, 0) no da 1");
    ++fallos;
  }
  return fallos == 0 ? 0 : 1;
}
