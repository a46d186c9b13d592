// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The windows on a screen smaller than they would be, with the desktop's font and with the large
// fonts of low-vision users.  The suite runs in a process of its own, on the offscreen screen
// that tests/CMakeLists.txt describes; elsewhere it is skipped.  (Without any screen Qt refuses
// to create a window at all: the program stops before, see ArranqueTest.cpp.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <memory>
#include <type_traits>
#include <ostream>

#include "NombreDeFila.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::TextoDeResultado;
using velmaras::ui::VentanaFija;

// Every text whole in its control, by Qt's own measures of the font each control shows: the
// captions clear of the controls beside them, the wrapping texts within their boxes, one line in
// each list, text box and button, and the result's first line on two lines of the window's font,
// clear of its border, with no shrinking of its own.
void ComprobarTextosEnteros(VentanaFija& VentanaAux) {
  const QList<QWidget*> controles = VentanaAux.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controles) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(VentanaAux.rect().contains(control->geometry()));
    const QFontMetrics medidas = control->fontMetrics();
    if (auto* resultado = dynamic_cast<TextoDeResultado*>(control)) {
      EXPECT_EQ(resultado->font(), VentanaAux.font());
      EXPECT_LE(2 * (medidas.height() + TextoDeResultado::Holgura),
                resultado->viewport()->height());
    } else if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
      if (etiqueta->text().isEmpty()) continue;
      if (etiqueta->wordWrap()) {
        EXPECT_LE(etiqueta->heightForWidth(etiqueta->width()), etiqueta->height());
        continue;
      }
      for (QWidget* otro : controles) {
        if (otro != control && otro->isVisible() && qobject_cast<QLabel*>(otro) == nullptr) {
          EXPECT_FALSE(control->geometry().intersects(otro->geometry()))
              << "pisa " << otro->objectName().toStdString();
        }
      }
    } else if (auto* boton = qobject_cast<QPushButton*>(control)) {
      EXPECT_LT(medidas.horizontalAdvance(boton->text()), boton->width() - 2);
      EXPECT_LE(medidas.height(), boton->height() - 2);
    } else if (qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)) {
      EXPECT_LE(medidas.height(), control->height() - 4);
    }
  }
}

struct Caso {
  const char* Nombre;
  std::function<std::unique_ptr<VentanaFija>()> Ventana;
  double Puntos;  // 0 for the toolkit's default font

  friend void PrintTo(const Caso& FilaAux, std::ostream* SalidaAux) {
    *SalidaAux << FilaAux.Nombre;
  }
};

class PantallaChica : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    const QList<QScreen*> pantallas = QGuiApplication::screens();
    if (pantallas.size() != 1 || pantallas[0]->geometry() != QRect(100, 50, 420, 320)) {
      GTEST_SKIP() << "no es la pantalla chica";
    }
    if (GetParam().Puntos > 0) {
      QFont fuente = anterior_;
      fuente.setPointSizeF(GetParam().Puntos);
      QApplication::setFont(fuente);
    }
  }
  void TearDown() override { QApplication::setFont(anterior_); }

 private:
  QFont anterior_ = QApplication::font();
};

// The window takes the largest scale at which it and its frame fit the available area, which
// here does not start at (0, 0); it is centred there, its font shrunk below the program's, and
// every text still whole.
TEST_P(PantallaChica, CabeEnteraConSusTextos) {
  const std::unique_ptr<VentanaFija> ventana = GetParam().Ventana();
  ventana->show();
  const QRect zona = ventana->screen()->availableGeometry();
  const QRect marco = ventana->frameGeometry();
  SCOPED_TRACE(testing::Message() << "ventana de " << marco.width() << "x" << marco.height()
                                  << " a escala " << ventana->Escala());
  EXPECT_TRUE(zona.contains(marco));
  EXPECT_TRUE(zona.width() - marco.width() <= 2 || zona.height() - marco.height() <= 2)
      << "cabría mayor";
  EXPECT_LE(std::abs(marco.center().x() - zona.center().x()), 1);
  EXPECT_LE(std::abs(marco.center().y() - zona.center().y()), 1);
  EXPECT_LT(ventana->font().pointSizeF(), QApplication::font().pointSizeF());
  ComprobarTextosEnteros(*ventana);
}

std::unique_ptr<VentanaFija> Principal() { return std::make_unique<velmaras::ui::frmVelmaras>(); }
std::unique_ptr<VentanaFija> Creditos() { return std::make_unique<velmaras::ui::frmAbout>(); }

INSTANTIATE_TEST_SUITE_P(Fuentes, PantallaChica,
                         ::testing::Values(Caso{"principal_por_defecto", Principal, 0},
                                           Caso{"principal_de_18_puntos", Principal, 18},
                                           Caso{"principal_de_24_puntos", Principal, 24},
                                           Caso{"creditos_por_defecto", Creditos, 0},
                                           Caso{"creditos_de_18_puntos", Creditos, 18},
                                           Caso{"creditos_de_24_puntos", Creditos, 24}),
                         NombreDeFila{});

// On a screen that holds them, the windows grow until every text is whole, also in a narrow font
// whose captions are short but tall.
struct Letra {
  const char* Nombre;
  const char* Familia;
  double Puntos;
  bool Principal;

  friend void PrintTo(const Letra& FilaAux, std::ostream* SalidaAux) {
    *SalidaAux << FilaAux.Nombre;
  }
};

class TextosEnteros : public ::testing::TestWithParam<Letra> {
 protected:
  TextosEnteros() {
    QFont fuente(GetParam().Familia);
    fuente.setPointSizeF(GetParam().Puntos);
    QApplication::setFont(fuente);
  }
  ~TextosEnteros() override { QApplication::setFont(anterior_); }

 private:
  QFont anterior_ = QApplication::font();
};

TEST_P(TextosEnteros, EnLaFuenteDelEscritorio) {
  const std::unique_ptr<VentanaFija> ventana = GetParam().Principal ? Principal() : Creditos();
  ventana->show();
  ASSERT_EQ(ventana->font(), QApplication::font()) << "la pantalla no la contiene";
  ComprobarTextosEnteros(*ventana);
}

INSTANTIATE_TEST_SUITE_P(
    Fuentes, TextosEnteros,
    ::testing::Values(Letra{"principal_estrecha_de_9", "Nimbus Sans Narrow", 9, true},
                      Letra{"principal_estrecha_de_12", "Nimbus Sans Narrow", 12, true},
                      Letra{"principal_de_14", "DejaVu Sans", 14, true},
                      Letra{"creditos_estrecha_de_9", "Nimbus Sans Narrow", 9, false},
                      Letra{"creditos_estrecha_de_12", "Nimbus Sans Narrow", 12, false},
                      Letra{"creditos_de_14", "DejaVu Sans", 14, false}),
    NombreDeFila{});

// Each kind of control alone in a box too small for its text: the window grows until the text is
// whole, the control's own measure deciding the scale.
template <class Control>
class VentanaDeUno : public VentanaFija {
 public:
  explicit VentanaDeUno(const QString& TextoAux) : VentanaFija(1500, 600) {
    if constexpr (std::is_same_v<Control, TextoDeResultado>) {
      control.Escribir(TextoAux);
    } else if constexpr (std::is_same_v<Control, QComboBox>) {
      control.addItem(TextoAux);
    } else {
      control.setText(TextoAux);
    }
    if constexpr (std::is_same_v<Control, QLabel>) control.setWordWrap(TextoAux.contains(' '));
    Colocar(control, "control", 0, 0, 700, 100);  // 47x7 pixels at 96 DPI
    Disponer();
  }
  Control control;
};

struct Clase {
  const char* Nombre;
  std::function<std::unique_ptr<VentanaFija>()> Ventana;

  friend void PrintTo(const Clase& FilaAux, std::ostream* SalidaAux) {
    *SalidaAux << FilaAux.Nombre;
  }
};

template <class Control>
std::function<std::unique_ptr<VentanaFija>()> De(const char* TextoAux) {
  return [TextoAux] {
    return std::make_unique<VentanaDeUno<Control>>(QString::fromUtf8(TextoAux));
  };
}

class CadaClase : public ::testing::TestWithParam<Clase> {};

TEST_P(CadaClase, HaceCrecerLaVentanaHastaQueSuTextoCabe) {
  const std::unique_ptr<VentanaFija> ventana = GetParam().Ventana();
  ventana->show();
  EXPECT_GT(ventana->Escala(), 2.0);
  ComprobarTextosEnteros(*ventana);
}

INSTANTIATE_TEST_SUITE_P(
    Controles, CadaClase,
    ::testing::Values(Clase{"rotulo", De<QLabel>("Conversión:")},
                      Clase{"texto_en_lineas", De<QLabel>("Velmaras métricas, un conversor")},
                      Clase{"resultado", De<TextoDeResultado>("100 m -> 100 m")},
                      Clase{"boton", De<QPushButton>("Creditos")},
                      Clase{"lista", De<QComboBox>("Longitud")},
                      Clase{"caja_de_texto", De<QLineEdit>("100")}),
    NombreDeFila{});

}  // namespace
