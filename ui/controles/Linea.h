// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace velmaras::ui {

// A solid line between two points of its parent, in pixels.  A horizontal line fills the pixel
// rows from its y downwards, Ancho rows in all.
class Linea : public QWidget {
 public:
  Linea(QWidget& PadreAux, const QColor& ColorAux, int AnchoAux);

  void Unir(QPoint DesdeAux, QPoint HastaAux);
  void FijarColor(const QColor& ColorAux);

  // From now on a screen reader passes the line by, as it does what it cannot see: for the second
  // line of a separator drawn with two, which is seen as one.
  void Callar() { Oida_ = false; }
  [[nodiscard]] bool Oida() const { return Oida_; }

 protected:
  void paintEvent(QPaintEvent* EventoAux) override;

 private:
  QPoint Desde_;
  QPoint Hasta_;
  QColor Color_;
  int Ancho_;
  bool Oida_ = true;
};

}  // namespace velmaras::ui
