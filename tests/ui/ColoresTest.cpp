// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Every text of both windows reads at WCAG AA contrast (4.5:1) on the pixels, under the default
// palette and under a dark and a high-contrast one set on the application, as a desktop theme
// sets them; the default palette keeps the windows' own colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <functional>
#include <vector>

#include "NombreDeFila.h"
#include "Pixeles.h"
#include "ui/controles/Colores.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::frmAbout;
using velmaras::ui::frmVelmaras;

QPalette Paleta(QColor FondoAux, QColor TextoAux, QColor CampoAux, QColor ResaltadoAux) {
  QPalette paleta(TextoAux, FondoAux, FondoAux.lighter(150), FondoAux.darker(200),
                  FondoAux.darker(150), TextoAux, TextoAux, CampoAux, FondoAux);
  paleta.setColor(QPalette::Highlight, ResaltadoAux);
  paleta.setColor(QPalette::HighlightedText, TextoAux);
  paleta.setColor(QPalette::PlaceholderText, TextoAux.darker(150));
  return paleta;
}

struct Tema {
  const char* Nombre;
  std::function<QPalette()> Paleta;  // none for the default one
};

// Sets an application palette for the life of a test, before the windows are built.
class PaletaDelPrograma {
 public:
  explicit PaletaDelPrograma(const std::function<QPalette()>& PaletaAux) {
    if (PaletaAux) QApplication::setPalette(PaletaAux());
  }
  ~PaletaDelPrograma() { QApplication::setPalette(anterior_); }
  PaletaDelPrograma(const PaletaDelPrograma&) = delete;
  PaletaDelPrograma& operator=(const PaletaDelPrograma&) = delete;

 private:
  QPalette anterior_ = QApplication::palette();
};

// Where the text of a control lies, in the control's own coordinates: inside the frames and
// bevels that the style draws around it.
QRect ZonaDelTexto(QWidget& ControlAux) {
  if (auto* lista = qobject_cast<QComboBox*>(&ControlAux)) {
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    return lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                          QStyle::SC_ComboBoxEditField, lista);
  }
  if (auto* etiqueta = qobject_cast<QLabel*>(&ControlAux)) return etiqueta->contentsRect();
  if (auto* texto = qobject_cast<QTextEdit*>(&ControlAux)) return texto->viewport()->geometry();
  return ControlAux.rect().adjusted(4, 4, -4, -4);
}

// The contrast of each named control's text against its own background.
void ComprobarContrastes(QWidget& VentanaAux, const std::vector<const char*>& NombresAux) {
  VentanaAux.show();
  for (const char* nombre : NombresAux) {
    SCOPED_TRACE(nombre);
    auto* control = VentanaAux.findChild<QWidget*>(nombre);
    ASSERT_NE(control, nullptr);
    const QImage imagen = pixeles::Captura(*control);
    const QRect zona = pixeles::EnPixeles(imagen, ZonaDelTexto(*control));
    const QColor fondo = pixeles::Fondo(imagen, zona);
    const QColor tinta = pixeles::Tinta(imagen, zona);
    EXPECT_GE(pixeles::Contraste(tinta, fondo), 4.5)
        << tinta.name().toStdString() << " on " << fondo.name().toStdString();
  }
}

class Contraste : public ::testing::TestWithParam<Tema> {
 protected:
  PaletaDelPrograma paleta{GetParam().Paleta};
};

TEST_P(Contraste, VentanaPrincipal) {
  frmVelmaras ventana;
  ComprobarContrastes(ventana,
                      {"Label1", "Label2(0)", "Label2(1)", "Label2(2)", "Label2(3)", "Label2(4)",
                       "cboTipos", "cboVelmaras(0)", "cboVelmaras(1)", "Text1", "Command1"});
}

// The texts, and the etched separator: its grey line stands out from the window at 3:1, the
// contrast asked of a shape.
TEST_P(Contraste, VentanaDeCreditos) {
  frmAbout acerca;
  ComprobarContrastes(acerca,
                      {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "cmdOK"});
  const QWidget* gris = acerca.findChild<QWidget*>("Line1(1)");
  ASSERT_NE(gris, nullptr);
  const QImage imagen = pixeles::Captura(acerca);
  const QPoint punto(gris->geometry().center().x(), gris->y());
  const QColor fondo = acerca.palette().color(QPalette::Window);
  EXPECT_GE(
      pixeles::Contraste(
          imagen.pixelColor(pixeles::EnPixeles(imagen, QRect(punto, punto)).topLeft()), fondo),
      3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Temas, Contraste,
    ::testing::Values(Tema{"por_defecto", nullptr},
                      Tema{"oscuro",
                           [] {
                             return Paleta(QColor(0x42, 0x42, 0x42), QColor(0xf0, 0xf0, 0xf0),
                                           QColor(0x2e, 0x2e, 0x2e), QColor(0x30, 0x8c, 0xc6));
                           }},
                      Tema{"muy_oscuro",
                           [] {
                             return Paleta(QColor(0x1e, 0x1e, 0x1e), QColor(0xdc, 0xdc, 0xdc),
                                           QColor(0x12, 0x12, 0x12), QColor(0x30, 0x8c, 0xc6));
                           }},
                      Tema{"alto_contraste",
                           [] {
                             return Paleta(Qt::black, Qt::yellow, Qt::black,
                                           QColor(0x00, 0xff, 0xff));
                           }}),
    NombreDeFila{});

// The main window's result label, as painted: black text on white.
void ExigirResultadoNegroSobreBlanco() {
  frmVelmaras ventana;
  ventana.show();
  auto& resultado = *ventana.findChild<QTextEdit*>("Label1");
  const QImage imagen = pixeles::Captura(resultado);
  const QRect dentro = pixeles::EnPixeles(imagen, resultado.viewport()->geometry());
  EXPECT_EQ(pixeles::Fondo(imagen, dentro), QColor(Qt::white));
  EXPECT_EQ(pixeles::Tinta(imagen, dentro), QColor(Qt::black));
}

// Under the default palette every colour stays as the windows set it: black text on the result
// label's white, black captions in the credits and the version in the default text colour.
TEST(ColoresPorDefecto, SeConservan) {
  ExigirResultadoNegroSobreBlanco();

  frmAbout acerca;
  acerca.show();
  const struct {
    const char* Nombre;
    QColor Color;
  } etiquetas[] = {{"lblTitle", Qt::black},
                   {"lblDescription", Qt::black},
                   {"lblDisclaimer", Qt::black},
                   {"lblVersion", QApplication::palette().color(QPalette::WindowText)}};
  for (const auto& [nombre, color] : etiquetas) {
    SCOPED_TRACE(nombre);
    auto& etiqueta = *acerca.findChild<QLabel*>(nombre);
    const QImage pintada = pixeles::Captura(etiqueta);
    const QRect zona = pixeles::EnPixeles(pintada, etiqueta.contentsRect());
    EXPECT_EQ(pixeles::Tinta(pintada, zona), color);
    EXPECT_EQ(pixeles::Fondo(pintada, zona), QApplication::palette().color(QPalette::Window));
  }
}

// The result label keeps its white under any theme, with black text on it.
TEST(ColoresDelResultado, BlancoYNegroConTemaOscuro) {
  const PaletaDelPrograma oscura{[] {
    return Paleta(QColor(0x42, 0x42, 0x42), Qt::white, QColor(0x2e, 0x2e, 0x2e), Qt::blue);
  }};
  ExigirResultadoNegroSobreBlanco();
}

// The contrast ratios that WCAG 2's formula gives for these pairs, worked out by hand: a weight
// or an offset mistyped in the program's formula moves one of them.
TEST(ContrasteWcag, ParesConocidos) {
  const struct {
    const char* Nombre;
    QColor Uno;
    QColor Otro;
    double Razon;
  } pares[] = {
      {"negro_y_blanco", Qt::black, Qt::white, 21.0},
      {"el_mismo", QColor(0x5e, 0x5e, 0x5e), QColor(0x5e, 0x5e, 0x5e), 1.0},
      {"gris_minimo_sobre_blanco", QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
      {"rojo_sobre_negro", QColor(255, 0, 0), Qt::black, 5.25},
      {"verde_sobre_negro", QColor(0, 255, 0), Qt::black, 15.30},
      {"azul_sobre_negro", QColor(0, 0, 255), Qt::black, 2.44},
  };
  for (const auto& par : pares) {
    EXPECT_NEAR(velmaras::ui::Contraste(par.Uno, par.Otro), par.Razon, 0.01) << par.Nombre;
    EXPECT_NEAR(velmaras::ui::Contraste(par.Otro, par.Uno), par.Razon, 0.01) << par.Nombre;
  }
}

// The credits' own colours under themes that the table above leaves out: where black reads short
// of 4.5:1 (at 3.2:1 on the mid grey) the theme's text takes its place, and where the theme's
// text does not read on its own window colour either, black or white, whichever reads.  Checked
// in the colour chosen and on the pixels.
TEST(ColoresDeLosCreditos, SeLeenConCualquierTema) {
  const struct {
    const char* Nombre;
    QColor Fondo;
    QColor Texto;
    QColor Legible;
  } temas[] = {
      {"gris_medio", QColor(0x5e, 0x5e, 0x5e), Qt::white, Qt::white},
      {"claro_ilegible", QColor(0xe0, 0xe0, 0xe0), QColor(0xd0, 0xd0, 0xd0), Qt::black},
      {"oscuro_ilegible", QColor(0x30, 0x30, 0x30), QColor(0x40, 0x40, 0x40), Qt::white},
  };
  for (const auto& tema : temas) {
    SCOPED_TRACE(tema.Nombre);
    const PaletaDelPrograma paleta{
        [&] { return Paleta(tema.Fondo, tema.Texto, tema.Fondo, Qt::blue); }};
    EXPECT_EQ(velmaras::ui::ColorLegible(Qt::black, QApplication::palette(), 4.5), tema.Legible);
    frmAbout acerca;
    ComprobarContrastes(acerca, {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"});
  }
}

}  // namespace
