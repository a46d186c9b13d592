// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The result line as it is seen, in locales that write numbers with marks of their own, with
// values pasted together with invisible characters, and under a locale name that ICU refuses.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <string>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "ui/controles/SelectorQt.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;

struct Linea {
  const char* Nombre;
  const char* Localidad;
  int Origen;  // length units
  int Destino;
  QString Valor;
  QString Visible;  // the characters shown, left to right, without their invisible marks
};

class LineaDeResultado : public ::testing::TestWithParam<Linea> {
 protected:
  LineaDeResultado() : localidad_(GetParam().Localidad) { ventana.show(); }

  void Convertir() {
    ventana.findChild<SelectorQt*>("cboVelmaras(0)")->Seleccionar(GetParam().Origen);
    ventana.findChild<SelectorQt*>("cboVelmaras(1)")->Seleccionar(GetParam().Destino);
    ventana.findChild<QLineEdit*>("Text1")->setText(GetParam().Valor);
  }

  static QString SinMarcas(const QString& TextoAux) {
    QString visible;
    for (const QChar caracter : TextoAux) {
      if (caracter.category() != QChar::Other_Format) visible += caracter;
    }
    return visible;
  }

 private:
  LocalidadFijada localidad_;  // before the window, which reads it when it loads

 protected:
  frmVelmaras ventana;
};

// The line is laid out left to right in every locale: each word of it, a number, a unit or the
// arrow, stands right of the one before, however a right-to-left mark in a number lays out that
// number's own characters.  A line of no right-to-left character looks exactly as the same
// visible characters, its invisible marks left out, do.
TEST_P(LineaDeResultado, SeLeeDeIzquierdaADerecha) {
  Convertir();
  auto& resultado = *ventana.findChild<velmaras::ui::TextoDeResultado*>("Label1");
  const QString linea = resultado.toPlainText();
  ASSERT_EQ(SinMarcas(linea), GetParam().Visible);
  QAccessibleTextInterface& texto =
      *QAccessible::queryAccessibleInterface(&resultado)->textInterface();
  int derechaAnterior = std::numeric_limits<int>::min();
  for (qsizetype inicio = 0; inicio < linea.size();) {
    qsizetype fin = linea.indexOf(' ', inicio);
    if (fin < 0) fin = linea.size();
    QRect palabra;
    for (qsizetype i = inicio; i < fin; ++i) {
      if (linea.at(i).category() != QChar::Other_Format) {
        palabra |= texto.characterRect(static_cast<int>(i));
      }
    }
    SCOPED_TRACE(linea.mid(inicio, fin - inicio).toStdString());
    ASSERT_FALSE(palabra.isEmpty());
    EXPECT_GT(palabra.left(), derechaAnterior);
    derechaAnterior = palabra.right();
    inicio = fin + 1;
  }
  if (linea.isRightToLeft() || std::any_of(linea.begin(), linea.end(), [](QChar CaracterAux) {
        return CaracterAux.direction() == QChar::DirAL || CaracterAux.direction() == QChar::DirR;
      })) {
    return;
  }
  const QImage mostrada = resultado.grab().toImage();
  resultado.Escribir(GetParam().Visible);
  EXPECT_TRUE(mostrada == resultado.grab().toImage());
}

const QString Menos = QString::fromUtf8("\u2212");
const QString DecimalArabe = QString::fromUtf8("\u066B");

INSTANTIATE_TEST_SUITE_P(
    Localidades, LineaDeResultado,
    ::testing::Values(
        Linea{"C_negativo", "C", 1, 0, "-3", "-3 cm -> -0.03 m"},
        Linea{"ar_EG_negativo", "ar_EG.UTF-8", 1, 0, "-3", "-3 cm -> -0" + DecimalArabe + "03 m"},
        Linea{"ar_EG_exponente_negativo", "ar_EG.UTF-8", 0, 0, "1e-7", "1E-07 m -> 1E-07 m"},
        Linea{"ar_SA_negativo", "ar_SA.UTF-8", 0, 0, "-3", "-3 m -> -3 m"},
        Linea{"fa_IR_negativo", "fa_IR.UTF-8", 1, 0, "-3",
              Menos + "3 cm -> " + Menos + "0" + DecimalArabe + "03 m"},
        Linea{"he_IL_negativo", "he_IL.UTF-8", 1, 0, "-3", "-3 cm -> -0.03 m"}),
    NombreDeFila{});

// What the box shows is what is read: invisible characters pasted with the digits are left out.
// And a locale name that gives no usable locale reads and writes as C.
const std::string NombreLargo = "es_ES" + std::string(151, 'X') + ".UTF-8";

INSTANTIATE_TEST_SUITE_P(
    Pegados, LineaDeResultado,
    ::testing::Values(Linea{"espacio_de_ancho_cero_detras", "C", 0, 0, QString::fromUtf8("5\u200B"),
                            "5 m -> 5 m"},
                      // Not through fromUtf8, which drops a leading byte-order mark.
                      Linea{"marca_de_orden_delante", "C", 0, 0, QChar(0xFEFF) + QString("5"),
                            "5 m -> 5 m"},
                      Linea{"marca_derecha_a_izquierda_detras", "C", 0, 0,
                            QString::fromUtf8("5\u200F"), "5 m -> 5 m"},
                      Linea{"nulo_delante", "C", 0, 0, QChar(u'\0') + QString("5"), "5 m -> 5 m"},
                      Linea{"localidad_de_nombre_larguisimo", NombreLargo.c_str(), 1, 0, "-1.5",
                            "-1.5 cm -> -0.015 m"}),
    NombreDeFila{});

}  // namespace
