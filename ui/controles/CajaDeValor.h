// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <optional>

class QKeyEvent;

namespace velmaras::ui {

// The value box.  It shows what was typed, but for the keypad's decimal key, which types the
// decimal separator of the user's number locale, as spreadsheets do.
class CajaDeValor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // The number the box shows, read in the user's number locale, or none when it shows no number.
  // Throws ErrorVelmaras: Desbordamiento for a number beyond the range of a double.
  [[nodiscard]] std::optional<double> Valor() const;

 protected:
  void keyPressEvent(QKeyEvent* EventoAux) override;
};

}  // namespace velmaras::ui
