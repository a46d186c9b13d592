// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The engine on arbitrary doubles (NaN, infinities, subnormals, -0) and codes (any int32), held
// against an oracle written apart from it: the types and factors of the tests' copy of the
// catalogue, (f * v) / g and the temperature formulas evaluated with plain doubles, and the error
// kind read from the floating-point status flags, which the engine never reads.  Without factor
// writes the factors are the window's, and every value agrees bit for bit with the tests' model
// of the engine too; with writes, the oracle follows them.  ConvertirVector agrees element by
// element with the oracle.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "CatalogoDeReferencia.h"
#include "ModeloDelMotor.h"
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

bool Iguales(const Resultado& UnoAux, const Resultado& OtroAux) {
  return UnoAux.Error == OtroAux.Error && Iguales(UnoAux.Valor, OtroAux.Valor);
}

Resultado Convertir(const clsVelmaras& ConversorAux, double ValorAux, std::int32_t DeAux,
                    std::int32_t AAux) {
  try {
    return {ConversorAux.Conversion(ValorAux, DeAux, AAux), std::nullopt};
  } catch (const ErrorVelmaras& error) {
    return {std::nullopt, error.Tipo()};
  }
}

// The oracle's own copy of the factor table, written alongside the engine's.
using Factores = std::array<double, 101>;

std::int32_t Tipo(std::int32_t CodigoAux) {
  if (CodigoAux < 0 || CodigoAux > 85) return 0;
  return CatalogoDeReferencia[static_cast<std::size_t>(CodigoAux)].Tipo;
}

// Keeps the compiler from moving the arithmetic across the clearing or the test of the flags.
void Barrera(double& ValorAux) { asm volatile("" : "+m"(ValorAux)::"memory"); }

// The formula's result, or the kind of the first flag among invalid, division by zero and
// overflow that its evaluation raised.
template <typename Formula>
Resultado Vigilado(Formula FormulaAux, double FactorAux, double ValorAux, double FactorConvAux) {
  std::feclearexcept(FE_ALL_EXCEPT);
  Barrera(FactorAux);
  Barrera(ValorAux);
  Barrera(FactorConvAux);
  double resultado = FormulaAux(FactorAux, ValorAux, FactorConvAux);
  Barrera(resultado);
  const int banderas = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (banderas & FE_INVALID) return {std::nullopt, TipoError::OperacionInvalida};
  if (banderas & FE_DIVBYZERO) return {std::nullopt, TipoError::DivisionPorCero};
  if (banderas & FE_OVERFLOW) return {std::nullopt, TipoError::Desbordamiento};
  return {resultado, std::nullopt};
}

Resultado Esperado(const Factores& FactoresAux, double ValorAux, std::int32_t DeAux,
                   std::int32_t AAux) {
  if (Tipo(DeAux) != Tipo(AAux)) return {};
  if (Tipo(DeAux) == 10) {
    if (DeAux == AAux) return {ValorAux, std::nullopt};  // no arithmetic: a signalling NaN too
    return Vigilado([DeAux, AAux](double, double v,
                                  double) { return ModeloDelMotor::Temperatura(v, DeAux, AAux); },
                    0, ValorAux, 0);
  }
  if (DeAux < 0 || DeAux > 100 || AAux < 0 || AAux > 100) {
    return {std::nullopt, TipoError::IndiceFueraDeRango};
  }
  return Vigilado([](double f, double v, double g) { return (f * v) / g; },
                  FactoresAux[static_cast<std::size_t>(DeAux)], ValorAux,
                  FactoresAux[static_cast<std::size_t>(AAux)]);
}

void EscribirFactor(clsVelmaras& ConversorAux, Factores& FactoresAux, std::int32_t CodigoAux,
                    double FactorAux) {
  const bool valido = CodigoAux >= 0 && CodigoAux <= 100;
  try {
    ConversorAux.Factor(CodigoAux, FactorAux);
    Exigir(valido);
    Exigir(MismosBits(ConversorAux.Factor(CodigoAux), FactorAux));
    FactoresAux[static_cast<std::size_t>(CodigoAux)] = FactorAux;
  } catch (const ErrorVelmaras& error) {
    Exigir(!valido && error.Tipo() == TipoError::IndiceFueraDeRango);
  }
}

void ProbarConversion(const clsVelmaras& ConversorAux, const Factores& FactoresAux,
                      bool ConFactoresDeLaVentanaAux, double ValorAux, std::int32_t DeAux,
                      std::int32_t AAux) {
  const Resultado r = Convertir(ConversorAux, ValorAux, DeAux, AAux);
  Exigir(Iguales(r, Esperado(FactoresAux, ValorAux, DeAux, AAux)));
  if (Tipo(DeAux) == 10 && DeAux == AAux) {
    Exigir(r.Valor && MismosBits(*r.Valor, ValorAux));  // a temperature to itself is untouched
  }
  const bool enCatalogo = DeAux >= 0 && DeAux <= 85 && AAux >= 0 && AAux <= 85;
  if (ConFactoresDeLaVentanaAux && enCatalogo) {
    const ModeloDelMotor::Convertido modelo = ModeloDelMotor::Convertir(ValorAux, DeAux, AAux);
    Exigir(modelo.MismoTipo == (r.Valor || r.Error));
    if (!modelo.MismoTipo) return;
    // The model knows no error kinds: a result that is not finite stands for any of them.
    if (modelo.Valor) Exigir(r.Valor && MismosBits(*r.Valor, *modelo.Valor));
    if (!modelo.Valor) Exigir(r.Error || !std::isfinite(*r.Valor));
  }
}

void ProbarVector(const clsVelmaras& ConversorAux, const Factores& FactoresAux,
                  FuzzedDataProvider& DatosAux, std::int32_t DeAux, std::int32_t AAux) {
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
    esperado = Esperado(FactoresAux, entrada[i], DeAux, AAux).Error;
  }
  if (!limitesValidos) esperado = TipoError::Desbordamiento;
  try {
    const VectorConvertido salida = ConversorAux.ConvertirVector(entrada, DeAux, AAux);
    Exigir(!esperado && salida.Inferior() == inferior && salida.Superior() == superior);
    for (std::int32_t i = inferior; i <= superior; ++i) {
      Exigir(Iguales(salida[i], Esperado(FactoresAux, entrada[i], DeAux, AAux).Valor));
    }
  } catch (const ErrorVelmaras& error) {
    Exigir(esperado == error.Tipo());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  FuzzedDataProvider datos(DatosAux, TamanoAux);
  clsVelmaras conversor;
  Factores factores{};
  for (const UnidadDeReferencia& unidad : CatalogoDeReferencia) {
    factores[static_cast<std::size_t>(unidad.Codigo)] = unidad.Factor;
  }
  const int escrituras = datos.ConsumeIntegralInRange(0, 3);
  if (escrituras == 0) {
    // The exchange rates that the window sets at start-up, as the model has them.
    for (const std::int32_t moneda : {84, 85}) {
      EscribirFactor(conversor, factores, moneda, ModeloDelMotor::FactorDe(moneda));
    }
  }
  for (int i = 0; i < escrituras; ++i) {
    EscribirFactor(conversor, factores, Codigo(datos), Doble(datos));
  }

  conversor.Valor(Doble(datos));
  conversor.Unidad(Codigo(datos));
  conversor.UnidadConv(Codigo(datos));
  const std::uint64_t valor = std::bit_cast<std::uint64_t>(conversor.Valor());
  const std::int32_t de = conversor.Unidad();
  const std::int32_t a = conversor.UnidadConv();

  ProbarConversion(conversor, factores, escrituras == 0, conversor.Valor(), de, a);
  ProbarVector(conversor, factores, datos, de, a);
  // Neither call touches the state.
  Exigir(std::bit_cast<std::uint64_t>(conversor.Valor()) == valor && conversor.Unidad() == de &&
         conversor.UnidadConv() == a);
  return 0;
}
