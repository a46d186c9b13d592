// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "Complemento.h"

#include "catalogue/Catalogo.h"
#include "conversion/clsVelmaras.h"
#include "errors/ErrorVelmaras.h"
#include "platform/Utf8.h"

std::string LineaDelComplemento() {
  namespace catalogo = velmaras::catalogo;
  velmaras::clsVelmaras conversor;
  conversor.Valor(100);
  conversor.Unidad(catalogo::CodigoDeUnidad(u"\u00BAC").value());
  conversor.UnidadConv(catalogo::CodigoDeUnidad(u"\u00BAF").value());
  // The numbers' texts go through the number services, whose per-thread cache is thread_local.
  return velmaras::EnUtf8(conversor.TextoValor() + u" -> " + conversor.TextoValorConv());
}

std::string ErrorDelComplemento() {
  try {
    (void)velmaras::clsVelmaras().Conversion(5, 0, 86);
  } catch (const velmaras::ErrorVelmaras& error) {
    return error.Tipo() == velmaras::TipoError::DivisionPorCero ? "DivisionPorCero" : error.what();
  }
  return "ninguno";
}
