// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// What a screen reader asks of a text when the user moves by word or hears words echoed: the
// piece at, before and after each offset, answered at once and inside the text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <string>
#include <utility>
#include <vector>

#include "ConPlazo.h"
#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::frmVelmaras;

struct Texto {
  const char* Nombre;
  const char* Localidad;
  const char* Valor;  // typed in the value box; the result follows
};

struct Limite {
  const char* Nombre;  // as AT-SPI names it; word start and end are both Qt's word
  QAccessible::TextBoundaryType Tipo;
};

struct Fila {
  std::string Nombre;
  const char* Control;
  Texto De;
  Limite Por;
};

class PiezasDeTexto : public ::testing::TestWithParam<Fila> {
 protected:
  PiezasDeTexto() { ventana.show(); }  // shown, the window fills its lists

  LocalidadFijada localidad{GetParam().De.Localidad};
  frmVelmaras ventana;
};

// Each offset from the start to the end, as far as the text goes: 0, 1, n-1 and n among them.
TEST_P(PiezasDeTexto, RespondenDentroDelTexto) {
  const Fila& fila = GetParam();
  ventana.findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8(fila.De.Valor));
  QAccessibleInterface* control =
      QAccessible::queryAccessibleInterface(ventana.findChild<QWidget*>(fila.Control));
  ASSERT_NE(control, nullptr);
  QAccessibleTextInterface* texto = control->textInterface();
  ASSERT_NE(texto, nullptr);
  const int n = texto->characterCount();
  const QString entero = texto->text(0, n);
  // An empty box is empty; the result, then, reads "sin resultado".
  ASSERT_EQ(n == 0, *fila.De.Valor == '\0' && std::string(fila.Control) == "Text1");
  using Pregunta = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                          int*, int*) const;
  const struct {
    const char* Nombre;
    Pregunta Como;
  } preguntas[] = {{"en", &QAccessibleTextInterface::textAtOffset},
                   {"antes", &QAccessibleTextInterface::textBeforeOffset},
                   {"despues", &QAccessibleTextInterface::textAfterOffset}};
  // The piece at an offset, to tell those before and after it by.
  const auto en = [&](int OffsetAux) {
    std::pair<int, int> pieza;
    ConPlazo(fila.Nombre + " en " + std::to_string(OffsetAux), [&] {
      return texto->textAtOffset(OffsetAux, fila.Por.Tipo, &pieza.first, &pieza.second);
    });
    return pieza;
  };
  for (const auto& pregunta : preguntas) {
    for (int offset = 0; offset <= n; ++offset) {
      const std::string cual = std::string(pregunta.Nombre) + " " + std::to_string(offset);
      int inicio = -1;
      int fin = -1;
      const QString pieza = ConPlazo(fila.Nombre + " " + cual, [&] {
        return (texto->*pregunta.Como)(offset, fila.Por.Tipo, &inicio, &fin);
      });
      SCOPED_TRACE(cual + " -> " + std::to_string(inicio) + "-" + std::to_string(fin));
      ASSERT_LE(0, inicio);
      ASSERT_LE(inicio, fin);
      ASSERT_LE(fin, n);
      EXPECT_EQ(pieza, entero.mid(inicio, fin - inicio));
      if (pregunta.Como == &QAccessibleTextInterface::textAtOffset) {
        // The piece reaches its offset: it holds it, or ends there.
        EXPECT_LE(inicio, offset);
        EXPECT_LE(offset, fin);
        if (n > 0 && (fila.Por.Tipo == QAccessible::LineBoundary || offset == n)) {
          EXPECT_FALSE(pieza.isEmpty());  // at the end, the last piece
        }
        if (fila.Por.Tipo == QAccessible::LineBoundary) {
          EXPECT_EQ(pieza, entero);
        }
      } else if (pregunta.Como == &QAccessibleTextInterface::textBeforeOffset) {
        EXPECT_LE(fin, en(offset).first);
        if (en(offset).first > 0) {
          EXPECT_FALSE(pieza.isEmpty());
        }
      } else {
        EXPECT_GE(inicio, en(offset).second);
        if (en(offset).second < n) {
          EXPECT_FALSE(pieza.isEmpty());
        }
      }
    }
  }
}

std::vector<Fila> Filas() {
  const Texto textos[] = {{"vacio", "C", ""},
                          {"cien", "C", "100"},
                          {"negativo", "C", "-5"},
                          {"negativo_de_derecha_a_izquierda", "ar_EG.UTF-8", "\u061c-\u0665"}};
  const Limite limites[] = {{"comienzo_de_palabra", QAccessible::WordBoundary},
                            {"fin_de_palabra", QAccessible::WordBoundary},
                            {"comienzo_de_frase", QAccessible::SentenceBoundary},
                            {"comienzo_de_linea", QAccessible::LineBoundary}};
  std::vector<Fila> filas;
  for (const char* control : {"Label1", "Text1"}) {
    for (const Texto& de : textos) {
      for (const Limite& por : limites) {
        filas.push_back({std::string(control) + "_" + de.Nombre + "_" + por.Nombre, control, de,
                         por});
      }
    }
  }
  return filas;
}

INSTANTIATE_TEST_SUITE_P(Lectores, PiezasDeTexto, ::testing::ValuesIn(Filas()), NombreDeFila{});

// The value box writes in one font and one colour: one run of attributes over its whole text at
// every offset, or a screen reader hears the text cut at the run's end ("38," for "38,5").  And
// the piece at the caret (offset -2) is the one at the caret's offset.
TEST(TextoDeLaCaja, UnaCorridaDeAtributosYElCursor) {
  frmVelmaras ventana;
  auto& caja = *ventana.findChild<QLineEdit*>("Text1");
  caja.setText("38,5");
  caja.setCursorPosition(1);
  QAccessibleTextInterface& texto = *QAccessible::queryAccessibleInterface(&caja)->textInterface();
  for (int offset = 0; offset <= 4; ++offset) {
    int inicio = -1;
    int fin = -1;
    texto.attributes(offset, &inicio, &fin);
    EXPECT_EQ(std::pair(inicio, fin), std::pair(0, 4)) << offset;
  }
  int inicio = -1;
  int fin = -1;
  EXPECT_EQ(texto.textAtOffset(-2, QAccessible::CharBoundary, &inicio, &fin), "8");
  EXPECT_EQ(std::pair(inicio, fin), std::pair(1, 2));
}

}  // namespace
