// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ServiciosNumericos.h"

// Sets the user's locale (LC_ALL) for as long as it lives and has the number services read it
// again; puts back what was there when it goes.
class LocalidadFijada {
 public:
  explicit LocalidadFijada(const char* NombreAux) { Fijar(NombreAux); }
  ~LocalidadFijada() {
    if (anterior_) {
      setenv("LC_ALL", anterior_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    velmaras::numeros::Localidad::ReleerDelUsuario();
  }
  LocalidadFijada(const LocalidadFijada&) = delete;
  LocalidadFijada& operator=(const LocalidadFijada&) = delete;

  void Fijar(const char* NombreAux) {
    setenv("LC_ALL", NombreAux, 1);
    velmaras::numeros::Localidad::ReleerDelUsuario();
  }

 private:
  std::optional<std::string> anterior_ =
      std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt;
};
