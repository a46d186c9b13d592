// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <optional>

#include "errors/ErrorVelmaras.h"

class QKeyEvent;
class QPaintEvent;

namespace velmaras::ui {

// The value box.  It shows what was typed, but for the keypad's decimal key, which types the
// decimal separator of the user's number locale, as spreadsheets do.  While its text is no number
// it says so quietly, with no message and no sound: a frame in an error colour, and its accessible
// description begins "No es un número".  The description ends with how the locale writes a
// number ("use la coma decimal").
class CajaDeValor : public QLineEdit {
 public:
  explicit CajaDeValor(QWidget* PadreAux = nullptr);

  // The number the box shows, read in the user's number locale, or none when it shows no number.
  // Throws ErrorVelmaras: Desbordamiento for a number beyond the range of a double.  Read once for
  // each change of the text, before any owner hears of the change.
  [[nodiscard]] std::optional<double> Valor() const;

  // What the value is for, said in the accessible description.
  void FijarProposito(const QString& PropositoAux);

  // Why the text gives no result ("No es un número; use la coma decimal"), or empty when it is a
  // number or empty.
  [[nodiscard]] QString Motivo() const;

 protected:
  void keyPressEvent(QKeyEvent* EventoAux) override;
  void paintEvent(QPaintEvent* EventoAux) override;

 private:
  void Revisar();
  void Describir();

  QString Proposito_;
  std::optional<double> Valor_;
  std::optional<ErrorVelmaras> Error_;
  bool Ilegible_ = false;  // a text that is no number; the empty box is not one
  bool Pintada_ = false;
};

}  // namespace velmaras::ui
