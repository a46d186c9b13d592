// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QPushButton;
class QKeyEvent;

// A window with a fixed dialog frame (title and close box only) whose controls are laid out in
// twips, shown at the screen's DPI and grown with the default font where it is wider than the
// layout's.  It raises its load event, Cargar, once, after the controls exist and before the first
// showing; it is centred on the screen each time it is shown (its top-left corner kept on a
// screen smaller than itself), and kept out of the task bar.
// exec() shows it modally.
namespace velmaras::ui {

class VentanaFija : public QDialog {
 public:
  // The client area's size, in twips.
  VentanaFija(int AnchoTwipsAux, int AltoTwipsAux);

  // Places a control of this window by its left, top, width and height in twips.
  void Colocar(QWidget& ControlAux, int IzquierdaAux, int ArribaAux, int AnchoAux,
               int AltoAux) const;
  [[nodiscard]] QPoint Punto(int XTwipsAux, int YTwipsAux) const;

  // The button that Enter clicks and the one that Esc clicks; either may be none, or both the
  // same.  Without a cancel button Esc does nothing: it never closes the window by itself.  Enter
  // on a focused push button clicks that button.
  void FijarBotones(QPushButton* PorDefectoAux, QPushButton* CancelarAux);

  void setVisible(bool VisibleAux) override;

 protected:
  // The load event.
  virtual void Cargar() {}

  void keyPressEvent(QKeyEvent* EventoAux) override;

 private:
  void Centrar();
  void AplicarBotones();

  double PuntosX_;  // pixels per inch of twips, the font's growth included
  double PuntosY_;
  QPushButton* PorDefecto_ = nullptr;
  QPushButton* Cancelar_ = nullptr;
  bool Cargada_ = false;
};

}  // namespace velmaras::ui
