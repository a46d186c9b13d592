// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/ventanas/frmVelmaras.h"

#include <QKeyEvent>
#include <optional>

#include "catalogue/Catalogo.h"
#include "ui/controles/Rotulos.h"
#include "ui/controles/TextoQt.h"
#include "ui/ventanas/Hablados.h"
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

// A value with its unit's symbol as it is heard: the unit's full name, in the number that the
// amount takes, in the symbol's place.
QString ConNombreDeUnidad(std::u16string_view TextoAux, std::int32_t UnidadAux,
                          double CantidadAux) {
  const std::u16string_view simbolo = catalogo::SimboloDe(UnidadAux);
  return AQString(TextoAux.substr(0, TextoAux.size() - simbolo.size())) +
         AQString(catalogo::NombreCompletoDe(UnidadAux, CantidadAux));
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
    Label1.Escribir(MensajeDeConversion(error.Tipo()));
  }
}

frmVelmaras::frmVelmaras() : VentanaFija(4095, 4500) {
  setWindowTitle("Velmaras metricas");
  setAccessibleName(Hablado(windowTitle()));
  setWindowIcon(IconoDeVentana());

  // Created in the layout's order; the result takes its place in the focus chain below.
  Colocar(Label1, "Label1", 360, 3120, 3495, 495);
  Label1.setAccessibleDescription(QString::fromUtf8("Resultado de la conversión"));

  Colocar(cboTipos, "cboTipos", 1800, 240, 2055, 315);
  cboTipos.NombrarPorEtiqueta(
      [](std::int32_t TipoAux) { return Hablado(AQString(catalogo::NombreDe(TipoAux))); });
  cboTipos.FijarProposito("Tipo de las unidades entre las que se convierte");
  cboTipos.AlSeleccionar([this] { AlBordeDelEvento([this] { cboTipos_Click(); }); });

  for (int i = 0; i < 2; ++i) {
    SelectorQt& combo = cboVelmaras[static_cast<std::size_t>(i)];
    Colocar(combo, QString("cboVelmaras(%1)").arg(i), 1800, 840 + 600 * i, 2055, 315);
    combo.FijarProposito(QString::fromUtf8(DescripcionesDeUnidad[static_cast<std::size_t>(i)]));
    combo.AlSeleccionar([this, i] { AlBordeDelEvento([this, i] { cboVelmaras_Click(i); }); });
    // Each unit's full name, for those who cannot read its symbol; the tag is its code.
    combo.DescribirPorEtiqueta(
        [](std::int32_t UnidadAux) { return AQString(catalogo::NombreCompletoDe(UnidadAux)); });
  }

  Colocar(Text1, "Text1", 1800, 2040, 2055, 375);
  Text1.setText("100");
  Text1.FijarProposito("Valor que se convierte, escrito en la unidad dato");
  connect(&Text1, &QLineEdit::textChanged, this,
          [this] { AlBordeDelEvento([this] { Text1_Change(); }); });
  Text1.installEventFilter(this);  // Ctrl+C there may copy the result's selection
  PrepararAnuncio();

  for (std::size_t i = 0; i < Rotulos.size(); ++i) {
    const Rotulo& rotulo = Rotulos[i];
    Colocar(Label2[i], rotulo.Nombre, rotulo.Izquierda, rotulo.Arriba, rotulo.Ancho, rotulo.Alto);
    TextoAjustado(Label2[i], QString::fromUtf8(rotulo.Texto));
  }
  // A screen reader names each list, the value box and the result by its caption; no caption has
  // an access key, so the buddies add no mnemonic.
  const std::array<QWidget*, 5> nombrados{&cboTipos, &cboVelmaras[0], &cboVelmaras[1], &Text1,
                                          &Label1};
  for (std::size_t i = 0; i < nombrados.size(); ++i) Label2[i].setBuddy(nombrados[i]);

  Colocar(Command1, "Command1", 2640, 3960, 1215, 375);
  Command1.setText("Creditos");
  Command1.setAccessibleName(Hablado(Command1.text()));
  Command1.setAccessibleDescription(QString::fromUtf8("Muestra los créditos del programa"));
  connect(&Command1, &QPushButton::clicked, this,
          [this] { AlBordeDelEvento([this] { Command1_Click(); }); });

  // The result right after the value, and so one Tab away from it and before the button.
  setTabOrder(&Text1, &Label1);

  FijarBotones(nullptr, nullptr);  // no default and no cancel button: Enter and Esc do nothing
  cboTipos.setFocus();
  Disponer();
}

frmVelmaras::~frmVelmaras() = default;

// The focus ring shows from the start, as after a Tab: Qt draws it only once the keyboard has
// moved the focus, and forgets that at each showing.
void frmVelmaras::showEvent(QShowEvent* EventoAux) {
  setAttribute(Qt::WA_KeyboardFocusChange);
  VentanaFija::showEvent(EventoAux);
}

void frmVelmaras::Cargar() {
  AlBordeDelEvento([this] {
    Conversor.llenarComboBoxTipos(cboTipos);
    // Set after the first conversion, which involves no currency.
    Conversor.Factor(catalogo::Euro, 3300);
    Conversor.Factor(catalogo::DolarEstadounidense, 2850);
  });
}

void frmVelmaras::cboTipos_Click() {
  // The position of a type is its code.
  Conversor.llenarComboBoxVelmaras(cboVelmaras[0], cboTipos.IndiceSeleccionado());
  Conversor.llenarComboBoxVelmaras(cboVelmaras[1], cboTipos.IndiceSeleccionado());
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
    Label1.Escribir(MensajeDeValor(error.Tipo()));
    return;
  }
  if (!valor) {
    Label1.Escribir({});
    return;
  }
  Conversor.Valor(*valor);
  Conversor.Unidad(cboVelmaras[0].Etiqueta(origen));
  Conversor.UnidadConv(cboVelmaras[1].Etiqueta(destino));

  const std::u16string valorConUnidad = Conversor.TextoValor();
  const QString izquierda = AQString(valorConUnidad) + " -> ";
  const QString izquierdaHablada =
      ConNombreDeUnidad(valorConUnidad, Conversor.Unidad(), Conversor.Valor()) + " -> ";
  try {
    const std::u16string convertido = Conversor.TextoValorConv();
    const QString convertidoHablado = convertido.empty()
                                          ? QString()
                                          : ConNombreDeUnidad(convertido, Conversor.UnidadConv(),
                                                              Conversor.ValorConv().value_or(0));
    Label1.Escribir(izquierda + AQString(convertido), izquierdaHablada + convertidoHablado);
  } catch (const ErrorVelmaras& error) {
    // Shown in place of the converted value, so that no stale result stays on the label.
    const QString mensaje = MensajeDeConversion(error.Tipo());
    Label1.Escribir(izquierda + mensaje, izquierdaHablada + mensaje);
  }
}

// Half a second after the user's last edit of the value, its echo said, so that the result is heard
// without leaving the box.  Edits made from code say nothing.
void frmVelmaras::PrepararAnuncio() {
  PausaAlEscribir_.setSingleShot(true);
  PausaAlEscribir_.setInterval(500);
  connect(&PausaAlEscribir_, &QTimer::timeout, this, [this] { AnunciarResultado(); });
  connect(&Text1, &QLineEdit::textEdited, &PausaAlEscribir_, qOverload<>(&QTimer::start));
}

// Only while the box has the focus: elsewhere the line would talk over what the focus reads.  The
// line is the result's as a screen reader hears it; an empty result tells nothing.
void frmVelmaras::AnunciarResultado() {
  const QString motivo = Text1.Motivo();
  const QString hablado = Label1.toPlainText().isEmpty() ? QString() : Label1.accessibleName();
  const QString texto = motivo.isEmpty() ? hablado : motivo;
  if (!Text1.hasFocus() || texto.isEmpty() || texto == Anunciado_) return;
  Anunciado_ = texto;
  Anuncio_.Decir(texto);
}

// Ctrl+C in the value box, with nothing selected there, copies what the mouse selected on the
// result: a click there leaves the focus in the box.
bool frmVelmaras::eventFilter(QObject* ObjetoAux, QEvent* EventoAux) {
  if (ObjetoAux == &Text1 && EventoAux->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(EventoAux)->matches(QKeySequence::Copy) && !Text1.hasSelectedText() &&
      Label1.CopiarSeleccion()) {
    return true;
  }
  return VentanaFija::eventFilter(ObjetoAux, EventoAux);
}

}  // namespace velmaras::ui
