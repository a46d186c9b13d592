// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QLabel;
class QPixmap;
class QString;

// The settings of labels, picture boxes and lines that the windows use, in the toolkit's terms.
namespace velmaras::ui {

void ColorDeFondo(QWidget& ControlAux, const QColor& ColorAux);
void ColorDeTexto(QWidget& ControlAux, const QColor& ColorAux);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21.
[[nodiscard]] double Contraste(const QColor& UnoAux, const QColor& OtroAux);

// A fixed colour where it keeps at least MinimoAux:1 against the palette's window colour;
// otherwise the palette's text colour, or black or white, whichever contrasts more, should that
// not do either.  A light palette keeps the windows' own colours; a dark one cannot hide them.
[[nodiscard]] QColor ColorLegible(const QColor& ColorAux, const QPalette& PaletaAux,
                                  double MinimoAux);

// Left-aligned text that wraps at word boundaries inside the label's box.
void TextoEnLineas(QLabel& EtiquetaAux);

// Sets the caption of a label that sizes itself to its text, and resizes it.
void TextoAjustado(QLabel& EtiquetaAux, const QString& TextoAux);

// A picture box: shows the picture with a sunken border and sizes itself to fit it.
void ImagenAjustada(QLabel& CuadroAux, const QPixmap& ImagenAux);

// A solid line between two points of its parent, in pixels.  A horizontal line fills the pixel
// rows from its y downwards, Ancho rows in all.
class Linea : public QWidget {
 public:
  Linea(QWidget& PadreAux, const QColor& ColorAux, int AnchoAux);

  void Unir(QPoint DesdeAux, QPoint HastaAux);
  void FijarColor(const QColor& ColorAux);

 protected:
  void paintEvent(QPaintEvent* EventoAux) override;

 private:
  QPoint Desde_;
  QPoint Hasta_;
  QColor Color_;
  int Ancho_;
};

}  // namespace velmaras::ui
