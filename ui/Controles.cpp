// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/Controles.h"

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace velmaras::ui {

void ColorDeFondo(QWidget& ControlAux, const QColor& ColorAux) {
  QPalette paleta = ControlAux.palette();
  paleta.setColor(ControlAux.backgroundRole(), ColorAux);
  ControlAux.setPalette(paleta);
  ControlAux.setAutoFillBackground(true);
}

void ColorDeTexto(QWidget& ControlAux, const QColor& ColorAux) {
  QPalette paleta = ControlAux.palette();
  paleta.setColor(ControlAux.foregroundRole(), ColorAux);
  ControlAux.setPalette(paleta);
}

namespace {

// The relative luminance of an sRGB colour.
double Luminancia(const QColor& ColorAux) {
  const auto lineal = [](double CanalAux) {
    return CanalAux <= 0.04045 ? CanalAux / 12.92 : std::pow((CanalAux + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineal(ColorAux.redF()) + 0.7152 * lineal(ColorAux.greenF()) +
         0.0722 * lineal(ColorAux.blueF());
}

}  // namespace

double Contraste(const QColor& UnoAux, const QColor& OtroAux) {
  const double uno = Luminancia(UnoAux);
  const double otro = Luminancia(OtroAux);
  return (std::max(uno, otro) + 0.05) / (std::min(uno, otro) + 0.05);
}

QColor ColorLegible(const QColor& ColorAux, const QPalette& PaletaAux, double MinimoAux) {
  const QColor fondo = PaletaAux.color(QPalette::Window);
  if (Contraste(ColorAux, fondo) >= MinimoAux) return ColorAux;
  const QColor delTema = PaletaAux.color(QPalette::WindowText);
  if (Contraste(delTema, fondo) >= MinimoAux) return delTema;
  return Contraste(Qt::black, fondo) >= Contraste(Qt::white, fondo) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}

void TextoEnLineas(QLabel& EtiquetaAux) {
  EtiquetaAux.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EtiquetaAux.setWordWrap(true);
}

void TextoAjustado(QLabel& EtiquetaAux, const QString& TextoAux) {
  EtiquetaAux.setText(TextoAux);
  EtiquetaAux.adjustSize();
}

void ImagenAjustada(QLabel& CuadroAux, const QPixmap& ImagenAux) {
  CuadroAux.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  CuadroAux.setPixmap(ImagenAux);
  CuadroAux.adjustSize();
}

Linea::Linea(QWidget& PadreAux, const QColor& ColorAux, int AnchoAux)
    : QWidget(&PadreAux), Color_(ColorAux), Ancho_(AnchoAux) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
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
