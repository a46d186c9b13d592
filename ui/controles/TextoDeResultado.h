// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QTextEdit>

class QContextMenuEvent;

namespace velmaras::ui {

// The one-line result, Qt's read-only text: its caret, selection, Ctrl+C, menu and what assistive
// technology reads are Qt's.  It is never cut off: it wraps into its box, centred both ways, and
// its font shrinks half a point at a time, down to Minimo, until it fits.  Laid out left to right
// in every locale, by its paragraph's direction.  Tab reaches it; with nothing selected, Ctrl+C
// and "Copiar" copy the whole line; a double-click on a number takes all of it.  A screen reader
// hears its spoken line.  It draws its own border: Qt's frame loses its right and bottom lines at
// fractional scale factors.
class TextoDeResultado : public QTextEdit {
  Q_OBJECT

 public:
  static constexpr double Minimo = 6.0;
  // Pixels kept between the text and the border, on every side.
  static constexpr int Holgura = 1;

  explicit TextoDeResultado(QWidget* PadreAux = nullptr);

  // Shows MostradoAux and gives a screen reader HabladoAux (the shown line where it is empty).
  void Escribir(const QString& MostradoAux, const QString& HabladoAux = {});

  // Copies the selection, if there is one; says whether there was.
  bool CopiarSeleccion();

  // The room its text needs in a font, border and clearance included: two lines high, and only
  // the border wide, since the text wraps and shrinks to the width it has.
  [[nodiscard]] QSize EspacioDelTexto(const QFont& FuenteAux) const;

 signals:
  // After each Escribir, with the shown line.
  void Escrito(const QString& LineaAux);

 protected:
  bool event(QEvent* EventoAux) override;
  void contextMenuEvent(QContextMenuEvent* EventoAux) override;
  void keyPressEvent(QKeyEvent* EventoAux) override;
  void mouseDoubleClickEvent(QMouseEvent* EventoAux) override;
  void resizeEvent(QResizeEvent* EventoAux) override;
  void changeEvent(QEvent* EventoAux) override;
  bool viewportEvent(QEvent* EventoAux) override;

 private:
  void CopiarTodo();
  void AbrirMenu(const QPoint* RatonAux);  // where the mouse asked for it; none from the keyboard
  void Ajustar();
  void Centrar();
  static void Colorear(QWidget& ControlAux);
  void PintarBorde();
  [[nodiscard]] bool Cabe(const QFont& FuenteAux) const;

  bool Ajustando_ = false;
};

}  // namespace velmaras::ui
