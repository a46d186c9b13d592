// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/Linea.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPen>

namespace velmaras::ui {
namespace {

// A screen reader hears a line as the separator it draws, not as an empty filler; a line kept
// quiet reads as not shown.
class LineaAccesible : public QAccessibleWidget {
 public:
  explicit LineaAccesible(Linea& LineaAux) : QAccessibleWidget(&LineaAux, QAccessible::Separator) {}

  QAccessible::State state() const override {
    QAccessible::State estado = QAccessibleWidget::state();
    if (!static_cast<const Linea*>(widget())->Oida()) estado.invisible = true;
    return estado;
  }
};

QAccessibleInterface* ComoSeparador(const QString&, QObject* ObjetoAux) {
  auto* linea = dynamic_cast<Linea*>(ObjetoAux);
  return linea == nullptr ? nullptr : new LineaAccesible(*linea);
}

}  // namespace

Linea::Linea(QWidget& PadreAux, const QColor& ColorAux, int AnchoAux)
    : QWidget(&PadreAux), Color_(ColorAux), Ancho_(AnchoAux) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Installed after QApplication's own factory, so that it is asked first.
  [[maybe_unused]] static const bool instalada = (QAccessible::installFactory(ComoSeparador), true);
}

// The widget covers the line's bounding box, widened by the line's width downwards and to the
// right; the points are kept relative to it.
void Linea::Unir(QPoint DesdeAux, QPoint HastaAux) {
  const QRect caja = QRect(DesdeAux, HastaAux).normalized().adjusted(0, 0, Ancho_, Ancho_);
  setGeometry(caja);
  Desde_ = DesdeAux - caja.topLeft();
  Hasta_ = HastaAux - caja.topLeft();
  update();
}

void Linea::FijarColor(const QColor& ColorAux) {
  Color_ = ColorAux;
  update();
}

void Linea::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // A pen of width w is centred on its path: shift it by half a width so it covers rows y..y+w-1.
  const QPointF mitad(0, Ancho_ / 2.0);
  pintor.setPen(QPen(Color_, Ancho_, Qt::SolidLine, Qt::FlatCap));
  pintor.drawLine(QPointF(Desde_) + mitad, QPointF(Hasta_) + mitad);
}

}  // namespace velmaras::ui
