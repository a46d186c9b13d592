// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The icons that the install delivers against the picture that the windows show.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

// Premultiplied, so that every fully transparent pixel compares equal whatever its colour.
QImage Normalizada(const QImage& ImagenAux) {
  return ImagenAux.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage IconoDeLasVentanas() { return Normalizada(velmaras::ui::IconoDelPrograma().toImage()); }

QSet<QRgb> Colores(const QImage& ImagenAux) {
  QSet<QRgb> colores;
  for (int y = 0; y < ImagenAux.height(); ++y) {
    for (int x = 0; x < ImagenAux.width(); ++x) colores.insert(ImagenAux.pixel(x, y));
  }
  return colores;
}

TEST(Iconos, ElDelProgramaEsDe32PorCon16ColoresALoSumo) {
  const QImage icono = IconoDeLasVentanas();
  ASSERT_EQ(icono.size(), QSize(32, 32));
  EXPECT_LE(Colores(icono).size(), 16);
}

TEST(Iconos, LasDosVentanasMuestranElMismo) {
  velmaras::ui::frmVelmaras principal;
  velmaras::ui::frmAbout creditos;
  const QImage icono = IconoDeLasVentanas();
  for (const QWidget* ventana :
       {static_cast<QWidget*>(&principal), static_cast<QWidget*>(&creditos)}) {
    EXPECT_EQ(Normalizada(ventana->windowIcon().pixmap(32, 32).toImage()), icono)
        << ventana->windowTitle().toStdString();
  }
  const auto* cuadro = creditos.findChild<QLabel*>("picIcon");
  ASSERT_NE(cuadro, nullptr);
  EXPECT_EQ(Normalizada(cuadro->pixmap().toImage()), icono);
}

TEST(Iconos, ElPngDelTemaEsElDeLasVentanas) {
  const QImage png(QStringLiteral(VELMARAS_PNG_32));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(Normalizada(png), IconoDeLasVentanas());
}

// The SVG is drawn on the picture's own grid, so at 32 pixels every pixel is the picture's but
// along the slanted and rounded edges, which it smooths into colours of no palette.
TEST(Iconos, ElSvgEsElMismoDibujo) {
  QSvgRenderer svg(QStringLiteral(VELMARAS_SVG));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 32, 32));
  QImage dibujo(32, 32, QImage::Format_ARGB32_Premultiplied);
  dibujo.fill(Qt::transparent);
  QPainter pintor(&dibujo);
  svg.render(&pintor);
  pintor.end();

  const QImage icono = IconoDeLasVentanas();
  const QSet<QRgb> paleta = Colores(icono);
  int suavizados = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = dibujo.pixel(x, y);
      if (!paleta.contains(pixel)) {
        ++suavizados;
      } else {
        EXPECT_EQ(pixel, icono.pixel(x, y)) << x << "," << y;
      }
    }
  }
  // 62 today: the corners and the arrowheads' slopes.
  EXPECT_LE(suavizados, 72);
}

}  // namespace
