// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "conversion/clsVelmaras.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "catalogue/Catalogo.h"
#include "conversion/AritmeticaVigilada.h"
#include "conversion/Temperatura.h"
#include "platform/ServiciosNumericos.h"

namespace velmaras {
namespace {

bool CabeEn16Bits(std::int32_t Aux) {
  return Aux >= std::numeric_limits<std::int16_t>::min() &&
         Aux <= std::numeric_limits<std::int16_t>::max();
}

// The fills count with 16-bit integers, which the catalogue's codes keep far from overflowing.
static_assert(catalogo::Unidades.size() < std::numeric_limits<std::int16_t>::max());

// The range of a type code; 13 to 20 name no type and read as the single unit code 0.
catalogo::Tipo RangoDe(std::int32_t TipoAux) {
  if (TipoAux < static_cast<std::int32_t>(catalogo::Tipos.size())) {
    return catalogo::Tipos[static_cast<std::size_t>(TipoAux)];
  }
  return {TipoAux, {}, 0, 0};
}

// Bit 63 of the sum is set exactly when the exponent is all ones, an infinity or a NaN: integer
// operations, which the compiler vectorises where it leaves a test of each double in a scalar
// loop.
std::uint64_t MarcaDeNoFinito(double ValorAux) {
  constexpr std::uint64_t Exponente = 0x7FF0'0000'0000'0000;
  constexpr std::uint64_t UnoEnElExponente = std::uint64_t{1} << 52;
  return (std::bit_cast<std::uint64_t>(ValorAux) & Exponente) + UnoEnElExponente;
}

// Plain loops into plain doubles; each tells whether every result is finite.  Every condition
// leaves its result infinite or NaN, so a loop whose results are all finite has none to raise.
bool PorFactores(const double* ValoresAux, double* DestinoAux, std::size_t CuantosAux,
                 double FactorAux, double FactorConvAux) {
  std::uint64_t marcas = 0;
  for (std::size_t i = 0; i < CuantosAux; ++i) {
    DestinoAux[i] = aritmetica::ReglaDeFactores(FactorAux, ValoresAux[i], FactorConvAux);
    marcas |= MarcaDeNoFinito(DestinoAux[i]);
  }
  return (marcas >> 63) == 0;
}

bool PorFormula(const double* ValoresAux, double* DestinoAux, std::size_t CuantosAux,
                temperatura::Formula FormulaAux) {
  std::uint64_t marcas = 0;
  for (std::size_t i = 0; i < CuantosAux; ++i) {
    DestinoAux[i] = FormulaAux(ValoresAux[i]);
    marcas |= MarcaDeNoFinito(DestinoAux[i]);
  }
  return (marcas >> 63) == 0;
}

}  // namespace

clsVelmaras::clsVelmaras() {
  for (const catalogo::Unidad& unidad : catalogo::Unidades) {
    Factores[static_cast<std::size_t>(unidad.Codigo)] = unidad.Factor;
  }
}

void clsVelmaras::LanzarCodigoFueraDeRango() {
  throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Código de unidad fuera de rango");
}

void clsVelmaras::Factor(std::int32_t Aux, double NewFactor) {
  (void)Factor(Aux);  // the same range check as the read, before anything is stored
  Factores[static_cast<std::size_t>(Aux)] = NewFactor;
}

std::u16string clsVelmaras::TextoValor(std::u16string_view Formato) const {
  return TextoConSimbolo(Valor_, Formato, Unidad_);
}

// The header tells a temperature by the catalogue's codes of the type; the formulas know them by
// their names.
static_assert(catalogo::Tipos[catalogo::TipoTemperatura].PrimeraUnidad == temperatura::Celsius &&
              catalogo::Tipos[catalogo::TipoTemperatura].UltimaUnidad == temperatura::Rankine);

double clsVelmaras::ConversionDeTemperatura(double ValorAux, std::int32_t UnidadAux,
                                            std::int32_t UnidadConvAux) {
  return temperatura::Convertir(ValorAux, UnidadAux, UnidadConvAux);
}

double clsVelmaras::ConversionPorFactores(double FactorAux, double ValorAux, double FactorConvAux) {
  return aritmetica::SinBanderas(aritmetica::ReglaDeFactores, FactorAux, ValorAux, FactorConvAux);
}

ValorConvertido clsVelmaras::ValorConv() const { return Conversion(Valor_, Unidad_, UnidadConv_); }

std::u16string clsVelmaras::TextoValorConv(std::u16string_view Formato) const {
  const ValorConvertido convertido = ValorConv();
  if (!convertido) return {};
  return TextoConSimbolo(*convertido, Formato, UnidadConv_);
}

VectorConvertido clsVelmaras::ConvertirVector(const VectorAcotado<double>& Vector,
                                              std::int32_t UnidadAux,
                                              std::int32_t UnidadConvAux) const {
  if (!CabeEn16Bits(Vector.Superior()) || !CabeEn16Bits(Vector.Inferior())) {
    throw ErrorVelmaras(TipoError::Desbordamiento, "Límite del vector fuera de 16 bits");
  }
  const std::int32_t tipo = catalogo::TipoDe(UnidadAux);
  if (tipo != catalogo::TipoDe(UnidadConvAux)) {
    return VectorConvertido::Nulos(Vector.Inferior(), Vector.Superior());
  }
  VectorConvertido resultado(Vector.Inferior(), Vector.Superior());
  if (Vector.Vacio()) return resultado;
  const double* const valores = &*Vector.begin();
  double* const convertidos = resultado.Valores_.data();
  const std::size_t cuantos = Vector.Tamano();
  bool finitos = true;
  if (tipo == catalogo::TipoTemperatura) {
    const temperatura::Formula formula = temperatura::FormulaDe(UnidadAux, UnidadConvAux);
    finitos = PorFormula(valores, convertidos, cuantos, formula);
  } else {
    const double factor = Factor(UnidadAux);  // the source's range error first
    const double factorConv = Factor(UnidadConvAux);
    finitos = PorFactores(valores, convertidos, cuantos, factor, factorConv);
  }
  if (!finitos) {
    // Element by element: the first one that fails raises its error, and an infinite or NaN
    // value that raises none is kept.
    for (std::size_t i = 0; i < cuantos; ++i) {
      convertidos[i] = *Conversion(valores[i], UnidadAux, UnidadConvAux);
    }
  }
  return resultado;
}

void clsVelmaras::llenarComboBoxVelmaras(Selector& ComboAux, std::int32_t TipoUnidadAux) const {
  ComboAux.Vaciar();
  if (TipoUnidadAux < 0 || TipoUnidadAux >= static_cast<std::int32_t>(TamanoTipos)) {
    throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Código de tipo fuera de rango");
  }
  const catalogo::Tipo rango = RangoDe(TipoUnidadAux);
  for (std::int16_t unidad = rango.PrimeraUnidad; unidad <= rango.UltimaUnidad; ++unidad) {
    ComboAux.Agregar(catalogo::SimboloDe(unidad));
    ComboAux.FijarEtiqueta(unidad - rango.PrimeraUnidad, unidad);
  }
  ComboAux.Seleccionar(0);
}

void clsVelmaras::llenarComboBoxTipos(Selector& ComboAux) {
  ComboAux.Vaciar();
  for (std::int16_t tipo = 0; tipo < static_cast<std::int16_t>(catalogo::Tipos.size()); ++tipo) {
    ComboAux.Agregar(catalogo::NombreDe(tipo));
    ComboAux.FijarEtiqueta(tipo, tipo);
  }
  ComboAux.Seleccionar(0);
}

std::u16string clsVelmaras::TextoTipoUnidad(std::int32_t TipoUnidadAux) {
  return std::u16string(catalogo::NombreDe(TipoUnidadAux));
}

std::u16string clsVelmaras::TextoUnidad(std::int32_t UnidadAux) {
  return std::u16string(catalogo::SimboloDe(UnidadAux));
}

std::u16string clsVelmaras::TextoConSimbolo(double ValorAux, std::u16string_view Formato,
                                            std::int32_t UnidadAux) {
  std::u16string texto = numeros::RecortarEspacios(numeros::FormatearNumero(ValorAux, Formato));
  texto += u' ';
  texto += catalogo::SimboloDe(UnidadAux);
  return texto;
}

}  // namespace velmaras
