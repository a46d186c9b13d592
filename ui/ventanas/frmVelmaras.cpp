// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/ventanas/frmVelmaras.h"

#include <optional>
#include <utility>

#include "catalogue/Catalogo.h"
#include "ui/controles/Colores.h"
#include "ui/controles/DeIzquierdaADerecha.h"
#include "ui/controles/Rotulos.h"
#include "ui/controles/TextoQt.h"
#include "ui/ventanas/MensajesDeError.h"
#include "ui/ventanas/frmAbout.h"

namespace velmaras::ui {
namespace {

struct Rotulo {
  const char* Nombre;
  const char* Texto;
  int Izquierda;
  int Arriba;
  int Ancho;
  int Alto;
};

constexpr std::array<Rotulo, 5> Rotulos{{
    {"Label2(0)", "Tipo de unidad:", 240, 360, 1110, 195},
    {"Label2(1)", "Unidad dato:", 240, 960, 915, 195},
    {"Label2(2)", "Unidad a convertir:", 240, 1560, 1350, 195},
    {"Label2(3)", "Dato a convertir:", 240, 2160, 1185, 195},
    {"Label2(4)", "Conversión:", 360, 2760, 840, 195},
}};

// A type's name as it is spoken: three shown names lack their accents, which a speech
// synthesizer would follow.
QString TipoHablado(std::int32_t TipoAux) {
  constexpr std::array<std::pair<const char*, const char*>, 3> ConAcento{{
      {"Area", "Área"},
      {"Energia", "Energía"},
      {"Angulo", "Ángulo"},
  }};
  const QString mostrado = AQString(catalogo::NombreDe(TipoAux));
  for (const auto& [sinAcento, hablado] : ConAcento) {
    if (mostrado == QLatin1String(sinAcento)) return QString::fromUtf8(hablado);
  }
  return mostrado;
}

constexpr std::array<const char*, 2> DescripcionesDeUnidad{
    "Unidad en la que está escrito el dato",
    "Unidad a la que se convierte el dato",
};

}  // namespace

// No error may leave an event handler into Qt: it is shown on the label and the program goes on.
template <typename Manejador>
void frmVelmaras::AlBordeDelEvento(Manejador ManejadorAux) {
  try {
    ManejadorAux();
  } catch (const ErrorVelmaras& error) {
    Mostrar(MensajeDeConversion(error.Tipo()));
  }
}

frmVelmaras::frmVelmaras() : VentanaFija(4095, 4500) {
  setWindowTitle("Velmaras metricas");
  setAccessibleName(QString::fromUtf8("Velmaras métricas"));
  setWindowIcon(IconoDeVentana());

  // Created in the layout's order; the result takes its place in the focus chain below.
  Label1.setParent(this);
  Label1.setObjectName("Label1");
  Colocar(Label1, 360, 3120, 3495, 495);
  Label1.setAccessibleDescription(
      QString::fromUtf8("Resultado de la conversión; Control+C lo copia"));

  cboTipos.setParent(this);
  cboTipos.setObjectName("cboTipos");
  Colocar(cboTipos, 1800, 240, 2055, 315);
  cboTipos.NombrarPorEtiqueta(TipoHablado);
  cboTipos.FijarProposito("Tipo de las unidades entre las que se convierte");
  cboTipos.AlSeleccionar([this] { AlBordeDelEvento([this] { cboTipos_Click(); }); });

  for (int i = 0; i < 2; ++i) {
    SelectorQt& combo = cboVelmaras[static_cast<std::size_t>(i)];
    combo.setParent(this);
    combo.setObjectName(QString("cboVelmaras(%1)").arg(i));
    Colocar(combo, 1800, 840 + 600 * i, 2055, 315);
    combo.FijarProposito(QString::fromUtf8(DescripcionesDeUnidad[static_cast<std::size_t>(i)]));
    combo.AlSeleccionar([this, i] { AlBordeDelEvento([this, i] { cboVelmaras_Click(i); }); });
    // Each unit's full name, for those who cannot read its symbol; the tag is its code.
    combo.DescribirPorEtiqueta(
        [](std::int32_t UnidadAux) { return AQString(catalogo::NombreCompletoDe(UnidadAux)); });
  }

  Text1.setParent(this);
  Text1.setObjectName("Text1");
  Colocar(Text1, 1800, 2040, 2055, 375);
  Text1.setText("100");
  Text1.FijarProposito("Valor que se convierte, escrito en la unidad dato");
  connect(&Text1, &QLineEdit::textChanged, this,
          [this] { AlBordeDelEvento([this] { Text1_Change(); }); });

  for (std::size_t i = 0; i < Rotulos.size(); ++i) {
    const Rotulo& rotulo = Rotulos[i];
    Label2[i].setParent(this);
    Label2[i].setObjectName(rotulo.Nombre);
    Colocar(Label2[i], rotulo.Izquierda, rotulo.Arriba, rotulo.Ancho, rotulo.Alto);
    TextoAjustado(Label2[i], QString::fromUtf8(rotulo.Texto));
  }
  // A screen reader names each list, the value box and the result by its caption; no caption has
  // an access key, so the buddies add no mnemonic.
  const std::array<QWidget*, 5> nombrados{&cboTipos, &cboVelmaras[0], &cboVelmaras[1], &Text1,
                                          &Label1};
  for (std::size_t i = 0; i < nombrados.size(); ++i) Label2[i].setBuddy(nombrados[i]);

  Command1.setParent(this);
  Command1.setObjectName("Command1");
  Colocar(Command1, 2640, 3960, 1215, 375);
  Command1.setText("Creditos");
  Command1.setAccessibleName(QString::fromUtf8("Créditos"));
  Command1.setAccessibleDescription(QString::fromUtf8("Muestra los créditos del programa"));
  connect(&Command1, &QPushButton::clicked, this,
          [this] { AlBordeDelEvento([this] { Command1_Click(); }); });

  // The result right after the value, and so one Tab away from it and before the button.
  setTabOrder(&Text1, &Label1);

  FijarBotones(nullptr, nullptr);  // no default and no cancel button: Enter and Esc do nothing
  cboTipos.setFocus();
  Disponer();
}

// Black on its white, whatever the theme: a dark theme's light text would vanish there.
void frmVelmaras::Colorear() {
  ColorDeFondo(Label1, Qt::white);
  ColorDeTexto(Label1, Qt::black);
}

frmVelmaras::~frmVelmaras() = default;

clsVelmaras& frmVelmaras::Conversor() {
  if (!Conversor_) Conversor_ = std::make_unique<clsVelmaras>();
  return *Conversor_;
}

void frmVelmaras::Cargar() {
  AlBordeDelEvento([this] {
    Conversor().llenarComboBoxTipos(cboTipos);
    // Set after the first conversion, which involves no currency.
    Conversor().Factor(85, 3300);
    Conversor().Factor(84, 2850);
  });
}

void frmVelmaras::cboTipos_Click() {
  // The position of a type is its code.
  Conversor().llenarComboBoxVelmaras(cboVelmaras[0], cboTipos.IndiceSeleccionado());
  Conversor().llenarComboBoxVelmaras(cboVelmaras[1], cboTipos.IndiceSeleccionado());
}

void frmVelmaras::cboVelmaras_Click(int) { Recalcular(); }

void frmVelmaras::Text1_Change() { cboVelmaras_Click(0); }

void frmVelmaras::Command1_Click() {
  frmAbout acerca;  // built afresh for each showing, gone when it closes
  acerca.exec();
}

void frmVelmaras::Recalcular() {
  const int origen = cboVelmaras[0].IndiceSeleccionado();
  const int destino = cboVelmaras[1].IndiceSeleccionado();
  if (origen == -1 || destino == -1) return;  // only while the window starts

  std::optional<double> valor;
  try {
    valor = Text1.Valor();
  } catch (const ErrorVelmaras& error) {
    // A number beyond the range of a double: nothing reaches Conversor.
    Mostrar(MensajeDeValor(error.Tipo()));
    return;
  }
  if (!valor) {
    Mostrar({});
    return;
  }
  clsVelmaras& conversor = Conversor();
  conversor.Valor(*valor);
  conversor.Unidad(cboVelmaras[0].Etiqueta(origen));
  conversor.UnidadConv(cboVelmaras[1].Etiqueta(destino));

  const QString izquierda = AQString(conversor.TextoValor()) + " -> ";
  try {
    Mostrar(izquierda + AQString(conversor.TextoValorConv()));
  } catch (const ErrorVelmaras& error) {
    // Shown in place of the converted value, so that no stale result stays on the label.
    Mostrar(izquierda + MensajeDeConversion(error.Tipo()));
  }
}

void frmVelmaras::Mostrar(const QString& TextoAux) {
  Label1.Escribir(DeIzquierdaADerecha(TextoAux));  // left to right in every locale
  if (AlMostrarResultado) AlMostrarResultado(TextoAux);
}

}  // namespace velmaras::ui
