// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>
#include <vector>

#include "ui/disposicion/EspacioDelTexto.h"

class QPushButton;
class QKeyEvent;
class QMoveEvent;
class QScreen;

// A window with a fixed dialog frame (title and close box only) whose controls are laid out in
// twips, shown at the screen's DPI and grown with the font until every control's text fits its
// place; where the window would then not fit its screen, it takes the largest scale that fits,
// and its font shrinks to match.  It lays itself out afresh, colours included, whenever its
// font, the program's font, the style or the palette changes, when its screen's available area
// changes and when it moves to another screen.  It raises its load event, Cargar, once, after
// the controls exist and before the first showing; it is centred each time it is shown, on the
// screen of the program's active window, and kept out of the task bar.  exec() shows it modally.
namespace velmaras::ui {

class Linea;

class VentanaFija : public QDialog {
 public:
  // The client area's size, in twips.
  VentanaFija(int AnchoTwipsAux, int AltoTwipsAux);

  // Makes a control part of this window, under its name, and places it by its left, top, width
  // and height in twips.  A label that does not wrap its text sizes itself to its text or
  // picture, from that place's corner.  The control's kind says how much room its text needs
  // (EspacioDelTexto.h).
  template <class Control>
  void Colocar(Control& ControlAux, const QString& NombreAux, int IzquierdaAux, int ArribaAux,
               int AnchoAux, int AltoAux) {
    ControlAux.setParent(this);
    ControlAux.setObjectName(NombreAux);
    Colocar(ControlAux, QRect(IzquierdaAux, ArribaAux, AnchoAux, AltoAux),
            [&ControlAux](const QFont& FuenteAux, QSizeF CajaAux) {
              return EscalaParaSuTexto(ControlAux, FuenteAux, CajaAux);
            });
  }
  // Names a line of this window and places it between two points given in twips.
  void Colocar(Linea& LineaAux, const QString& NombreAux, QPoint DesdeAux, QPoint HastaAux);

  // The factor by which the layout's twips grow on the screen's DPI (below 1 where it shrank).
  [[nodiscard]] double Escala() const { return Escala_.value_or(1.0); }

  // The button that Enter clicks and the one that Esc clicks, once the buttons exist; either may
  // be none, or both the same.  Without a cancel button Esc does nothing: it never closes the
  // window by itself.  Enter on a focused push button clicks that button.
  void FijarBotones(QPushButton* PorDefectoAux, QPushButton* CancelarAux);

  void setVisible(bool VisibleAux) override;

 protected:
  // The load event.
  virtual void Cargar() {}
  // Sets the window's own colours for its palette; called by Disponer.
  virtual void Colorear() {}

  // Lays the window out for its font, style and screen and sets its colours.  The windows call
  // it once their controls exist; it runs again at every change of those.
  void Disponer();

  bool event(QEvent* EventoAux) override;
  void changeEvent(QEvent* EventoAux) override;
  void keyPressEvent(QKeyEvent* EventoAux) override;
  void moveEvent(QMoveEvent* EventoAux) override;

 private:
  struct Colocado {
    QWidget* Control;
    QRect Twips;
    std::function<double(const QFont&, QSizeF)> EscalaParaSuTexto;
  };
  struct LineaColocada {
    Linea* Trazo;
    QPoint Desde;  // twips
    QPoint Hasta;
  };

  // Pixels per inch of twips, the scale included.
  [[nodiscard]] double PuntosX() const { return logicalDpiX() * Escala(); }
  [[nodiscard]] double PuntosY() const { return logicalDpiY() * Escala(); }
  [[nodiscard]] QScreen* PantallaDeDestino() const;
  [[nodiscard]] double EscalaNecesaria(const QFont& FuenteAux) const;
  [[nodiscard]] QFont FuenteQueCabe(const QFont& BaseAux, double CabeAux) const;
  [[nodiscard]] double EscalaQueCabe(const QScreen& PantallaAux) const;
  [[nodiscard]] QMargins MarcoConocido() const;
  [[nodiscard]] QMargins MarcoPrevisto() const;
  void ConocerMarco();
  void Colocar(QWidget& ControlAux, QRect TwipsAux,
               std::function<double(const QFont&, QSizeF)> EscalaAux);
  void Ajustar();
  void Ubicar(const Colocado& ColocadoAux) const;
  void Ubicar(const LineaColocada& LineaAux) const;
  void Centrar();

  const QSize Twips_;
  std::vector<Colocado> Colocados_;
  std::vector<LineaColocada> Lineas_;
  std::optional<double> Escala_;       // none until the window is first laid out
  // While the window's font is shrunk to fit the screen, the font it gives way to, with only what
  // was set on the window set: nothing for the program's.
  std::optional<QFont> Base_;
  std::optional<QMargins> MarcoReal_;  // the window manager's frame, once known
  bool Disponiendo_ = false;
  QPushButton* Cancelar_ = nullptr;
  bool Cargada_ = false;
};

}  // namespace velmaras::ui
