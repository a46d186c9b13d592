// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The engine on arbitrary doubles (NaN, infinities, subnormals, -0) and codes (any int32), after
// arbitrary factor writes: every call returns or raises one of the four kinds, null means
// exactly "different types", and ConvertirVector agrees element by element with Conversion.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ErrorVelmaras;
using velmaras::TipoError;
using velmaras::ValorConvertido;
using velmaras::VectorAcotado;
using velmaras::VectorConvertido;

void Exigir(bool CondicionAux) {
  if (!CondicionAux) __builtin_trap();
}

// Codes near the catalogue's edges most of the time, any int32 otherwise.
std::int32_t Codigo(FuzzedDataProvider& DatosAux) {
  return DatosAux.ConsumeBool() ? DatosAux.ConsumeIntegralInRange<std::int32_t>(-2, 102)
                                : DatosAux.ConsumeIntegral<std::int32_t>();
}

double Doble(FuzzedDataProvider& DatosAux) {
  return std::bit_cast<double>(DatosAux.ConsumeIntegral<std::uint64_t>());
}

bool MismosBits(double UnoAux, double OtroAux) {
  return std::bit_cast<std::uint64_t>(UnoAux) == std::bit_cast<std::uint64_t>(OtroAux);
}

// Bit for bit, but for NaNs: when two NaNs meet in one operation, which one comes out is not
// fixed (the compiler may swap the operands of a product), so any NaN equals any other.
bool Iguales(const ValorConvertido& UnoAux, const ValorConvertido& OtroAux) {
  if (UnoAux.has_value() != OtroAux.has_value()) return false;
  if (!UnoAux || (std::isnan(*UnoAux) && std::isnan(*OtroAux))) return true;
  return MismosBits(*UnoAux, *OtroAux);
}

struct Resultado {
  ValorConvertido Valor;
  std::optional<TipoError> Error;
};

Resultado Convertir(const clsVelmaras& ConversorAux, double ValorAux, std::int32_t DeAux,
                    std::int32_t AAux) {
  try {
    return {ConversorAux.Conversion(ValorAux, DeAux, AAux), std::nullopt};
  } catch (const ErrorVelmaras& error) {
    return {std::nullopt, error.Tipo()};
  }
}

void EscribirFactor(clsVelmaras& ConversorAux, std::int32_t CodigoAux, double FactorAux) {
  const bool valido = CodigoAux >= 0 && CodigoAux <= 100;
  try {
    ConversorAux.Factor(CodigoAux, FactorAux);
    Exigir(valido);
    Exigir(MismosBits(ConversorAux.Factor(CodigoAux), FactorAux));
  } catch (const ErrorVelmaras& error) {
    Exigir(!valido && error.Tipo() == TipoError::IndiceFueraDeRango);
  }
}

void ProbarConversion(const clsVelmaras& ConversorAux, double ValorAux, std::int32_t DeAux,
                      std::int32_t AAux) {
  const Resultado r = Convertir(ConversorAux, ValorAux, DeAux, AAux);
  const bool mismoTipo = clsVelmaras::TipoUnidad(DeAux) == clsVelmaras::TipoUnidad(AAux);
  if (!mismoTipo) {
    Exigir(!r.Valor && !r.Error);
    return;
  }
  Exigir(r.Valor.has_value() != r.Error.has_value());
  const bool fueraDeTabla = DeAux < 0 || DeAux > 100 || AAux < 0 || AAux > 100;
  Exigir((r.Error == TipoError::IndiceFueraDeRango) == fueraDeTabla);
  if (clsVelmaras::TipoUnidad(DeAux) == 10 && DeAux == AAux) {
    Exigir(r.Valor && MismosBits(*r.Valor, ValorAux));  // a temperature to itself is untouched
  }
}

void ProbarVector(const clsVelmaras& ConversorAux, FuzzedDataProvider& DatosAux, std::int32_t DeAux,
                  std::int32_t AAux) {
  const std::int32_t inferior = DatosAux.ConsumeBool()
                                    ? DatosAux.ConsumeIntegralInRange<std::int32_t>(-32775, -32760)
                                    : DatosAux.ConsumeIntegralInRange<std::int32_t>(32755, 32770);
  const std::int32_t superior = inferior + DatosAux.ConsumeIntegralInRange<std::int32_t>(-1, 6);
  VectorAcotado<double> entrada(inferior, superior);
  for (double& valor : entrada) valor = Doble(DatosAux);
  const bool limitesValidos =
      inferior >= -32768 && superior <= 32767 && superior >= -32768 && inferior <= 32767;
  std::optional<TipoError> esperado;
  for (std::int32_t i = inferior; i <= superior && limitesValidos && !esperado; ++i) {
    esperado = Convertir(ConversorAux, entrada[i], DeAux, AAux).Error;
  }
  if (!limitesValidos) esperado = TipoError::Desbordamiento;
  try {
    const VectorConvertido salida = ConversorAux.ConvertirVector(entrada, DeAux, AAux);
    Exigir(!esperado && salida.Inferior() == inferior && salida.Superior() == superior);
    for (std::int32_t i = inferior; i <= superior; ++i) {
      Exigir(Iguales(salida[i], Convertir(ConversorAux, entrada[i], DeAux, AAux).Valor));
    }
  } catch (const ErrorVelmaras& error) {
    Exigir(esperado == error.Tipo());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  FuzzedDataProvider datos(DatosAux, TamanoAux);
  clsVelmaras conversor;
  const int escrituras = datos.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < escrituras; ++i) EscribirFactor(conversor, Codigo(datos), Doble(datos));

  conversor.Valor(Doble(datos));
  conversor.Unidad(Codigo(datos));
  conversor.UnidadConv(Codigo(datos));
  const std::uint64_t valor = std::bit_cast<std::uint64_t>(conversor.Valor());
  const std::int32_t de = conversor.Unidad();
  const std::int32_t a = conversor.UnidadConv();

  ProbarConversion(conversor, conversor.Valor(), de, a);
  ProbarVector(conversor, datos, de, a);
  // Neither call touches the state.
  Exigir(std::bit_cast<std::uint64_t>(conversor.Valor()) == valor && conversor.Unidad() == de &&
         conversor.UnidadConv() == a);
  return 0;
}
