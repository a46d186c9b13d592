// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/Catalogo.h"
#include "conversion/Selector.h"
#include "conversion/VectorAcotado.h"
#include "conversion/VectorConvertido.h"
#include "errors/ErrorVelmaras.h"

namespace velmaras {

// The unit catalogue and the conversion rules.  An instance holds a value with its source and
// target units, derives the converted value and the result texts from them at every read, and
// owns its own copy of the factors, which callers may change.  Every failure is raised as an
// ErrorVelmaras and leaves the instance as it was; each operation below names the kinds it
// raises, and one that names none raises none (std::bad_alloc aside).  The arithmetic runs in
// the thread's floating-point mode: a program linked with -ffast-math flushes subnormals to zero.
class clsVelmaras {
 public:
  clsVelmaras();

  // Factor of a unit: base units of its type in one unit.  Any value may be written.
  // Throws ErrorVelmaras (IndiceFueraDeRango) for Aux outside 0..100, reading or writing.
  [[nodiscard]] double Factor(std::int32_t Aux) const;
  void Factor(std::int32_t Aux, double NewFactor);

  // Source unit code, stored as given.
  [[nodiscard]] std::int32_t Unidad() const noexcept { return Unidad_; }
  void Unidad(std::int32_t Aux) noexcept { Unidad_ = Aux; }

  // Target unit code, stored as given.
  [[nodiscard]] std::int32_t UnidadConv() const noexcept { return UnidadConv_; }
  void UnidadConv(std::int32_t Aux) noexcept { UnidadConv_ = Aux; }

  // Value to convert, in the source unit.
  [[nodiscard]] double Valor() const noexcept { return Valor_; }

  // Valor formatted under Formato (an ICU decimal pattern; empty: the general number form) in
  // the user's number locale, then " " and the symbol of Unidad.
  // Throws ErrorVelmaras (OperacionInvalida) for a Formato that ICU rejects, or when ICU fails.
  [[nodiscard]] std::u16string TextoValor(std::u16string_view Formato = {}) const;

  void Valor(double Aux) noexcept { Valor_ = Aux; }

  // Conversion(Valor, Unidad, UnidadConv), with its errors.
  [[nodiscard]] ValorConvertido ValorConv() const;

  // The converted value formatted as TextoValor does, with the symbol of UnidadConv; the empty
  // text when the units are of different types.
  // Throws ErrorVelmaras: the errors of ValorConv, then OperacionInvalida for a bad Formato.
  [[nodiscard]] std::u16string TextoValorConv(std::u16string_view Formato = {}) const;

  // Every element converted, with the bounds of Vector; all null for units of different types.
  // Throws ErrorVelmaras: Desbordamiento for a bound outside -32768..32767, before any element
  // is converted; otherwise the error of Conversion for the first element that fails, which
  // stops the loop, and no array is returned.
  [[nodiscard]] VectorConvertido ConvertirVector(const VectorAcotado<double>& Vector,
                                                 std::int32_t UnidadAux,
                                                 std::int32_t UnidadConvAux) const;

  // The value in the target unit: empty for units of different types, the temperature formula
  // for two temperatures, and (factor of source * value) / factor of target otherwise.
  // Throws ErrorVelmaras, for units of one type only:
  // - IndiceFueraDeRango when a code lies outside 0..100 (the source's is tested first);
  // - OperacionInvalida for an invalid operation: a product of 0 over a factor of 0, infinity
  //   times 0, or a signalling NaN in a formula (a temperature to its own unit goes through none:
  //   any value, a signalling NaN too, comes back as it went in);
  // - DivisionPorCero for a non-zero product over a factor of 0;
  // - Desbordamiento for a result beyond the range of a double.
  [[nodiscard]] ValorConvertido Conversion(double ValorAux, std::int32_t UnidadAux,
                                           std::int32_t UnidadConvAux) const;

  // Fills the list with the units of a type, each tagged with its unit code, then selects the
  // first, which raises the list's selection event.
  // Throws ErrorVelmaras: IndiceFueraDeRango for a type code outside 0..20, after emptying the
  // list; besides, whatever the list's operations and its selection handler raise.
  void llenarComboBoxVelmaras(Selector& ComboAux, std::int32_t TipoUnidadAux) const;

  // Fills the list with the 13 type names, each tagged with its type code, which is also its
  // position, then selects the first, which raises the list's selection event.
  // Throws whatever the list's operations and its selection handler raise.
  static void llenarComboBoxTipos(Selector& ComboAux);

  // Type code of a unit code; 0 for any code outside the catalogue.
  [[nodiscard]] static std::int32_t TipoUnidad(std::int32_t UnidadAux) noexcept {
    return catalogo::TipoDe(UnidadAux);
  }

  // Name of a type; the empty text for a code outside 0..12.
  [[nodiscard]] static std::u16string TextoTipoUnidad(std::int32_t TipoUnidadAux);

  // Symbol of a unit; the empty text for a code outside 0..85.
  [[nodiscard]] static std::u16string TextoUnidad(std::int32_t UnidadAux);

 private:
  static constexpr std::size_t TamanoFactores = 101;  // unit codes 0..100
  static constexpr std::size_t TamanoTipos = 21;      // type codes 0..20

  // Apart and cold, so that Factor stays small enough to be inlined into every conversion.
  [[noreturn, gnu::cold]] static void LanzarCodigoFueraDeRango();

  // The arithmetic of a conversion of two units of one type, with its checks: out of line, built
  // with the library's floating-point options.
  [[nodiscard]] static double ConversionDeTemperatura(double ValorAux, std::int32_t UnidadAux,
                                                      std::int32_t UnidadConvAux);
  [[nodiscard]] static double ConversionPorFactores(double FactorAux, double ValorAux,
                                                    double FactorConvAux);

  [[nodiscard]] static std::u16string TextoConSimbolo(double ValorAux, std::u16string_view Formato,
                                                      std::int32_t UnidadAux);

  std::int32_t Unidad_ = 0;
  std::int32_t UnidadConv_ = 0;
  double Valor_ = 0.0;

  std::array<double, TamanoFactores> Factores{};
};

// Defined here, to be inlined: returned out of the library, the optional costs several times the
// arithmetic of the conversion itself.  Only the tests on integers are here: the types, the
// temperatures' codes and the codes' range.  The arithmetic and its checks stay out of line, built
// with the library's floating-point options, since a caller's -ffast-math lets its compiler assume
// that no result is infinite or NaN.
inline double clsVelmaras::Factor(std::int32_t Aux) const {
  if (Aux < 0 || Aux >= static_cast<std::int32_t>(TamanoFactores)) [[unlikely]] {
    LanzarCodigoFueraDeRango();
  }
  return Factores[static_cast<std::size_t>(Aux)];
}

inline ValorConvertido clsVelmaras::Conversion(double ValorAux, std::int32_t UnidadAux,
                                               std::int32_t UnidadConvAux) const {
  if (TipoUnidad(UnidadAux) != TipoUnidad(UnidadConvAux)) return std::nullopt;
  // The temperatures by their codes, which are consecutive: two comparisons where the type's
  // look-up reads the catalogue.
  constexpr catalogo::Tipo Temperaturas = catalogo::Tipos[catalogo::TipoTemperatura];
  if (UnidadAux >= Temperaturas.PrimeraUnidad && UnidadAux <= Temperaturas.UltimaUnidad) {
    return ConversionDeTemperatura(ValorAux, UnidadAux, UnidadConvAux);
  }
  // Factor raises the range error, the source's first.
  const double factor = Factor(UnidadAux);
  const double factorConv = Factor(UnidadConvAux);
  return ConversionPorFactores(factor, ValorAux, factorConv);
}

}  // namespace velmaras
