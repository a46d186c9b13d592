// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "conversion/VectorAcotado.h"

namespace velmaras {

// A converted value: empty exactly when the two units are of different types.  A conversion
// that cannot be computed raises an ErrorVelmaras instead.
using ValorConvertido = std::optional<double>;

class clsVelmaras;

// The array of converted values that ConvertirVector returns, indexed from a lower to an upper
// bound as its input was.  Its elements are either all null (units of different types) or all
// values, so it holds one null flag for the whole array and the values as plain doubles; each
// element still reads as a ValorConvertido.
class VectorConvertido {
 public:
  class Iterador;

  // No elements, bounds 0..-1.
  VectorConvertido() = default;

  // Every element null, bounds Inferior..Superior; no element when Superior < Inferior.
  [[nodiscard]] static VectorConvertido Nulos(std::int32_t InferiorAux, std::int32_t SuperiorAux) {
    VectorConvertido nulos;
    nulos.Cotas_ = Cotas(InferiorAux, SuperiorAux);
    nulos.Nulo_ = true;
    return nulos;
  }

  [[nodiscard]] std::int32_t Inferior() const noexcept { return Cotas_.Inferior(); }
  [[nodiscard]] std::int32_t Superior() const noexcept { return Cotas_.Superior(); }
  [[nodiscard]] bool Vacio() const noexcept { return Tamano() == 0; }
  [[nodiscard]] std::size_t Tamano() const noexcept { return Cotas_.Tamano(); }
  // Whether every element is null.
  [[nodiscard]] bool EsNulo() const noexcept { return Nulo_; }

  // Element at an index within the bounds.  Throws ErrorVelmaras (IndiceFueraDeRango) for any
  // other index.
  [[nodiscard]] ValorConvertido operator[](std::int32_t IndiceAux) const {
    return En(Cotas_.Posicion(IndiceAux));
  }

  // The values in index order as plain doubles; none when the array is null.
  [[nodiscard]] std::span<const double> Valores() const noexcept { return Valores_; }

  // The elements in index order, each a ValorConvertido, for loops that need no index.
  [[nodiscard]] Iterador begin() const noexcept;
  [[nodiscard]] Iterador end() const noexcept;

  friend bool operator==(const VectorConvertido&, const VectorConvertido&) = default;

 private:
  friend class clsVelmaras;

  // Leaves each double as the allocation found it: the engine writes every one before any read,
  // and a first writing of zeros would double the bytes that a conversion writes.
  template <typename T>
  struct SinValorInicial : std::allocator<T> {
    SinValorInicial() = default;
    template <typename U>
    SinValorInicial(const SinValorInicial<U>&) noexcept {}
    template <typename U>
    struct rebind {
      using other = SinValorInicial<U>;
    };
    template <typename U>
    void construct(U* DondeAux) noexcept {
      ::new (static_cast<void*>(DondeAux)) U;
    }
    template <typename U, typename... Argumentos>
    void construct(U* DondeAux, Argumentos&&... ArgumentosAux) {
      ::new (static_cast<void*>(DondeAux)) U(std::forward<Argumentos>(ArgumentosAux)...);
    }
  };

  // Values Inferior..Superior, not yet written, for the engine to fill.
  VectorConvertido(std::int32_t InferiorAux, std::int32_t SuperiorAux)
      : Cotas_(InferiorAux, SuperiorAux) {
    Valores_.resize(Tamano());
  }

  [[nodiscard]] ValorConvertido En(std::size_t PosicionAux) const noexcept {
    if (Nulo_) return std::nullopt;
    return Valores_[PosicionAux];
  }

  Cotas Cotas_;
  bool Nulo_ = false;
  std::vector<double, SinValorInicial<double>> Valores_;
};

// Walks the elements by position; an element is read, never referred to.
class VectorConvertido::Iterador {
 public:
  using iterator_concept = std::forward_iterator_tag;
  using iterator_category = std::input_iterator_tag;
  using value_type = ValorConvertido;
  using difference_type = std::ptrdiff_t;

  Iterador() = default;

  [[nodiscard]] ValorConvertido operator*() const noexcept { return Vector_->En(Posicion_); }
  Iterador& operator++() noexcept {
    ++Posicion_;
    return *this;
  }
  Iterador operator++(int) noexcept {
    Iterador anterior = *this;
    ++Posicion_;
    return anterior;
  }

  friend bool operator==(const Iterador&, const Iterador&) = default;

 private:
  friend class VectorConvertido;
  Iterador(const VectorConvertido* VectorAux, std::size_t PosicionAux) noexcept
      : Vector_(VectorAux), Posicion_(PosicionAux) {}

  const VectorConvertido* Vector_ = nullptr;
  std::size_t Posicion_ = 0;
};

inline VectorConvertido::Iterador VectorConvertido::begin() const noexcept { return {this, 0}; }
inline VectorConvertido::Iterador VectorConvertido::end() const noexcept {
  return {this, Tamano()};
}

}  // namespace velmaras
