// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

// The core speaks UTF-16 as std::u16string, Qt as QString: the same code units, copied.
namespace velmaras::ui {

// A copy of every code unit: QString::fromUtf16 would drop a leading U+FEFF and byte-swap the
// text after a leading U+FFFE, reading either as a byte-order mark.
[[nodiscard]] inline QString AQString(std::u16string_view TextoAux) {
  return QStringView(TextoAux.data(), static_cast<qsizetype>(TextoAux.size())).toString();
}

[[nodiscard]] inline std::u16string AU16(const QString& TextoAux) {
  return TextoAux.toStdU16String();
}

}  // namespace velmaras::ui
