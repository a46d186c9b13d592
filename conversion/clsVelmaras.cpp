#include "conversion/clsVelmaras.h"

#include <cstring>
#include <limits>
#include <memory>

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

// The fills count with 16-bit integers that overflow loudly, never by wrapping round.
std::int16_t Exigir16Bits(std::int32_t Aux) {
  if (!CabeEn16Bits(Aux))
    throw ErrorVelmaras(TipoError::Desbordamiento, "Contador fuera de 16 bits");
  return static_cast<std::int16_t>(Aux);
}

// The type of each unit code, as TipoUnidad gives it, from a table: Conversion runs at every
// keystroke and for every element of a vector, and the scan of the types costs more than its
// arithmetic.
constexpr auto TiposDeUnidades = [] {
  std::array<std::int32_t, catalogo::Unidades.size()> tipos{};
  for (const catalogo::Unidad& unidad : catalogo::Unidades) {
    tipos[static_cast<std::size_t>(unidad.Codigo)] = unidad.Tipo;
  }
  return tipos;
}();

std::int32_t TipoDeUnidad(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(TiposDeUnidades.size())) return 0;
  return TiposDeUnidades[static_cast<std::size_t>(UnidadAux)];
}

// Two lanes of doubles: GCC does not vectorise a loop that stores optionals, so the factor rule
// divides two values at a time by hand.  Each lane rounds exactly as the scalar rule does.
typedef double ParDeDoubles __attribute__((vector_size(2 * sizeof(double))));

void PorFactores(const double* ValoresAux, ValorConvertido* DestinoAux, std::size_t CuantosAux,
                 double FactorAux, double FactorConvAux) {
  const ParDeDoubles factor{FactorAux, FactorAux};
  const ParDeDoubles factorConv{FactorConvAux, FactorConvAux};
  std::size_t i = 0;
  for (; i + 2 <= CuantosAux; i += 2) {
    ParDeDoubles par;
    std::memcpy(&par, ValoresAux + i, sizeof par);
    const ParDeDoubles convertido = aritmetica::ReglaDeFactores(factor, par, factorConv);
    std::construct_at(DestinoAux + i, convertido[0]);
    std::construct_at(DestinoAux + i + 1, convertido[1]);
  }
  if (i < CuantosAux) {
    std::construct_at(DestinoAux + i,
                      aritmetica::ReglaDeFactores(FactorAux, ValoresAux[i], FactorConvAux));
  }
}

void PorFormula(const double* ValoresAux, ValorConvertido* DestinoAux, std::size_t CuantosAux,
                temperatura::Formula FormulaAux) {
  for (std::size_t i = 0; i < CuantosAux; ++i) {
    std::construct_at(DestinoAux + i, FormulaAux(ValoresAux[i]));
  }
}

}  // namespace

clsVelmaras::clsVelmaras() {
  for (const catalogo::Unidad& unidad : catalogo::Unidades) {
    Factores[static_cast<std::size_t>(unidad.Codigo)] = unidad.Factor;
  }
  for (const catalogo::Tipo& tipo : catalogo::Tipos) {
    InicioTipo[static_cast<std::size_t>(tipo.Codigo)] = tipo.PrimeraUnidad;
    FinTipo[static_cast<std::size_t>(tipo.Codigo)] = tipo.UltimaUnidad;
  }
}

double clsVelmaras::Factor(std::int32_t Aux) const {
  if (Aux < 0 || Aux >= static_cast<std::int32_t>(TamanoFactores)) {
    throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Código de unidad fuera de rango");
  }
  return Factores[static_cast<std::size_t>(Aux)];
}

void clsVelmaras::Factor(std::int32_t Aux, double NewFactor) {
  (void)Factor(Aux);  // the same range check as the read, before anything is stored
  Factores[static_cast<std::size_t>(Aux)] = NewFactor;
}

std::u16string clsVelmaras::TextoValor(std::u16string_view Formato) const {
  return TextoConSimbolo(Valor_, Formato, Unidad_);
}

ValorConvertido clsVelmaras::ValorConv() const { return Conversion(Valor_, Unidad_, UnidadConv_); }

std::u16string clsVelmaras::TextoValorConv(std::u16string_view Formato) const {
  const ValorConvertido convertido = ValorConv();
  if (!convertido) return {};
  return TextoConSimbolo(*convertido, Formato, UnidadConv_);
}

VectorAcotado<ValorConvertido> clsVelmaras::ConvertirVector(const VectorAcotado<double>& Vector,
                                                            std::int32_t UnidadAux,
                                                            std::int32_t UnidadConvAux) const {
  if (!CabeEn16Bits(Vector.Superior()) || !CabeEn16Bits(Vector.Inferior())) {
    throw ErrorVelmaras(TipoError::Desbordamiento, "Límite del vector fuera de 16 bits");
  }
  VectorAcotado<ValorConvertido> resultado(Vector.Inferior(), Vector.Superior());
  const std::int32_t tipo = TipoDeUnidad(UnidadAux);
  if (Vector.Vacio() || tipo != TipoDeUnidad(UnidadConvAux)) return resultado;
  const double* const valores = &*Vector.begin();
  ValorConvertido* const destino = &*resultado.begin();
  const std::size_t cuantos = Vector.Tamano();
  int senaladas = 0;
  if (tipo == catalogo::TipoTemperatura) {
    const temperatura::Formula formula = temperatura::FormulaDe(UnidadAux, UnidadConvAux);
    senaladas = aritmetica::SenaladasEn([&] { PorFormula(valores, destino, cuantos, formula); });
  } else {
    const double factor = Factor(UnidadAux);
    const double factorConv = Factor(UnidadConvAux);
    senaladas = aritmetica::SenaladasEn(
        [&] { PorFactores(valores, destino, cuantos, factor, factorConv); });
  }
  if (senaladas != 0) {
    // Some element fails: element by element, the first one that does raises its error.
    for (std::size_t i = 0; i < cuantos; ++i) {
      destino[i] = Conversion(valores[i], UnidadAux, UnidadConvAux);
    }
  }
  return resultado;
}

ValorConvertido clsVelmaras::Conversion(double ValorAux, std::int32_t UnidadAux,
                                        std::int32_t UnidadConvAux) const {
  const std::int32_t tipo = TipoDeUnidad(UnidadAux);
  if (tipo != TipoDeUnidad(UnidadConvAux)) return std::nullopt;
  if (tipo == catalogo::TipoTemperatura) {
    return temperatura::Convertir(ValorAux, UnidadAux, UnidadConvAux);
  }
  const auto conFactor = [this](std::int32_t Aux) {
    return Aux >= 0 && static_cast<std::size_t>(Aux) < Factores.size();
  };
  if (!conFactor(UnidadAux) || !conFactor(UnidadConvAux)) [[unlikely]] {
    (void)Factor(UnidadAux);  // Factor raises the range error, the source's first
    (void)Factor(UnidadConvAux);
  }
  return aritmetica::SinBanderas(aritmetica::ReglaDeFactores,
                                 Factores[static_cast<std::size_t>(UnidadAux)], ValorAux,
                                 Factores[static_cast<std::size_t>(UnidadConvAux)]);
}

void clsVelmaras::llenarComboBoxVelmaras(Selector& ComboAux, std::int32_t TipoUnidadAux) const {
  ComboAux.Vaciar();
  if (TipoUnidadAux < 0 || TipoUnidadAux >= static_cast<std::int32_t>(TamanoTipos)) {
    throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Código de tipo fuera de rango");
  }
  const std::int16_t primera = InicioTipo[static_cast<std::size_t>(TipoUnidadAux)];
  const std::int16_t ultima = FinTipo[static_cast<std::size_t>(TipoUnidadAux)];
  for (std::int16_t unidad = primera; unidad <= ultima; unidad = Exigir16Bits(unidad + 1)) {
    ComboAux.Agregar(catalogo::SimboloDe(unidad));
    ComboAux.FijarEtiqueta(Exigir16Bits(unidad - primera), unidad);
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

std::int32_t clsVelmaras::TipoUnidad(std::int32_t UnidadAux) noexcept {
  return catalogo::TipoDe(UnidadAux);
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
