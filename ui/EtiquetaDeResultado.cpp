// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/EtiquetaDeResultado.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmaras::ui {

EtiquetaDeResultado::EtiquetaDeResultado(QWidget* PadreAux) : QLabel(PadreAux), Menu_(this) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setContentsMargins(1, 1, 1, 1);  // the border's room
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Selecting with the mouse would give the label click focus: it stays out of the focus chain.
  setFocusPolicy(Qt::NoFocus);
  Menu_.addAction(QStringLiteral("Copiar"), this,
                  [this] { QGuiApplication::clipboard()->setText(TextoACopiar()); });
}

void EtiquetaDeResultado::Escribir(const QString& TextoAux) {
  setText(TextoAux);
  Ajustar();
}

QString EtiquetaDeResultado::TextoACopiar() const {
  return hasSelectedText() ? selectedText() : text();
}

void EtiquetaDeResultado::contextMenuEvent(QContextMenuEvent* EventoAux) {
  Menu_.popup(EventoAux->globalPos());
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
  const QRect caja = contentsRect().adjusted(1, 1, -1, -1);  // a pixel clear of the border
  const QFontMetrics medidas(FuenteAux);
  // Most results take one line: that is cheap to tell, and each keystroke asks.
  if (medidas.horizontalAdvance(text()) <= caja.width() && medidas.height() <= caja.height())
    return true;
  const QRect medida = medidas.boundingRect(caja, Qt::TextWordWrap | Qt::AlignCenter, text());
  return medida.width() <= caja.width() && medida.height() <= caja.height();
}

}  // namespace velmaras::ui
