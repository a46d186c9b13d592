// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Every control of the two windows against its row in the tables below: kind, the pixels its
// place in twips maps to, alignment, wrapping, border, colours and place in the tab order.
// The windows are built with a font narrow enough that the layout does not grow, so that at the
// offscreen screen's 96 DPI each edge lies at its twips divided by 15, rounded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/controles/TextoDeResultado.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

// Readable in a failure's message.
void PrintTo(const QRect& RectanguloAux, std::ostream* SalidaAux) {
  *SalidaAux << "(" << RectanguloAux.x() << ", " << RectanguloAux.y() << ", "
             << RectanguloAux.width() << "x" << RectanguloAux.height() << ")";
}
void PrintTo(const QPoint& PuntoAux, std::ostream* SalidaAux) {
  *SalidaAux << "(" << PuntoAux.x() << ", " << PuntoAux.y() << ")";
}
void PrintTo(const QSize& TamanoAux, std::ostream* SalidaAux) {
  *SalidaAux << TamanoAux.width() << "x" << TamanoAux.height();
}

namespace {

// The result is a label that takes the focus by Tab.
enum class Clase { Etiqueta, Resultado, Selector, CajaDeTexto, Boton, Imagen };
enum class Borde { Ninguno, Simple, Hundido };

struct Fila {
  const char* Nombre;
  Clase Tipo;
  QRect Twips;  // for the reader: where the pixels come from
  QRect Pixeles;
  bool AjustaSuTamano;  // to its text or picture: then only the top-left corner is given
  Qt::Alignment Horizontal;
  std::optional<bool> EnLineas;  // wrapping, for the labels whose wrapping is fixed
  Borde Marco;
  std::optional<QColor> Fondo;  // none: the dialog's own colour, no background of its own
  std::optional<QColor> Texto;  // none: the toolkit's default text colour
  bool TextoSinAsertar;         // a text colour this table leaves alone
  int Tab;                      // orders the controls that take the focus; Label1 comes after Text1
};

constexpr Qt::Alignment Izquierda = Qt::AlignLeft;
constexpr Qt::Alignment Centro = Qt::AlignHCenter;
const QColor Blanco(255, 255, 255);
const QColor Negro(0, 0, 0);

// One row a control of the main window: its place in twips and in pixels at 96 dpi, and its look.
// clang-format off
const std::vector<Fila> Principal{
    {"Label1", Clase::Resultado, {360, 3120, 3495, 495}, {24, 208, 233, 33}, false, Centro,
     std::nullopt, Borde::Simple, Blanco, std::nullopt, true, 5},
    {"cboTipos", Clase::Selector, {1800, 240, 2055, 315}, {120, 16, 137, 21}, false, {},
     std::nullopt, Borde::Ninguno, std::nullopt, std::nullopt, false, 1},
    {"cboVelmaras(0)", Clase::Selector, {1800, 840, 2055, 315}, {120, 56, 137, 21}, false, {},
     std::nullopt, Borde::Ninguno, std::nullopt, std::nullopt, false, 2},
    {"cboVelmaras(1)", Clase::Selector, {1800, 1440, 2055, 315}, {120, 96, 137, 21}, false, {},
     std::nullopt, Borde::Ninguno, std::nullopt, std::nullopt, false, 3},
    {"Text1", Clase::CajaDeTexto, {1800, 2040, 2055, 375}, {120, 136, 137, 25}, false, {},
     std::nullopt, Borde::Ninguno, std::nullopt, std::nullopt, false, 4},
    {"Label2(0)", Clase::Etiqueta, {240, 360, 1110, 195}, {16, 24, 74, 13}, true, Izquierda, false,
     Borde::Ninguno, std::nullopt, std::nullopt, false, 5},
    {"Label2(1)", Clase::Etiqueta, {240, 960, 915, 195}, {16, 64, 61, 13}, true, Izquierda, false,
     Borde::Ninguno, std::nullopt, std::nullopt, false, 6},
    {"Label2(2)", Clase::Etiqueta, {240, 1560, 1350, 195}, {16, 104, 90, 13}, true, Izquierda,
     false, Borde::Ninguno, std::nullopt, std::nullopt, false, 7},
    {"Label2(3)", Clase::Etiqueta, {240, 2160, 1185, 195}, {16, 144, 79, 13}, true, Izquierda,
     false, Borde::Ninguno, std::nullopt, std::nullopt, false, 8},
    {"Label2(4)", Clase::Etiqueta, {360, 2760, 840, 195}, {24, 184, 56, 13}, true, Izquierda, false,
     Borde::Ninguno, std::nullopt, std::nullopt, false, 9},
    {"Command1", Clase::Boton, {2640, 3960, 1215, 375}, {176, 264, 81, 25}, false, {},
     std::nullopt, Borde::Ninguno, std::nullopt, std::nullopt, false, 10},
};

const std::vector<Fila> Creditos{
    {"picIcon", Clase::Imagen, {240, 240, 540, 540}, {16, 16, 36, 36}, true, {}, std::nullopt,
     Borde::Hundido, std::nullopt, std::nullopt, false, 1},
    {"cmdOK", Clase::Boton, {4320, 3000, 1500, 345}, {288, 200, 100, 23}, false, {}, std::nullopt,
     Borde::Ninguno, std::nullopt, std::nullopt, false, 0},
    {"lblDescription", Clase::Etiqueta, {1080, 1125, 3885, 1170}, {72, 75, 259, 78}, false,
     Izquierda, true, Borde::Ninguno, std::nullopt, Negro, false, 2},
    {"lblTitle", Clase::Etiqueta, {1050, 240, 3885, 480}, {70, 16, 259, 32}, false, Izquierda,
     true, Borde::Ninguno, std::nullopt, Negro, false, 4},
    {"lblVersion", Clase::Etiqueta, {1050, 780, 3885, 225}, {70, 52, 259, 15}, false, Izquierda,
     true, Borde::Ninguno, std::nullopt, std::nullopt, false, 5},
    {"lblDisclaimer", Clase::Etiqueta, {240, 2625, 3870, 825}, {16, 175, 258, 55}, false,
     Izquierda, true, Borde::Ninguno, std::nullopt, Negro, false, 3},
};

// clang-format on

bool TomaElFoco(Clase TipoAux) {
  return TipoAux == Clase::Resultado || TipoAux == Clase::Selector ||
         TipoAux == Clase::CajaDeTexto || TipoAux == Clase::Boton;
}

bool EsDeClase(QWidget& ControlAux, Clase TipoAux) {
  switch (TipoAux) {
    case Clase::Etiqueta:
      return dynamic_cast<QLabel*>(&ControlAux) != nullptr;
    case Clase::Resultado:
      return dynamic_cast<velmaras::ui::TextoDeResultado*>(&ControlAux) != nullptr;
    case Clase::Selector:
      return dynamic_cast<QComboBox*>(&ControlAux) != nullptr;
    case Clase::CajaDeTexto:
      return dynamic_cast<QLineEdit*>(&ControlAux) != nullptr;
    case Clase::Boton:
      return dynamic_cast<QPushButton*>(&ControlAux) != nullptr;
    case Clase::Imagen: {
      auto* cuadro = dynamic_cast<QLabel*>(&ControlAux);
      return cuadro != nullptr && cuadro->pixmap().size() == QSize(32, 32);
    }
  }
  return false;
}

void ComprobarEtiqueta(const QLabel& EtiquetaAux, const Fila& FilaAux) {
  const QPalette porDefecto = QApplication::palette();
  if (FilaAux.Tipo == Clase::Etiqueta || FilaAux.Tipo == Clase::Resultado) {
    EXPECT_EQ(EtiquetaAux.alignment() & Qt::AlignHorizontal_Mask, FilaAux.Horizontal);
  }
  if (FilaAux.EnLineas) {
    EXPECT_EQ(EtiquetaAux.wordWrap(), *FilaAux.EnLineas);
  }
  switch (FilaAux.Marco) {
    case Borde::Ninguno:
      EXPECT_EQ(EtiquetaAux.frameShape(), QFrame::NoFrame);
      break;
    case Borde::Simple:  // drawn by the label in its pixel of room on each side
      EXPECT_EQ(EtiquetaAux.contentsRect(), EtiquetaAux.rect().adjusted(1, 1, -1, -1));
      break;
    case Borde::Hundido:
      EXPECT_EQ(EtiquetaAux.frameShape(), QFrame::Panel);
      EXPECT_EQ(EtiquetaAux.frameShadow(), QFrame::Sunken);
      break;
  }
  if (FilaAux.Fondo) {
    EXPECT_TRUE(EtiquetaAux.autoFillBackground());
    EXPECT_EQ(EtiquetaAux.palette().color(EtiquetaAux.backgroundRole()), *FilaAux.Fondo);
  } else {
    EXPECT_FALSE(EtiquetaAux.autoFillBackground());
  }
  if (!FilaAux.TextoSinAsertar) {
    EXPECT_EQ(EtiquetaAux.palette().color(EtiquetaAux.foregroundRole()),
              FilaAux.Texto.value_or(porDefecto.color(QPalette::WindowText)));
  }
}

// The result: Qt's text, centred and wrapping, inside a border of a pixel, on its background.
void ComprobarResultado(const QTextEdit& ResultadoAux, const Fila& FilaAux) {
  const QTextOption opciones = ResultadoAux.document()->defaultTextOption();
  EXPECT_EQ(opciones.alignment() & Qt::AlignHorizontal_Mask, FilaAux.Horizontal);
  EXPECT_EQ(opciones.wrapMode(), QTextOption::WordWrap);
  EXPECT_EQ(opciones.textDirection(), Qt::LeftToRight);
  EXPECT_TRUE(ResultadoAux.isReadOnly());
  EXPECT_EQ(ResultadoAux.frameShape(), QFrame::NoFrame);
  EXPECT_EQ(ResultadoAux.viewport()->pos(), QPoint(1, 1));  // the border drawn around it
  EXPECT_EQ(ResultadoAux.palette().color(QPalette::Base), *FilaAux.Fondo);
  EXPECT_EQ(ResultadoAux.palette().color(QPalette::Text), Negro);
}

// Each row found in the window as it reads, and the controls that take the focus met in the focus
// chain in the order of their tab places.
void ComprobarVentana(velmaras::ui::VentanaFija& VentanaAux, QSize ClientePixelesAux,
                      const std::vector<Fila>& FilasAux) {
  ASSERT_EQ(VentanaAux.Escala(), 1.0) << "la fuente de la prueba hace crecer la disposición";
  ASSERT_EQ(VentanaAux.logicalDpiX(), 96);
  EXPECT_EQ(VentanaAux.size(), ClientePixelesAux);
  std::vector<std::pair<int, QWidget*>> conFoco;
  for (const Fila& fila : FilasAux) {
    SCOPED_TRACE(fila.Nombre);
    auto* control = VentanaAux.findChild<QWidget*>(fila.Nombre);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(EsDeClase(*control, fila.Tipo));
    if (fila.AjustaSuTamano) {
      EXPECT_EQ(control->pos(), fila.Pixeles.topLeft());
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      EXPECT_EQ(control->geometry(), fila.Pixeles);
    }
    if (auto* etiqueta = dynamic_cast<QLabel*>(control)) ComprobarEtiqueta(*etiqueta, fila);
    if (auto* texto = dynamic_cast<QTextEdit*>(control)) ComprobarResultado(*texto, fila);
    if (TomaElFoco(fila.Tipo)) {
      conFoco.emplace_back(fila.Tab, control);
    } else {
      EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
    }
    if (auto* combo = dynamic_cast<QComboBox*>(control)) {
      EXPECT_FALSE(combo->isEditable());
    }
  }
  std::sort(conFoco.begin(), conFoco.end());
  std::vector<QWidget*> esperados;
  for (const auto& [tab, control] : conFoco) esperados.push_back(control);
  std::vector<QWidget*> cadena;
  for (QWidget* w = VentanaAux.nextInFocusChain(); w != &VentanaAux; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(&VentanaAux)) cadena.push_back(w);
  }
  EXPECT_EQ(cadena, esperados);
}

// A font narrow enough that neither window grows past its twips, for as long as it lives.
class FuenteEstrecha : public ::testing::Test {
 protected:
  FuenteEstrecha() {
    QFont estrecha = anterior_;
    estrecha.setPixelSize(7);
    QApplication::setFont(estrecha);
  }
  ~FuenteEstrecha() override { QApplication::setFont(anterior_); }

 private:
  QFont anterior_ = QApplication::font();
};

TEST_F(FuenteEstrecha, VentanaPrincipal) {
  velmaras::ui::frmVelmaras ventana;
  ComprobarVentana(ventana, {273, 300}, Principal);
  EXPECT_FALSE(ventana.findChild<QPushButton*>("Command1")->isDefault());
}

TEST_F(FuenteEstrecha, VentanaDeCreditos) {
  velmaras::ui::frmAbout acerca;
  ComprobarVentana(acerca, {396, 237}, Creditos);
}

// The etched separator, on the window's pixels: each line from its first end point to its last,
// its colour over as many rows as it is wide, and nothing of that colour around it.
struct LineaEsperada {
  const char* Nombre;
  QPoint Desde;  // pixels, from (90, 2445) and (105, 2460) twips
  int HastaX;    // the pixel where the line ends, itself not drawn: 5654 twips
  int Ancho;
  QColor Color;
};

TEST_F(FuenteEstrecha, SeparadorDeCreditos) {
  velmaras::ui::frmAbout acerca;
  ASSERT_EQ(acerca.Escala(), 1.0);
  const QImage imagen = acerca.grab().toImage();
  const LineaEsperada lineas[] = {{"Line1(1)", {6, 163}, 377, 1, QColor(128, 128, 128)},
                                  {"Line1(0)", {7, 164}, 377, 2, Blanco}};
  for (const LineaEsperada& linea : lineas) {
    SCOPED_TRACE(linea.Nombre);
    ASSERT_NE(acerca.findChild<QWidget*>(linea.Nombre), nullptr);
    const int x0 = linea.Desde.x();
    const int y0 = linea.Desde.y();
    for (int y = y0; y < y0 + linea.Ancho; ++y) {
      for (const int x : {x0, (x0 + linea.HastaX) / 2, linea.HastaX - 1}) {
        EXPECT_EQ(imagen.pixelColor(x, y), linea.Color) << x << "," << y;
      }
      EXPECT_NE(imagen.pixelColor(x0 - 1, y), linea.Color) << "antes del comienzo, fila " << y;
      EXPECT_NE(imagen.pixelColor(linea.HastaX, y), linea.Color) << "tras el final, fila " << y;
    }
    EXPECT_NE(imagen.pixelColor(x0 + 10, y0 - 1), linea.Color) << "encima";
    EXPECT_NE(imagen.pixelColor(x0 + 10, y0 + linea.Ancho), linea.Color) << "debajo";
  }
}

}  // namespace
