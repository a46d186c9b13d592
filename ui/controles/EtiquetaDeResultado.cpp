// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/EtiquetaDeResultado.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/controles/DeIzquierdaADerecha.h"

namespace velmaras::ui {

EtiquetaDeResultado::EtiquetaDeResultado(QWidget* PadreAux)
    : QLabel(PadreAux), Menu_(this), Copiar_(Menu_.addAction(QStringLiteral("Copiar"))) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setContentsMargins(1, 1, 1, 1);  // the border's room
  // Selectable by keys too: focused, the label shows a caret, the sign of its focus, and Shift
  // with the arrows selects part of the line for Ctrl+C.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The one output, one Tab away for keyboard and screen reader users; a click, as before,
  // selects text and leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(QStringLiteral("sin resultado"));
  connect(Copiar_, &QAction::triggered, this, [this] { Copiar(); });
}

void EtiquetaDeResultado::Escribir(const QString& TextoAux) {
  setText(TextoAux);
  // Without a name of its own the label is read as its text; an empty one would leave a screen
  // reader only the caption, read twice.
  const QString nombre = TextoAux.isEmpty() ? QStringLiteral("sin resultado") : QString();
  if (nombre != accessibleName()) setAccessibleName(nombre);
  Ajustar();
}

QString EtiquetaDeResultado::TextoACopiar() const {
  return SinDeIzquierdaADerecha(hasSelectedText() ? selectedText() : text());
}

QSize EtiquetaDeResultado::EspacioDelTexto(const QFont& FuenteAux) const {
  const QMargins borde = contentsMargins() + QMargins(Holgura, Holgura, Holgura, Holgura);
  const int dosLineas = QFontMetrics(FuenteAux)
                            .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, QStringLiteral("0\n0"))
                            .height();
  return {borde.left() + borde.right(), dosLineas + borde.top() + borde.bottom()};
}

// Nothing to copy leaves the user's clipboard as it was.
void EtiquetaDeResultado::Copiar() const {
  const QString texto = TextoACopiar();
  if (!texto.isEmpty()) QGuiApplication::clipboard()->setText(texto);
}

// Opened from the keyboard, the menu stands over the label and starts on its item, which a
// screen reader then reads.
void EtiquetaDeResultado::AbrirMenu(const QPoint* RatonAux) {
  Copiar_->setEnabled(!TextoACopiar().isEmpty());
  Menu_.popup(RatonAux != nullptr ? *RatonAux : mapToGlobal(contentsRect().center()));
  if (RatonAux == nullptr && Copiar_->isEnabled()) Menu_.setActiveAction(Copiar_);
}

void EtiquetaDeResultado::contextMenuEvent(QContextMenuEvent* EventoAux) {
  const QPoint raton = EventoAux->globalPos();
  AbrirMenu(EventoAux->reason() == QContextMenuEvent::Mouse ? &raton : nullptr);
  EventoAux->accept();
}

void EtiquetaDeResultado::keyPressEvent(QKeyEvent* EventoAux) {
  if (EventoAux->matches(QKeySequence::Copy)) {
    Copiar();
  } else if ((EventoAux->key() == Qt::Key_Menu && EventoAux->modifiers() == Qt::NoModifier) ||
             (EventoAux->key() == Qt::Key_F10 && EventoAux->modifiers() == Qt::ShiftModifier)) {
    AbrirMenu(nullptr);
  } else {
    QLabel::keyPressEvent(EventoAux);
    return;
  }
  EventoAux->accept();
}

void EtiquetaDeResultado::resizeEvent(QResizeEvent* EventoAux) {
  QLabel::resizeEvent(EventoAux);
  Ajustar();
}

// A new font for the window, or for the whole program, is the new size to start from.
void EtiquetaDeResultado::changeEvent(QEvent* EventoAux) {
  QLabel::changeEvent(EventoAux);
  if (EventoAux->type() == QEvent::FontChange && !Ajustando_) Ajustar();
}

// Drawn in the device's own pixels: the label covers those between its edges times the scale,
// each rounded, as Qt clips it; each side fills the outermost of them, as many as the scale
// rounds one pixel to, and at least one.
void EtiquetaDeResultado::paintEvent(QPaintEvent* EventoAux) {
  QLabel::paintEvent(EventoAux);
  QPainter pintor(this);
  const QTransform aDispositivo = pintor.deviceTransform();
  const double escala = devicePixelRatioF();
  const QPointF origen = aDispositivo.map(QPointF(0, 0));
  const auto pixel = [](double DispositivoAux) {
    return static_cast<int>(std::lround(DispositivoAux));
  };
  const QRect cubierto(
      QPoint(pixel(origen.x()), pixel(origen.y())),
      QPoint(pixel(origen.x() + width() * escala) - 1, pixel(origen.y() + height() * escala) - 1));
  const int grosor = std::max(1, static_cast<int>(std::lround(escala)));
  const QColor color = palette().color(foregroundRole());
  const QTransform aLocal = aDispositivo.inverted();
  for (const QRect& lado :
       {QRect(cubierto.left(), cubierto.top(), cubierto.width(), grosor),
        QRect(cubierto.left(), cubierto.bottom() - grosor + 1, cubierto.width(), grosor),
        QRect(cubierto.left(), cubierto.top(), grosor, cubierto.height()),
        QRect(cubierto.right() - grosor + 1, cubierto.top(), grosor, cubierto.height())}) {
    pintor.fillRect(aLocal.mapRect(QRectF(lado)), color);
  }
}

void EtiquetaDeResultado::Ajustar() {
  const QFont deLaVentana = parentWidget() != nullptr ? parentWidget()->font() : QFont();
  QFont fuente = deLaVentana;
  if (fuente.pointSizeF() > 0) {  // a font sized in pixels is left as it is
    while (!Cabe(fuente) && fuente.pointSizeF() - 0.5 >= Minimo) {
      fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    }
  }
  if (fuente == font()) return;
  Ajustando_ = true;
  // The window's own font is left to be inherited, so that a later change of it reaches here.
  setFont(fuente == deLaVentana ? QFont() : fuente);
  Ajustando_ = false;
}

bool EtiquetaDeResultado::Cabe(const QFont& FuenteAux) const {
  const QRect caja = contentsRect().adjusted(Holgura, Holgura, -Holgura, -Holgura);
  const QFontMetrics medidas(FuenteAux);
  // Most results take one line: that is cheap to tell, and each keystroke asks.
  if (medidas.horizontalAdvance(text()) <= caja.width() && medidas.height() <= caja.height())
    return true;
  const QRect medida = medidas.boundingRect(caja, Qt::TextWordWrap | Qt::AlignCenter, text());
  return medida.width() <= caja.width() && medida.height() <= caja.height();
}

}  // namespace velmaras::ui
