// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The result label's border on the window's pixels, at the scale factor the process runs at:
// tests/CMakeLists.txt runs it again at 1.25, 1.5, 1.75 and 2, as fractional scaling does.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>

#include "Pixeles.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

// The device pixels of the window that a widget covers, as Qt maps it there: those between its
// edges times the scale, each rounded.
QRect Cubiertos(const QRect& LogicoAux, double EscalaAux) {
  const auto pixel = [EscalaAux](int BordeAux) {
    return static_cast<int>(std::lround(BordeAux * EscalaAux));
  };
  return {QPoint(pixel(LogicoAux.left()), pixel(LogicoAux.top())),
          QPoint(pixel(LogicoAux.left() + LogicoAux.width()) - 1,
                 pixel(LogicoAux.top() + LogicoAux.height()) - 1)};
}

// Each side's outermost row or column of device pixels is black from corner to corner, and the
// label is white within; in the window, its background lies just outside.
void ComprobarLados(const QImage& ImagenAux, const QRect& CajaAux,
                    const std::optional<QColor>& FueraAux) {
  SCOPED_TRACE(testing::Message() << "escala " << ImagenAux.devicePixelRatio());
  const QColor negro(Qt::black);
  const struct {
    const char* Nombre;
    QPoint Desde;
    QPoint Paso;  // along the side
    QPoint Fuera;
    int Largo;
  } lados[] = {
      {"arriba", CajaAux.topLeft(), {1, 0}, {0, -1}, CajaAux.width()},
      {"abajo", CajaAux.bottomLeft(), {1, 0}, {0, 1}, CajaAux.width()},
      {"izquierda", CajaAux.topLeft(), {0, 1}, {-1, 0}, CajaAux.height()},
      {"derecha", CajaAux.topRight(), {0, 1}, {1, 0}, CajaAux.height()},
  };
  for (const auto& lado : lados) {
    SCOPED_TRACE(lado.Nombre);
    int faltan = 0;
    for (int i = 0; i < lado.Largo; ++i) {
      if (ImagenAux.pixelColor(lado.Desde + i * lado.Paso) != negro) ++faltan;
    }
    EXPECT_EQ(faltan, 0) << "de " << lado.Largo << " píxeles";
    if (FueraAux) {
      EXPECT_EQ(ImagenAux.pixelColor(lado.Desde + lado.Largo / 2 * lado.Paso + lado.Fuera),
                *FueraAux);
    }
  }
  EXPECT_EQ(ImagenAux.pixelColor(CajaAux.center() + QPoint(CajaAux.width() / 3, 0)),
            QColor(Qt::white));
}

// In the window, where the scale may put the label's edges between pixels, and grabbed alone.
TEST(BordeDelResultado, CuatroLadosEnteros) {
  velmaras::ui::frmVelmaras ventana;
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  QWidget& etiqueta = *ventana.findChild<QWidget*>("Label1");
  const QImage enLaVentana = pixeles::Captura(ventana);
  ComprobarLados(enLaVentana, Cubiertos(etiqueta.geometry(), enLaVentana.devicePixelRatio()),
                 ventana.palette().color(QPalette::Window));
  const QImage sola = pixeles::Captura(etiqueta);
  ComprobarLados(sola, Cubiertos(etiqueta.rect(), sola.devicePixelRatio()), std::nullopt);
}

}  // namespace
