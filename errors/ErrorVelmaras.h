// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace velmaras {

// The four kinds of failure that the program raises.
enum class TipoError {
  IndiceFueraDeRango,  // a table index outside its declared range
  Desbordamiento,      // a result beyond the range of a double, or an index beyond its integer
  DivisionPorCero,
  OperacionInvalida,  // 0/0 and the like; also a text that cannot be read as asked
};

// The one exception class of the program; callers tell the failures apart by Tipo().
class ErrorVelmaras : public std::runtime_error {
 public:
  ErrorVelmaras(TipoError TipoAux, const std::string& MensajeAux)
      : std::runtime_error(MensajeAux), Tipo_(TipoAux) {}

  [[nodiscard]] TipoError Tipo() const noexcept { return Tipo_; }

 private:
  TipoError Tipo_;
};

}  // namespace velmaras
