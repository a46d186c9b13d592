// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "catalogue/Catalogo.h"

#include <cstddef>

namespace velmaras::catalogo {
namespace {

// The tables must agree with one another: each row sits at its own code, and the types' ranges
// follow one another and cover every unit, each unit lying in the range of its own type.
consteval bool TablasCoherentes() {
  for (std::size_t i = 0; i < Unidades.size(); ++i) {
    if (Unidades[i].Codigo != static_cast<std::int32_t>(i)) return false;
  }
  std::int32_t siguiente = 0;
  for (std::size_t t = 0; t < Tipos.size(); ++t) {
    const Tipo& tipo = Tipos[t];
    if (tipo.Codigo != static_cast<std::int32_t>(t) || tipo.PrimeraUnidad != siguiente)
      return false;
    for (std::int32_t u = tipo.PrimeraUnidad; u <= tipo.UltimaUnidad; ++u) {
      if (Unidades[static_cast<std::size_t>(u)].Tipo != tipo.Codigo) return false;
    }
    siguiente = tipo.UltimaUnidad + 1;
  }
  return siguiente == static_cast<std::int32_t>(Unidades.size());
}
static_assert(TablasCoherentes());

// The type of a code by the types' upper bounds, the first that the code does not exceed.
consteval std::int32_t TipoPorLimites(std::int32_t UnidadAux) {
  for (const Tipo& tipo : Tipos) {
    if (UnidadAux <= tipo.UltimaUnidad) return tipo.Codigo;
  }
  return 0;
}

consteval bool TablaDeTiposSegunLimites() {
  for (std::int32_t unidad = -2; unidad <= 90; ++unidad) {
    if (TipoDe(unidad) != TipoPorLimites(unidad)) return false;
  }
  return true;
}
static_assert(TablaDeTiposSegunLimites());

// No two units share a symbol and no two types a name, so that a text finds one code.
template <typename Fila, std::size_t Filas, typename Texto>
consteval bool SinRepetir(const std::array<Fila, Filas>& FilasAux, Texto TextoAux) {
  for (std::size_t i = 0; i < Filas; ++i) {
    for (std::size_t j = i + 1; j < Filas; ++j) {
      if (FilasAux[i].*TextoAux == FilasAux[j].*TextoAux) return false;
    }
  }
  return true;
}
static_assert(SinRepetir(Unidades, &Unidad::Simbolo));
static_assert(SinRepetir(Tipos, &Tipo::Nombre));

template <typename Fila, std::size_t Filas, typename Texto>
std::optional<std::int32_t> CodigoPorTexto(const std::array<Fila, Filas>& FilasAux, Texto TextoAux,
                                           std::u16string_view BuscadoAux) {
  for (const Fila& fila : FilasAux) {
    if (fila.*TextoAux == BuscadoAux) return fila.Codigo;
  }
  return std::nullopt;
}

}  // namespace

std::u16string_view SimboloDe(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(Unidades.size())) return {};
  return Unidades[static_cast<std::size_t>(UnidadAux)].Simbolo;
}

std::u16string_view NombreCompletoDe(std::int32_t UnidadAux) noexcept {
  if (UnidadAux < 0 || UnidadAux >= static_cast<std::int32_t>(Unidades.size())) return {};
  return Unidades[static_cast<std::size_t>(UnidadAux)].NombreCompleto;
}

std::u16string_view NombreDe(std::int32_t TipoAux) noexcept {
  if (TipoAux < 0 || TipoAux >= static_cast<std::int32_t>(Tipos.size())) return {};
  return Tipos[static_cast<std::size_t>(TipoAux)].Nombre;
}

std::optional<std::int32_t> CodigoDeUnidad(std::u16string_view SimboloAux) noexcept {
  // People type the degree sign where the symbols have the ordinal indicator, which looks alike.
  constexpr char16_t SignoDeGrado = u'\u00B0';
  constexpr char16_t IndicadorOrdinal = u'\u00BA';
  if (SimboloAux.empty() || SimboloAux.front() != SignoDeGrado) {
    return CodigoPorTexto(Unidades, &Unidad::Simbolo, SimboloAux);
  }
  for (const Unidad& unidad : Unidades) {
    if (unidad.Simbolo.starts_with(IndicadorOrdinal) &&
        unidad.Simbolo.substr(1) == SimboloAux.substr(1)) {
      return unidad.Codigo;
    }
  }
  return std::nullopt;
}

std::optional<std::int32_t> CodigoDeTipo(std::u16string_view NombreAux) noexcept {
  return CodigoPorTexto(Tipos, &Tipo::Nombre, NombreAux);
}

}  // namespace velmaras::catalogo
