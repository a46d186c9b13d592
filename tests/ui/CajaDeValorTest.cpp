// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The value box in the main window: the number converted is the one it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPalette>
#include <stdexcept>
#include <string>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "ui/controles/CajaDeValor.h"
#include "ui/controles/Colores.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::CajaDeValor;
using velmaras::ui::frmVelmaras;

class CajaEnLaVentana : public ::testing::Test {
 protected:
  CajaEnLaVentana() { ventana.show(); }

  QLineEdit& Valor() {
    auto* caja = ventana.findChild<QLineEdit*>("Text1");
    if (caja == nullptr) throw std::runtime_error("no hay Text1");
    return *caja;
  }
  QString Resultado() { return ventana.findChild<QTextEdit*>("Label1")->toPlainText(); }
  // The text as drawn, without the frame, which tells a readable value from one that is not.
  QImage Pintada(const QString& TextoAux) {
    Valor().setText(TextoAux);
    return Valor().grab(Valor().rect().adjusted(3, 3, -3, -3)).toImage();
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

struct Descrita {
  const char* Nombre;
  const char* Localidad;
  QString Texto;
  QString Descripcion;
};

class DescripcionDeLaCaja : public ::testing::TestWithParam<Descrita> {};

// The description waits for the box's first paint, and comes just after it.
QString DescripcionPintada(CajaDeValor& CajaAux) {
  (void)CajaAux.grab();
  QCoreApplication::processEvents();
  return CajaAux.accessibleDescription();
}

// The description says how the locale writes a number and, first, when the text is none; a
// number beyond a double's range is one, which the result line speaks of.
TEST_P(DescripcionDeLaCaja, DiceComoSeEscribeUnNumero) {
  const LocalidadFijada localidad(GetParam().Localidad);
  CajaDeValor caja;
  caja.FijarProposito("Valor que se convierte");
  caja.setText("1");  // the text as a user leaves it: a change
  caja.setText(GetParam().Texto);
  EXPECT_EQ(DescripcionPintada(caja), GetParam().Descripcion);
}

const QString NoEs = QString::fromUtf8("No es un número; ");

INSTANTIATE_TEST_SUITE_P(
    Localidades, DescripcionDeLaCaja,
    ::testing::Values(
        Descrita{"es_ES_numero", "es_ES.UTF-8", "2,5",
                 "Valor que se convierte; use la coma decimal"},
        Descrita{"es_ES_punto", "es_ES.UTF-8", "2.5",
                 NoEs + "Valor que se convierte; use la coma decimal"},
        Descrita{"es_ES_letras", "es_ES.UTF-8", "abc",
                 NoEs + "Valor que se convierte; use la coma decimal"},
        Descrita{"es_ES_con_unidad", "es_ES.UTF-8", "12,5 km",
                 NoEs + "Valor que se convierte; use la coma decimal"},
        Descrita{"es_ES_vacia", "es_ES.UTF-8", "", "Valor que se convierte; use la coma decimal"},
        Descrita{"es_ES_fuera_de_rango", "es_ES.UTF-8", "1e400",
                 "Valor que se convierte; use la coma decimal"},
        Descrita{"en_US_numero", "en_US.UTF-8", "2.5",
                 "Valor que se convierte; use el punto decimal"},
        Descrita{"C_coma", "C", "2,5", NoEs + "Valor que se convierte; use el punto decimal"},
        Descrita{"ar_EG_numero", "ar_EG.UTF-8", "2",
                 QString::fromUtf8("Valor que se convierte; use «٫» como separador decimal")}),
    NombreDeFila{});

// The description follows the text both ways.
TEST(DescripcionDeLaCaja, VuelveCuandoElTextoEsUnNumero) {
  const LocalidadFijada localidad("es_ES.UTF-8");
  CajaDeValor caja;
  EXPECT_EQ(DescripcionPintada(caja), "use la coma decimal");
  caja.setText("2.5");
  EXPECT_EQ(caja.accessibleDescription(), NoEs + "use la coma decimal");
  caja.setText("2,5");
  EXPECT_EQ(caja.accessibleDescription(), "use la coma decimal");
}

// The description's mark, which comes from Qt's data for the locale where Qt knows it, is the one
// the box reads, which comes from ICU's: "1", the mark, "5" is 1.5.
struct MarcaDeLocalidad {
  const char* Nombre;
  const char* Localidad;
};

class MarcaDescrita : public ::testing::TestWithParam<MarcaDeLocalidad> {};

QString MarcaNombrada(const QString& DescripcionAux) {
  if (DescripcionAux == "use la coma decimal") return ",";
  if (DescripcionAux == "use el punto decimal") return ".";
  const QString antes = QString::fromUtf8("use «");
  const QString despues = QString::fromUtf8("» como separador decimal");
  if (!DescripcionAux.startsWith(antes) || !DescripcionAux.endsWith(despues)) return {};
  return DescripcionAux.mid(antes.size(), DescripcionAux.size() - antes.size() - despues.size());
}

TEST_P(MarcaDescrita, EsLaQueLaCajaLee) {
  const LocalidadFijada localidad(GetParam().Localidad);
  CajaDeValor caja;
  const QString marca = MarcaNombrada(DescripcionPintada(caja));
  ASSERT_FALSE(marca.isEmpty()) << caja.accessibleDescription().toStdString();
  caja.setText("1" + marca + "5");
  EXPECT_EQ(caja.Valor(), 1.5) << marca.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Localidades, MarcaDescrita,
    ::testing::Values(MarcaDeLocalidad{"es_CO", "es_CO.UTF-8"}, MarcaDeLocalidad{"de_CH", "de_CH"},
                      MarcaDeLocalidad{"pt_BR", "pt_BR.UTF-8"}, MarcaDeLocalidad{"fr_FR", "fr_FR"},
                      MarcaDeLocalidad{"ar_EG", "ar_EG.UTF-8"}, MarcaDeLocalidad{"fa_IR", "fa_IR"},
                      MarcaDeLocalidad{"bn_BD", "bn_BD"}, MarcaDeLocalidad{"C", "C.UTF-8"},
                      MarcaDeLocalidad{"sin_datos", "xx_YY.UTF-8"}),
    NombreDeFila{});

// The frame's middle on the left, inside the style's outer pixel.
QColor Marco(const QImage& ImagenAux) { return ImagenAux.pixelColor(1, ImagenAux.height() / 2); }

// A text that is no number frames the box in a red that keeps 3:1 against the window, in a light
// and in a dark palette, and in another colour that keeps it where no red does; nothing else
// opens, and the frame goes with a number.
TEST_F(CajaEnLaVentana, UnTextoQueNoEsNumeroSeVeEnElMarco) {
  const auto hacer = [](QColor VentanaAux, QColor TextoAux) {
    QPalette hecha;
    hecha.setColor(QPalette::Window, VentanaAux);
    hecha.setColor(QPalette::WindowText, TextoAux);
    hecha.setColor(QPalette::Base, VentanaAux);
    hecha.setColor(QPalette::Text, TextoAux);
    return hecha;
  };
  const struct {
    QPalette Paleta;
    bool Rojo;
  } paletas[] = {{ventana.palette(), true},
                 {hacer(QColor(0x20, 0x20, 0x20), Qt::white), true},
                 {hacer(QColor(0x80, 0x80, 0x80), Qt::black), false}};
  for (const auto& [paleta, rojo] : paletas) {
    SCOPED_TRACE(paleta.color(QPalette::Window).name().toStdString());
    ventana.setPalette(paleta);
    Valor().setText("2,5");
    const QImage numero = Valor().grab().toImage();
    Valor().setText("2.5");
    const QImage ilegible = Valor().grab().toImage();
    EXPECT_EQ(Resultado(), "");
    const QColor marco = Marco(ilegible);
    EXPECT_NE(marco, Marco(numero));
    EXPECT_GE(velmaras::ui::Contraste(marco, paleta.color(QPalette::Window)), 3.0);
    if (rojo) {
      EXPECT_GT(marco.red(), marco.green() + 0x40) << marco.name().toStdString();
      EXPECT_GT(marco.red(), marco.blue() + 0x40) << marco.name().toStdString();
    }
    Valor().setText("2,5");
    EXPECT_EQ(Valor().grab().toImage(), numero);
  }
  int abiertas = 0;
  for (const QWidget* ventanaAbierta : QApplication::topLevelWidgets()) {
    abiertas += ventanaAbierta->isVisible() ? 1 : 0;
  }
  EXPECT_EQ(abiertas, 1) << "ni diálogo ni globo de ayuda";
}

}  // namespace
