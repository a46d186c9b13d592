// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The start-up watch inside the program as main starts it, each case in a process of its own: a
// fatal message of Qt's before the first paint ends the start with the line and exit code 1, and
// once the window is painted, or closed before it was, Qt's messages are Qt's again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ui/arranque/Programa.h"
#include "ui/arranque/VigiaDelArranque.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const char* const LineaEspanola = "velmaras-metricas no puede abrir su ventana";

// The program, run with Antes just before its window is shown; it ends when the window closes.
[[noreturn]] void Ejecutar(const std::function<void(QWidget&)>& AntesAux) {
  char nombre[] = "velmaras-metricas";
  char* argumentos[] = {nombre, nullptr};
  std::exit(velmaras::ui::EjecutarPrograma(1, argumentos, AntesAux));
}

// Runs HechoAux at the window's first paint, after the watch has seen that paint.
void AlPintar(QWidget& VentanaAux, std::function<void()> HechoAux) {
  struct Pintura : QObject {
    Pintura(QObject* PadreAux, std::function<void()> HechoAux)
        : QObject(PadreAux), Hecho(std::move(HechoAux)) {}
    bool eventFilter(QObject*, QEvent* EventoAux) override {
      if (EventoAux->type() == QEvent::Paint && Hecho) {
        QTimer::singleShot(0, std::exchange(Hecho, {}));
      }
      return false;
    }
    std::function<void()> Hecho;
  };
  VentanaAux.installEventFilter(new Pintura(&VentanaAux, std::move(HechoAux)));
}

void SinVolcado() {  // an abort leaves no core file behind
  const rlimit sinVolcado{0, 0};
  ::setrlimit(RLIMIT_CORE, &sinVolcado);
}

class Vigia : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Qt's other messages pass as Qt writes them; its fatal one comes after the line, and the start
// ends with exit code 1 instead of an abort.
TEST_F(Vigia, UnErrorFatalAntesDePintarTerminaConElCodigo1) {
  EXPECT_EXIT(Ejecutar([](QWidget&) {
                qWarning("dicho antes");
                qFatal("roto al empezar");
              }),
              ::testing::ExitedWithCode(1),
              ::testing::ContainsRegex("dicho antes\n.*" + std::string(LineaEspanola) +
                                       ": Qt se detuvo en un error fatal\\.\nroto al empezar\n$"));
}

// After the first paint the window did open: a fatal message is Qt's own abort.
TEST_F(Vigia, UnErrorFatalTrasPintarEsDeQt) {
  EXPECT_EXIT(
      {
        SinVolcado();
        Ejecutar([](QWidget& VentanaAux) { AlPintar(VentanaAux, [] { qFatal("roto después"); }); });
      },
      ::testing::KilledBySignal(SIGABRT),
      ::testing::AllOf(HasSubstr("roto después"), Not(HasSubstr(LineaEspanola))));
}

// Never shown on screen, the window is never painted; closed, it ends the program as it should.
TEST_F(Vigia, VentanaCerradaAntesDePintarNoEsUnFallo) {
  EXPECT_EXIT(Ejecutar([](QWidget& VentanaAux) {
                struct Pintura : QObject {
                  using QObject::QObject;
                  bool eventFilter(QObject*, QEvent* EventoAux) override {
                    if (EventoAux->type() == QEvent::Paint) std::_Exit(3);  // the case is lost
                    return false;
                  }
                };
                VentanaAux.installEventFilter(new Pintura(&VentanaAux));
                VentanaAux.setAttribute(Qt::WA_DontShowOnScreen);
                QTimer::singleShot(0, &VentanaAux, &QWidget::close);
              }),
              ::testing::ExitedWithCode(0), Not(HasSubstr(LineaEspanola)));
}

// A window gone before its first paint ends the watch with it.
[[noreturn]] void FatalTrasDestruirLaVentana() {
  SinVolcado();
  char nombre[] = "velmaras-metricas";
  char* argumentos[] = {nombre, nullptr};
  int cuantos = 1;
  if (!velmaras::ui::VigilarArranque(cuantos, argumentos)) std::_Exit(3);
  QApplication aplicacion(cuantos, argumentos);
  auto ventana = std::make_unique<QWidget>();
  velmaras::ui::ConcluirAlPintar(*ventana, {});
  ventana.reset();
  qFatal("roto sin ventana");
}

TEST_F(Vigia, LaVentanaDestruidaConcluyeLaVigilancia) {
  EXPECT_EXIT(FatalTrasDestruirLaVentana(), ::testing::KilledBySignal(SIGABRT),
              ::testing::AllOf(HasSubstr("roto sin ventana"), Not(HasSubstr(LineaEspanola))));
}

}  // namespace
