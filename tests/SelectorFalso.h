// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "conversion/Selector.h"

// A selector that records every call made on it, for the fills' tests.
class SelectorFalso : public velmaras::Selector {
 public:
  struct Elemento {
    std::u16string Texto;
    std::int32_t Etiqueta = 0;
  };

  // Emptying counts as no selection event: Eventos and AlSeleccionar are left alone.
  void Vaciar() override {
    Registro.push_back("vaciar");
    Elementos.clear();
    Indice = -1;
  }
  void Agregar(std::u16string_view TextoAux) override {
    Registro.push_back("agregar");
    Elementos.push_back({std::u16string(TextoAux)});
  }
  void FijarEtiqueta(std::int32_t PosicionAux, std::int32_t EtiquetaAux) override {
    Registro.push_back("etiqueta " + std::to_string(PosicionAux));
    // at() throws std::out_of_range for a bad position, and -1 becomes a huge index after the
    // cast, so it throws too. The call is already in Registro by then.
    Elementos.at(static_cast<std::size_t>(PosicionAux)).Etiqueta = EtiquetaAux;
  }
  std::int32_t IndiceSeleccionado() const override { return Indice; }
  std::int32_t Etiqueta(std::int32_t PosicionAux) const override {
    return Elementos.at(static_cast<std::size_t>(PosicionAux)).Etiqueta;
  }
  // Takes the index unchecked and counts an event even if it was selected before. Indice is set
  // ahead of the callback, so a handler that asks IndiceSeleccionado() gets the new one.
  void Seleccionar(std::int32_t IndiceAux) override {
    Registro.push_back("seleccionar " + std::to_string(IndiceAux));
    Indice = IndiceAux;
    ++Eventos;
    if (AlSeleccionar) AlSeleccionar();
  }

  std::vector<Elemento> Elementos;
  std::int32_t Indice = -1;
  int Eventos = 0;
  std::vector<std::string> Registro;
  std::function<void()> AlSeleccionar;
};
