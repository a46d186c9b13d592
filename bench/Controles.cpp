// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The start-up floor of the main window: the same eleven plain Qt controls, in the same places
// and with the same texts, in a dialog of the size given as ANCHOxALTO, in pixels, and no code
// of the program.  It leaves once its first paint is done, as the program does under its probe,
// or with a second argument that many ms later; typed into meanwhile, its result follows the value
// box's text as the window's does.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <array>
#include <functional>

#include "Suelo.h"

namespace {

struct Sitio {
  int Izquierda;
  int Arriba;
  int Ancho;
  int Alto;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  const std::optional<QSize> tamano = velmaras::bench::TamanoPedido();
  if (!tamano) {
    qWarning("uso: velmaras_bench_controles ANCHOxALTO [REPOSO_MS [sin-seleccion]]");
    return 2;
  }
  QDialog dialogo;
  dialogo.setWindowTitle("Velmaras metricas");
  dialogo.setFixedSize(*tamano);
  // The window's places are in twips of a client area 4095 wide, scaled as the window is.
  const double escala = tamano->width() / 4095.0;
  const auto colocar = [escala](QWidget& ControlAux, Sitio SitioAux) {
    ControlAux.setGeometry(qRound(SitioAux.Izquierda * escala), qRound(SitioAux.Arriba * escala),
                           qRound(SitioAux.Ancho * escala), qRound(SitioAux.Alto * escala));
  };

  // The result is the window's kind of control with its features, in plain Qt: a read-only text
  // whose text the mouse and the keys select, centred and wrapped.  With a third argument,
  // "sin-seleccion", a label of static text, for the context of what that costs.
  QWidget* resultado = nullptr;
  std::function<void(const QString&)> escribir;
  if (QApplication::arguments().value(3) == "sin-seleccion") {
    auto* etiqueta = new QLabel(&dialogo);
    etiqueta->setFrameShape(QFrame::Box);
    etiqueta->setAlignment(Qt::AlignCenter);
    escribir = [etiqueta](const QString& TextoAux) { etiqueta->setText(TextoAux); };
    resultado = etiqueta;
  } else {
    auto* texto = new QTextEdit(&dialogo);
    texto->setReadOnly(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setFrameShape(QFrame::Box);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption opciones(Qt::AlignHCenter);
    opciones.setWrapMode(QTextOption::WordWrap);
    texto->document()->setDefaultTextOption(opciones);
    escribir = [texto](const QString& TextoAux) { texto->setPlainText(TextoAux); };
    resultado = texto;
  }
  escribir("100 m -> 100 m");
  colocar(*resultado, {360, 3120, 3495, 495});

  const QStringList tipos{"Longitud", "Area",        "Volumen", "Tiempo",  "Velocidad",
                          "Masa",     "Fuerza",      "Energia", "Potencia",
                          QString::fromUtf8("Presión"), "Temperatura", "Angulo", "Moneda"};
  const QStringList longitudes{"m",  "cm", "mm",   "yd",   "ft", "in", "lyr",
                               "km", "mi", "miUS", "ftUS", "u",  "A",  "fermi"};
  QComboBox tipo(&dialogo);
  tipo.addItems(tipos);
  colocar(tipo, {1800, 240, 2055, 315});
  std::array<QComboBox, 2> unidades;
  for (int i = 0; i < 2; ++i) {
    QComboBox& unidad = unidades[static_cast<std::size_t>(i)];
    unidad.setParent(&dialogo);
    unidad.addItems(longitudes);
    colocar(unidad, {1800, 840 + 600 * i, 2055, 315});
  }
  QLineEdit valor("100", &dialogo);
  colocar(valor, {1800, 2040, 2055, 375});
  // A keystroke's work without the program's: the result the window shows for "100" or "1005",
  // metres to metres, by the text's length.
  QObject::connect(&valor, &QLineEdit::textChanged, resultado, [&valor, &escribir] {
    escribir(valor.text().size() == 3 ? "100 m -> 100 m" : "1005 m -> 1005 m");
  });

  const std::array<std::pair<const char*, Sitio>, 5> rotulos{{
      {"Tipo de unidad:", {240, 360, 1110, 195}},
      {"Unidad dato:", {240, 960, 915, 195}},
      {"Unidad a convertir:", {240, 1560, 1350, 195}},
      {"Dato a convertir:", {240, 2160, 1185, 195}},
      {"Conversión:", {360, 2760, 840, 195}},
  }};
  std::array<QLabel, 5> etiquetas;
  for (std::size_t i = 0; i < rotulos.size(); ++i) {
    etiquetas[i].setParent(&dialogo);
    etiquetas[i].setText(QString::fromUtf8(rotulos[i].first));
    colocar(etiquetas[i], rotulos[i].second);
  }
  QPushButton creditos("Creditos", &dialogo);
  colocar(creditos, {2640, 3960, 1215, 375});

  tipo.setFocus();
  velmaras::bench::SalidaAlPintar salida(
      velmaras::bench::ReposoPedido(argc > 2 ? argv[2] : nullptr));
  dialogo.installEventFilter(&salida);
  dialogo.show();
  return QApplication::exec();
}
