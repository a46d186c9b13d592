// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QMenu>

class QContextMenuEvent;

namespace velmaras::ui {

// A one-line result that is never cut off: its text wraps at word boundaries into the label's
// box, centred both ways, and should the wrapped text still not fit in the window's font, the
// label's own font shrinks half a point at a time until it does (down to Minimo points).  The
// text can be selected with the mouse and copied from the context menu, "Copiar": the selection,
// or the whole text when nothing is selected, never the marks that only the display needs.  The
// label takes the focus by Tab alone; then Shift and the arrows select, Ctrl+C copies as "Copiar"
// does, and the Menu key or Shift+F10 opens the menu.  A screen reader reads it as its caption and
// the line, or "sin resultado" while the line is empty.  Its fixed single-line border, in the
// text's colour, is drawn by the label itself: Qt's frame loses its right and bottom lines at
// fractional scale factors.
class EtiquetaDeResultado : public QLabel {
 public:
  static constexpr double Minimo = 6.0;
  // Pixels kept between the text and the border, on every side.
  static constexpr int Holgura = 1;

  explicit EtiquetaDeResultado(QWidget* PadreAux = nullptr);

  // Sets the text and chooses the font it fits in.
  void Escribir(const QString& TextoAux);

  // What "Copiar" puts on the clipboard; empty while there is nothing to copy.
  [[nodiscard]] QString TextoACopiar() const;

  // The room its text needs in a font, border and clearance included: two lines high, and only
  // the border wide, since the text wraps and shrinks to the width it has.
  [[nodiscard]] QSize EspacioDelTexto(const QFont& FuenteAux) const;

 protected:
  void contextMenuEvent(QContextMenuEvent* EventoAux) override;
  void keyPressEvent(QKeyEvent* EventoAux) override;
  void resizeEvent(QResizeEvent* EventoAux) override;
  void changeEvent(QEvent* EventoAux) override;
  void paintEvent(QPaintEvent* EventoAux) override;

 private:
  void Copiar() const;
  void AbrirMenu(const QPoint* RatonAux);  // where the mouse asked for it; none from the keyboard
  void Ajustar();
  [[nodiscard]] bool Cabe(const QFont& FuenteAux) const;

  QMenu Menu_;
  QAction* Copiar_;
  bool Ajustando_ = false;
};

}  // namespace velmaras::ui
