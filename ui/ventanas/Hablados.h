// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace velmaras::ui {

// What a screen reader says for a text that the windows show: the words shown without their
// accents are spoken with them, since a speech synthesizer follows the letters.
[[nodiscard]] QString Hablado(const QString& MostradoAux);

}  // namespace velmaras::ui
