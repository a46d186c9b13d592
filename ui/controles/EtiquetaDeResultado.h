// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QMenu>

class QContextMenuEvent;

namespace velmaras::ui {

// A one-line result that is never cut off: it wraps into its box, centred, and its font shrinks
// half a point at a time, down to Minimo, until it fits.  Tab reaches it; the arrows move its
// caret, Shift selects, Ctrl+C and its menu "Copiar" copy the selection or the whole line, never
// the marks that only the display needs.  A screen reader reads its spoken line, a braille
// display and the caret its shown one.  It draws its own border: Qt's frame loses its right and
// bottom lines at fractional scale factors.
class EtiquetaDeResultado : public QLabel {
  Q_OBJECT

 public:
  static constexpr double Minimo = 6.0;
  // Pixels kept between the text and the border, on every side.
  static constexpr int Holgura = 1;

  explicit EtiquetaDeResultado(QWidget* PadreAux = nullptr);

  // Shows MostradoAux and gives a screen reader HabladoAux (the shown line where it is empty).
  void Escribir(const QString& MostradoAux, const QString& HabladoAux = {});

  // The shown line without the display's direction marks: what braille shows.
  [[nodiscard]] QString Linea() const;
  // What "Copiar" puts on the clipboard; empty while there is nothing to copy.
  [[nodiscard]] QString TextoACopiar() const;
  // Copies the selection, if there is one; says whether there was.
  bool CopiarSeleccion() const;

  // 1 where the shown text opens with a direction mark: Linea()'s offsets are the text's less it.
  [[nodiscard]] int Marca() const;
  // The caret and the selection's other end, in offsets of Linea().
  [[nodiscard]] int Cursor() const { return Cursor_; }
  [[nodiscard]] int Ancla() const { return Ancla_; }
  void Seleccionar(int AnclaAux, int CursorAux);

  // The room its text needs in a font, border and clearance included: two lines high, and only
  // the border wide, since the text wraps and shrinks to the width it has.
  [[nodiscard]] QSize EspacioDelTexto(const QFont& FuenteAux) const;

 signals:
  // After each Escribir, with the shown line.
  void Escrito(const QString& LineaAux);

 protected:
  void contextMenuEvent(QContextMenuEvent* EventoAux) override;
  void keyPressEvent(QKeyEvent* EventoAux) override;
  void mouseReleaseEvent(QMouseEvent* EventoAux) override;
  void mouseDoubleClickEvent(QMouseEvent* EventoAux) override;
  void focusInEvent(QFocusEvent* EventoAux) override;
  void resizeEvent(QResizeEvent* EventoAux) override;
  void changeEvent(QEvent* EventoAux) override;
  void paintEvent(QPaintEvent* EventoAux) override;

 private:
  void Copiar() const;
  void AbrirMenu(const QPoint* RatonAux);  // where the mouse asked for it; none from the keyboard
  void Ajustar();
  void Colorear();
  [[nodiscard]] bool Cabe(const QFont& FuenteAux) const;
  void LeerSeleccion();
  void Aplicar();

  QMenu Menu_;
  QAction* Copiar_;
  bool Ajustando_ = false;
  int Cursor_ = 0;
  int Ancla_ = 0;
};

}  // namespace velmaras::ui
