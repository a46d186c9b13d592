// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/VentanaFija.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "ui/BarraDeTareas.h"
#include "ui/Twips.h"

namespace velmaras::ui {

VentanaFija::VentanaFija(int AnchoTwipsAux, int AltoTwipsAux)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      PuntosX_(logicalDpiX() * EscalaDeFuente(font(), logicalDpiX())),
      PuntosY_(logicalDpiY() * EscalaDeFuente(font(), logicalDpiX())) {
  setSizeGripEnabled(false);
  setFixedSize(TwipsAPixeles(AnchoTwipsAux, PuntosX_), TwipsAPixeles(AltoTwipsAux, PuntosY_));
}

void VentanaFija::Colocar(QWidget& ControlAux, int IzquierdaAux, int ArribaAux, int AnchoAux,
                          int AltoAux) const {
  ControlAux.setGeometry(
      RectanguloDeTwips(IzquierdaAux, ArribaAux, AnchoAux, AltoAux, PuntosX_, PuntosY_));
}

QPoint VentanaFija::Punto(int XTwipsAux, int YTwipsAux) const {
  return PuntoDeTwips(XTwipsAux, YTwipsAux, PuntosX_, PuntosY_);
}

void VentanaFija::FijarBotones(QPushButton* PorDefectoAux, QPushButton* CancelarAux) {
  PorDefecto_ = PorDefectoAux;
  Cancelar_ = CancelarAux;
}

void VentanaFija::setVisible(bool VisibleAux) {
  if (VisibleAux && !isVisible()) {
    if (!std::exchange(Cargada_, true)) Cargar();
    AplicarBotones();
    Centrar();
    OmitirBarraDeTareas(*this);
  }
  QDialog::setVisible(VisibleAux);
}

void VentanaFija::keyPressEvent(QKeyEvent* EventoAux) {
  // Return on a focused push button clicks it, as on every desktop; it reaches the window because
  // no button here is an auto-default one.  Anywhere else it clicks the default button, if any.
  const bool intro = (EventoAux->key() == Qt::Key_Return || EventoAux->key() == Qt::Key_Enter) &&
                     (EventoAux->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (auto* enfocado = qobject_cast<QPushButton*>(focusWidget()); intro && enfocado != nullptr) {
    if (enfocado->isEnabled()) enfocado->click();
    return;
  }
  if (EventoAux->matches(QKeySequence::Cancel)) {
    if (Cancelar_ != nullptr && Cancelar_->isEnabled()) Cancelar_->click();
    return;  // QDialog would reject, closing the window with no click
  }
  QDialog::keyPressEvent(EventoAux);
}

// In a dialog every push button is an auto-default one, and QDialog makes the first of them the
// default button when none is: only the one named in FijarBotones may be it.
void VentanaFija::AplicarBotones() {
  for (QPushButton* boton : findChildren<QPushButton*>()) {
    boton->setAutoDefault(false);
    boton->setDefault(boton == PorDefecto_);
  }
}

// The client area is centred: before the first showing the window manager's frame is unknown.
// On a screen smaller than the window the corner stays inside the available area, and the
// position is the frame's (move), so that the title bar stays within reach.  Without any screen
// nothing is placed (Qt then refuses to create the window; the program's start ends before that,
// in ExigirPantalla).
void VentanaFija::Centrar() {
  const QScreen* pantalla = screen();
  if (pantalla == nullptr) return;
  const QRect zona = pantalla->availableGeometry();
  const QPoint centrada = zona.center() - QPoint(width() / 2, height() / 2);
  if (centrada.x() >= zona.left() && centrada.y() >= zona.top()) {
    setGeometry(QRect(centrada, size()));
  } else {
    move(std::max(centrada.x(), zona.left()), std::max(centrada.y(), zona.top()));
  }
}

}  // namespace velmaras::ui
