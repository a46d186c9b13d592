// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/ventanas/Hablados.h"

#include <array>
#include <utility>

namespace velmaras::ui {
namespace {

// Every word that the two windows show without its accent, and as it is said.
constexpr std::array<std::pair<const char*, const char*>, 5> ConAcento{{
    {"Area", "Área"},
    {"Energia", "Energía"},
    {"Angulo", "Ángulo"},
    {"metricas", "métricas"},
    {"Creditos", "Créditos"},
}};

}  // namespace

QString Hablado(const QString& MostradoAux) {
  QString hablado = MostradoAux;
  for (const auto& [sinAcento, conAcento] : ConAcento) {
    hablado.replace(QLatin1String(sinAcento), QString::fromUtf8(conAcento));
  }
  return hablado;
}

}  // namespace velmaras::ui
