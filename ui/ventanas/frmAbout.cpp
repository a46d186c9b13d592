// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/ventanas/frmAbout.h"

#include <QCoreApplication>
#include <utility>

#include "ui/controles/Colores.h"
#include "ui/controles/Rotulos.h"
#include "ui/ventanas/Hablados.h"
#include "ui/ventanas/recursos/velmaras.xpm"

namespace velmaras::ui {
namespace {

const char* const TextoDeCreditos =
    "Velmaras metricas convierte valores entre 86 unidades de medida de 13 tipos: longitud, "
    "área, volumen, tiempo, velocidad, masa, fuerza, energía, potencia, presión, temperatura, "
    "ángulo y moneda. Escrito por el equipo de Velmaras metricas.";

const char* const Aviso =
    "Este programa se entrega con sus créditos. Le rogamos que no los cambie ni los quite al "
    "copiarlo o distribuirlo.";

// Texts keep AA contrast (4.5:1) against the theme's background; lines, the 3:1 of a shape.
constexpr double ContrasteDeTexto = 4.5;
constexpr double ContrasteDeLinea = 3.0;
const QColor Gris(128, 128, 128);

struct Iconos {
  QPixmap Imagen;
  QIcon Icono;
};

Iconos*& Compartidos() {
  static Iconos* iconos = nullptr;
  return iconos;
}

// One picture for every window and every showing: Qt's pixmap cache keys the icon's scaled copies
// by the picture, so a picture built afresh at each showing would leave one more copy there each
// time, until the cache filled.  Released before the application closes its display.
const Iconos& LosIconos() {
  Iconos*& iconos = Compartidos();
  if (iconos == nullptr) {
    // Built from the XPM compiled in: Qt reads XPM itself, and loading a picture from a file or
    // a resource would load every image-format plugin at start-up.
    const QPixmap imagen(velmaras_xpm);
    iconos = new Iconos{imagen, QIcon(imagen)};
    qAddPostRoutine([] { delete std::exchange(Compartidos(), nullptr); });
  }
  return *iconos;
}

}  // namespace

const QPixmap& IconoDelPrograma() { return LosIconos().Imagen; }

const QIcon& IconoDeVentana() { return LosIconos().Icono; }

frmAbout::frmAbout() : VentanaFija(5940, 3555) {
  setWindowTitle("Acerca de velmaras metricas");
  setAccessibleName(Hablado(windowTitle()));
  setWindowIcon(IconoDeVentana());

  // Created in the window's order; the button comes first in the tab order, so it has the focus.
  Colocar(picIcon, "picIcon", 240, 240, 540, 540);
  ImagenAjustada(picIcon, IconoDelPrograma());
  // Left unnamed: it only decorates the title beside it, which a screen reader reads already.

  Colocar(cmdOK, "cmdOK", 4320, 3000, 1500, 345);
  cmdOK.setText("Aceptar");
  cmdOK.setAccessibleDescription(QString::fromUtf8("Cierra la ventana de créditos"));
  connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  // An etched separator: a grey line of one pixel over a white one of two.
  Line1[1] = std::make_unique<Linea>(*this, Gris, 1);
  Colocar(*Line1[1], "Line1(1)", {90, 2445}, {5654, 2445});

  for (QLabel* etiqueta : {&lblDescription, &lblTitle, &lblVersion, &lblDisclaimer}) {
    TextoEnLineas(*etiqueta);
  }
  Colocar(lblDescription, "lblDescription", 1080, 1125, 3885, 1170);
  lblDescription.setText(QString::fromUtf8(TextoDeCreditos));
  lblDescription.setAccessibleName(Hablado(lblDescription.text()));
  Colocar(lblTitle, "lblTitle", 1050, 240, 3885, 480);
  lblTitle.setText("Velmaras metricas");
  lblTitle.setAccessibleName(Hablado(lblTitle.text()));

  Line1[0] = std::make_unique<Linea>(*this, Qt::white, 2);
  Colocar(*Line1[0], "Line1(0)", {105, 2460}, {5654, 2460});
  Line1[0]->Callar();  // the etched separator is heard once, as it is seen

  Colocar(lblVersion, "lblVersion", 1050, 780, 3885, 225);
  lblVersion.setText(QString::fromUtf8("Versión " VELMARAS_VERSION " (2003-2004)"));
  Colocar(lblDisclaimer, "lblDisclaimer", 240, 2625, 3870, 825);
  lblDisclaimer.setText(QString::fromUtf8(Aviso));

  FijarBotones(&cmdOK, &cmdOK);
  cmdOK.setFocus();
  Disponer();
}

// Black texts and the grey line where they read on the theme's background, the theme's text
// colour where they would not; the version in the theme's text colour, where that reads.
void frmAbout::Colorear() {
  const QPalette& tema = palette();
  for (QLabel* etiqueta : {&lblDescription, &lblTitle, &lblDisclaimer}) {
    ColorDeTexto(*etiqueta, ColorLegible(Qt::black, tema, ContrasteDeTexto));
  }
  ColorDeTexto(lblVersion, ColorLegible(tema.color(QPalette::WindowText), tema, ContrasteDeTexto));
  Line1[1]->FijarColor(ColorLegible(Gris, tema, ContrasteDeLinea));
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click() { close(); }

}  // namespace velmaras::ui
