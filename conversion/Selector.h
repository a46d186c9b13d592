// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

namespace velmaras {

// A drop-down list as the fills see it: items that the user cannot edit, each with a text and an
// integer tag, and a selected index that is -1 while nothing is selected.  Setting the selected
// index raises the list's selection event, whose handler runs to its end before the setter
// returns; emptying and appending raise nothing.  Failures are raised as ErrorVelmaras.
class Selector {
 public:
  virtual ~Selector() = default;

  // Removes every item; the selected index becomes -1.
  virtual void Vaciar() = 0;
  // Appends an item at the end of the list, which is never sorted; the selection stays as it is.
  virtual void Agregar(std::u16string_view TextoAux) = 0;
  // Writes and reads the tag of the item at a position.  Throws ErrorVelmaras
  // (IndiceFueraDeRango) for a position that holds no item.
  virtual void FijarEtiqueta(std::int32_t PosicionAux, std::int32_t EtiquetaAux) = 0;
  [[nodiscard]] virtual std::int32_t Etiqueta(std::int32_t PosicionAux) const = 0;
  [[nodiscard]] virtual std::int32_t IndiceSeleccionado() const = 0;
  // Selects an item, or nothing with -1, and raises the selection event even when the index is
  // already that one.  Throws ErrorVelmaras (IndiceFueraDeRango) for an index other than -1 that
  // holds no item, before selecting anything; besides, whatever the selection handler raises.
  virtual void Seleccionar(std::int32_t IndiceAux) = 0;

 protected:
  Selector() = default;
  Selector(const Selector&) = default;
  Selector& operator=(const Selector&) = default;
};

}  // namespace velmaras
