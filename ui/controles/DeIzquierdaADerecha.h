// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QString>

namespace velmaras::ui {

// The number of a right-to-left locale carries a mark of that direction (ar: U+061C before the
// minus), which would lay a line out from right to left in a left-to-right window and turn the
// number around ("3-", "1E07-").  Such a text is put under a left-to-right override (U+202D ...
// U+202C), so that its characters stand in the order written, each number as the locale writes
// it; a text without right-to-left characters is returned as it is.
[[nodiscard]] inline QString DeIzquierdaADerecha(const QString& TextoAux) {
  for (const char32_t caracter : TextoAux.toUcs4()) {
    switch (QChar::direction(caracter)) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
        return QChar(0x202D) + TextoAux + QChar(0x202C);
      default:
        break;
    }
  }
  return TextoAux;
}

// The text without the override's marks, as a user copies what is shown: the marks are for the
// display alone.
[[nodiscard]] inline QString SinDeIzquierdaADerecha(QString TextoAux) {
  return TextoAux.remove(QChar(0x202D)).remove(QChar(0x202C));
}

}  // namespace velmaras::ui
