// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The value box in the main window: the number converted is the one it shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>
#include <string>

#include "LocalidadFijada.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::frmVelmaras;

class CajaEnLaVentana : public ::testing::Test {
 protected:
  CajaEnLaVentana() { ventana.show(); }

  QLineEdit& Valor() {
    auto* caja = ventana.findChild<QLineEdit*>("Text1");
    if (caja == nullptr) throw std::runtime_error("no hay Text1");
    return *caja;
  }
  QString Resultado() { return ventana.findChild<QLabel*>("Label1")->text(); }
  QImage Pintada(const QString& TextoAux) {
    Valor().setText(TextoAux);
    return Valor().grab().toImage();
  }

 private:
  LocalidadFijada localidad_{"es_ES.UTF-8"};  // before the window, which reads it when it loads

 protected:
  frmVelmaras ventana;
};

// What turns the digits around, or draws a blank or a box between them, makes the box show
// another text than its characters spell without it: that text is no number, and the line stays
// empty.  The box's pixels show the difference.
TEST_F(CajaEnLaVentana, LoQueMuestraOtroNumeroNoSeConvierte) {
  const struct {
    const char* Nombre;
    QString Escrito;
    QString SinElCaracter;  // what the characters spell without the one in question
    QString Mostrado;       // a plain text drawn as the written one is, where there is one
  } textos[] = {
      {"inversion", QString::fromUtf8("\u202E54\u202C"), "54", "45"},
      {"inversion_con_coma", QString::fromUtf8("\u202E5,1\u202C"), "5,1", "1,5"},
      {"inversion_dentro", QString::fromUtf8("1\u202E0001\u202C"), "10001", "11000"},
      {"aislamiento_derecha_a_izquierda", QString::fromUtf8("\u2067-5\u2069"), "-5", "5-"},
      {"relleno_hangul", QString::fromUtf8("1\u31642"), "12", {}},
      {"relleno_inicial_hangul", QString::fromUtf8("1\u115F2"), "12", {}},
  };
  for (const auto& texto : textos) {
    SCOPED_TRACE(texto.Nombre);
    const QImage sinElCaracter = Pintada(texto.SinElCaracter);
    ASSERT_NE(Resultado(), "");
    const QImage escrito = Pintada(texto.Escrito);
    EXPECT_NE(escrito, sinElCaracter) << "la caja dibuja lo mismo";
    if (!texto.Mostrado.isEmpty()) {
      EXPECT_EQ(escrito, Pintada(texto.Mostrado));
    }
    Valor().setText(texto.Escrito);
    EXPECT_EQ(Resultado(), "");
  }
}

}  // namespace
