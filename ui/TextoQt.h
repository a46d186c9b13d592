// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string>
#include <string_view>

// The core speaks UTF-16 as std::u16string, Qt as QString: the same code units, copied.
namespace velmaras::ui {

[[nodiscard]] inline QString AQString(std::u16string_view TextoAux) {
  return QString::fromUtf16(TextoAux.data(), static_cast<qsizetype>(TextoAux.size()));
}

[[nodiscard]] inline std::u16string AU16(const QString& TextoAux) {
  return TextoAux.toStdU16String();
}

}  // namespace velmaras::ui
