// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// A keystroke in the main window until its label has repainted, and the recomputation alone,
// each beside a floor that does the same toolkit work with a fixed text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "conversion/clsVelmaras.h"
#include "ui/controles/CajaDeValor.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/controles/SelectorQt.h"
#include "ui/controles/TextoQt.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;

// What the main window shows for "100" and for "1005", metres to metres; the floors show the
// same texts without computing them.
const std::array<QString, 2> Mostrados{"100 m -> 100 m", "1005 m -> 1005 m"};
const std::array<QString, 2> Valores{"100", "1005"};

// Counts the paints of one widget, so that a run whose label did not repaint is refused.
class ContadorDePintadas : public QObject {
 public:
  explicit ContadorDePintadas(QWidget& ControlAux) { ControlAux.installEventFilter(this); }
  int Cuenta = 0;

 protected:
  bool eventFilter(QObject*, QEvent* EventoAux) override {
    if (EventoAux->type() == QEvent::Paint) ++Cuenta;
    return false;
  }
};

// Types "5" after "100", then erases it, and so on: every keystroke changes the label.
void Teclear(QLineEdit& CajaAux, bool BorrarAux) {
  const Qt::Key tecla = BorrarAux ? Qt::Key_Backspace : Qt::Key_5;
  const QString texto = BorrarAux ? QString() : QStringLiteral("5");
  QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(&CajaAux, &pulsada);
  QApplication::sendEvent(&CajaAux, &soltada);
  QApplication::processEvents();
}

template <typename Control>
Control& Hallar(const QWidget& VentanaAux, const char* NombreAux) {
  auto* control = VentanaAux.findChild<Control*>(NombreAux);
  if (control == nullptr) throw std::runtime_error(NombreAux);
  return *control;
}

// The main window's value box and result label, same size, same place, same look; the change
// handler sets a fixed text.
class VentanaMinima : public QDialog {
 public:
  explicit VentanaMinima(const frmVelmaras& ModeloAux) {
    setFixedSize(ModeloAux.size());
    Copiar(Caja, Hallar<QLineEdit>(ModeloAux, "Text1"));
    Copiar(Etiqueta, Hallar<QTextEdit>(ModeloAux, "Label1"));
    Caja.setText(Valores[0]);
    Etiqueta.Escribir(Mostrados[0]);
    // The main window's focus is on its type list, never in the value box.
    Caja.setFocusPolicy(Qt::NoFocus);
    connect(&Caja, &QLineEdit::textChanged, this,
            [this] { Etiqueta.Escribir(Mostrados[Caja.text().size() == 3 ? 0 : 1]); });
  }

  QLineEdit Caja;
  velmaras::ui::TextoDeResultado Etiqueta;

 private:
  void Copiar(QWidget& ControlAux, const QWidget& ModeloAux) {
    ControlAux.setParent(this);
    ControlAux.setGeometry(ModeloAux.geometry());
  }
};

// Both windows in one loop, a keystroke in each by turns and in alternate order, so that a
// change in the machine's load weighs on both alike.  The counters are microseconds per
// keystroke: Nuestro in the main window, Suelo in the minimal one.
void Tecla(benchmark::State& EstadoAux) {
  frmVelmaras ventana;
  VentanaMinima minima(ventana);
  const std::array<QLineEdit*, 2> cajas{&Hallar<QLineEdit>(ventana, "Text1"), &minima.Caja};
  const std::array<QTextEdit*, 2> etiquetas{&Hallar<QTextEdit>(ventana, "Label1"),
                                            &minima.Etiqueta};
  ventana.show();
  minima.show();
  QApplication::processEvents();
  const ContadorDePintadas pintadas(*etiquetas[0]->viewport());
  const ContadorDePintadas pintadasMinima(*etiquetas[1]->viewport());
  std::array<std::chrono::duration<double, std::micro>, 2> tiempos{};
  bool borrar = false;
  for (auto _ : EstadoAux) {
    for (std::size_t paso = 0; paso < 2; ++paso) {
      const std::size_t cual = borrar ? 1 - paso : paso;
      const auto inicio = std::chrono::steady_clock::now();
      Teclear(*cajas[cual], borrar);
      tiempos[cual] += std::chrono::steady_clock::now() - inicio;
    }
    borrar = !borrar;
  }
  if (borrar) {
    for (QLineEdit* caja : cajas) Teclear(*caja, true);
  }
  const auto vueltas = static_cast<double>(EstadoAux.iterations());
  EstadoAux.counters["Nuestro"] = tiempos[0].count() / vueltas;
  EstadoAux.counters["Suelo"] = tiempos[1].count() / vueltas;
  if (pintadas.Cuenta < EstadoAux.iterations() || pintadasMinima.Cuenta < EstadoAux.iterations()) {
    EstadoAux.SkipWithError("una etiqueta no se pintó");
  }
  for (const QTextEdit* etiqueta : etiquetas) {
    if (etiqueta->toPlainText() != Mostrados[0]) EstadoAux.SkipWithError("texto inesperado");
  }
}
BENCHMARK(Tecla)->Unit(benchmark::kMicrosecond);

// The steps of the main window's recomputation, in its order, on controls of its kinds: the
// reading of the box's value, the writes, both texts and the label's text.
void Recalculo(benchmark::State& EstadoAux) {
  clsVelmaras conversor;
  std::array<SelectorQt, 2> unidades;
  for (SelectorQt& lista : unidades) conversor.llenarComboBoxVelmaras(lista, 0);
  std::array<velmaras::ui::CajaDeValor, 2> cajas;
  for (std::size_t i = 0; i < cajas.size(); ++i) cajas[i].setText(Valores[i]);
  QLabel etiqueta;
  std::size_t cual = 0;
  for (auto _ : EstadoAux) {
    const velmaras::ui::CajaDeValor& caja = cajas[cual];
    const std::optional<double> valor = caja.Valor();
    if (!valor) {
      EstadoAux.SkipWithError("no es número");
      break;
    }
    conversor.Valor(*valor);
    conversor.Unidad(unidades[0].Etiqueta(unidades[0].IndiceSeleccionado()));
    conversor.UnidadConv(unidades[1].Etiqueta(unidades[1].IndiceSeleccionado()));
    etiqueta.setText(velmaras::ui::AQString(conversor.TextoValor()) + " -> " +
                     velmaras::ui::AQString(conversor.TextoValorConv()));
    cual = 1 - cual;
  }
  if (EstadoAux.iterations() > 0 && etiqueta.text() != Mostrados[1 - cual]) {
    EstadoAux.SkipWithError("texto inesperado");
  }
}
BENCHMARK(Recalculo)->Unit(benchmark::kMicrosecond);

void RecalculoSuelo(benchmark::State& EstadoAux) {
  QLabel etiqueta;
  std::size_t cual = 0;
  for (auto _ : EstadoAux) {
    etiqueta.setText(Mostrados[cual]);
    cual = 1 - cual;
  }
}
BENCHMARK(RecalculoSuelo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
