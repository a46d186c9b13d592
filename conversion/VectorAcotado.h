// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "errors/ErrorVelmaras.h"

namespace velmaras {

// The bounds of an array indexed from a lower to an upper bound, either of which may be negative;
// an upper bound below the lower one holds no index.
class Cotas {
 public:
  constexpr Cotas() noexcept = default;
  constexpr Cotas(std::int32_t InferiorAux, std::int32_t SuperiorAux) noexcept
      : Inferior_(InferiorAux), Superior_(SuperiorAux) {}

  [[nodiscard]] constexpr std::int32_t Inferior() const noexcept { return Inferior_; }
  [[nodiscard]] constexpr std::int32_t Superior() const noexcept { return Superior_; }
  [[nodiscard]] constexpr std::size_t Tamano() const noexcept {
    return Superior_ < Inferior_
               ? 0
               : static_cast<std::size_t>(std::int64_t{Superior_} - Inferior_ + 1);
  }

  // Position of an index counted from the lower bound.  Throws ErrorVelmaras
  // (IndiceFueraDeRango) for an index outside the bounds.
  [[nodiscard]] std::size_t Posicion(std::int32_t IndiceAux) const {
    if (IndiceAux < Inferior_ || IndiceAux > Superior_) {
      throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Índice fuera de los límites del vector");
    }
    return static_cast<std::size_t>(std::int64_t{IndiceAux} - Inferior_);
  }

  friend bool operator==(const Cotas&, const Cotas&) = default;

 private:
  std::int32_t Inferior_ = 0;
  std::int32_t Superior_ = -1;
};

// A one-dimensional array indexed from a lower to an upper bound of its own, either of which may
// be negative.  An upper bound below the lower one makes an array without elements.
template <typename T>
class VectorAcotado {
 public:
  VectorAcotado() = default;

  // Value-initialised elements Inferior..Superior.  A template, so that a braced list cannot
  // stand for the upper bound: VectorAcotado<double>(1, {100}) is the one element 100 at index 1.
  template <std::same_as<std::int32_t> Entero>
  VectorAcotado(std::int32_t InferiorAux, Entero SuperiorAux)
      : Cotas_(InferiorAux, SuperiorAux), Elementos_(Cotas_.Tamano()) {}

  // The given elements, the first at index Inferior; none makes bounds Inferior..Inferior - 1.
  // Throws ErrorVelmaras (Desbordamiento) when the upper bound would not fit in int32: no
  // elements at INT32_MIN, or more than one from INT32_MAX.
  VectorAcotado(std::int32_t InferiorAux, std::vector<T> ElementosAux)
      : Cotas_(InferiorAux, SuperiorDe(InferiorAux, ElementosAux.size())),
        Elementos_(std::move(ElementosAux)) {}

  [[nodiscard]] std::int32_t Inferior() const noexcept { return Cotas_.Inferior(); }
  [[nodiscard]] std::int32_t Superior() const noexcept { return Cotas_.Superior(); }
  [[nodiscard]] bool Vacio() const noexcept { return Elementos_.empty(); }
  [[nodiscard]] std::size_t Tamano() const noexcept { return Elementos_.size(); }

  // Element at an index within the bounds.  Throws ErrorVelmaras (IndiceFueraDeRango) for any
  // other index.
  [[nodiscard]] T& operator[](std::int32_t IndiceAux) {
    return Elementos_[Cotas_.Posicion(IndiceAux)];
  }
  [[nodiscard]] const T& operator[](std::int32_t IndiceAux) const {
    return Elementos_[Cotas_.Posicion(IndiceAux)];
  }

  // The elements in index order, for loops that need no index.
  [[nodiscard]] auto begin() noexcept { return Elementos_.begin(); }
  [[nodiscard]] auto end() noexcept { return Elementos_.end(); }
  [[nodiscard]] auto begin() const noexcept { return Elementos_.begin(); }
  [[nodiscard]] auto end() const noexcept { return Elementos_.end(); }

  friend bool operator==(const VectorAcotado&, const VectorAcotado&) = default;

 private:
  static std::int32_t SuperiorDe(std::int32_t InferiorAux, std::size_t CuantosAux) {
    const std::int64_t holgura =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} - std::int64_t{InferiorAux} + 1;
    if ((CuantosAux == 0 && InferiorAux == std::numeric_limits<std::int32_t>::min()) ||
        std::uint64_t{CuantosAux} > static_cast<std::uint64_t>(holgura)) {
      throw ErrorVelmaras(TipoError::Desbordamiento, "Límite del vector fuera de 32 bits");
    }
    return static_cast<std::int32_t>(std::int64_t{InferiorAux} +
                                     static_cast<std::int64_t>(CuantosAux) - 1);
  }

  Cotas Cotas_;
  std::vector<T> Elementos_;
};

}  // namespace velmaras
