// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The start-up watch inside the program as main starts it, each case in a process of its own: a
// window closed before its first paint, a signal ignored on entry, a crash, and the messages held
// until the first paint, stamped when they were made and held up to a bound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "NombreDeFila.h"
#include "ui/arranque/Programa.h"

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

void CerrarAlPintar(QWidget& VentanaAux) {
  struct Cierre : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
      if (EventoAux->type() == QEvent::Paint) {
        QTimer::singleShot(0, static_cast<QWidget*>(ObjetoAux), &QWidget::close);
      }
      return false;
    }
  };
  VentanaAux.installEventFilter(new Cierre(&VentanaAux));
}

class Vigia : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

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

// As under nohup or `trap '' HUP`: the signal changes nothing, and the start goes on.
TEST_F(Vigia, SenalIgnoradaAlEntrarSigueIgnorada) {
  EXPECT_EXIT(
      {
        ::signal(SIGHUP, SIG_IGN);
        Ejecutar([](QWidget& VentanaAux) {
          ::raise(SIGHUP);
          CerrarAlPintar(VentanaAux);
        });
      },
      ::testing::ExitedWithCode(0), Not(HasSubstr(LineaEspanola)));
}

struct Senal {
  const char* Nombre;
  int Numero;
  std::string Linea;
};

class SenalEnElArranque : public Vigia, public ::testing::WithParamInterface<Senal> {};

// A crash keeps its signal; an abort is a library stopping the start, exit code 1.  Either way the
// line comes first, then what Qt said before.
TEST_P(SenalEnElArranque, LaNombraAntesDeLoRetenido) {
  const int numero = GetParam().Numero;
  auto arranque = [numero] {
    const rlimit sinVolcado{0, 0};  // SIGQUIT leaves no core file behind
    ::setrlimit(RLIMIT_CORE, &sinVolcado);
    Ejecutar([numero](QWidget&) {
      qWarning("dicho antes");
      ::raise(numero);
    });
  };
  const auto salida = ::testing::ContainsRegex(GetParam().Linea + ".*\n.*dicho antes");
  if (numero == SIGABRT) {
    EXPECT_EXIT(arranque(), ::testing::ExitedWithCode(1), salida);
  } else {
    EXPECT_EXIT(arranque(), ::testing::KilledBySignal(numero), salida);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Senales, SenalEnElArranque,
    ::testing::Values(Senal{"SIGILL", SIGILL, "el arranque falló con la señal SIGILL"},
                      Senal{"SIGABRT", SIGABRT, "el arranque se abortó \\(SIGABRT\\)"},
                      Senal{"SIGTERM", SIGTERM, "el arranque se interrumpió \\(SIGTERM\\)"},
                      Senal{"SIGQUIT", SIGQUIT, "el arranque se interrumpió \\(SIGQUIT\\)"}),
    NombreDeFila{});

// The seconds that %{time process} gives a message's line, or -1.
double Hora(const std::string& SalidaAux, const char* TextoAux) {
  const QRegularExpression hora(QStringLiteral("([0-9]+\\.[0-9]+) ") + TextoAux);
  const QRegularExpressionMatch hallada = hora.match(QString::fromStdString(SalidaAux));
  return hallada.hasMatch() ? hallada.captured(1).toDouble() : -1;
}

// A flood before the first paint: held up to a bound, and each held line with the time it was
// made, not the time it was let out.
TEST_F(Vigia, RetieneLoDichoConSuHoraYConTope) {
  constexpr int relleno = 20000;
  auto retenido = [](const std::string& SalidaAux) {
    const double temprano = Hora(SalidaAux, "temprano");
    const double tarde = Hora(SalidaAux, "tarde");
    const auto lineas = std::count(SalidaAux.begin(), SalidaAux.end(), '\n');
    // The bound falls between two lines, the last one held whole.
    const QRegularExpression tope(QStringLiteral("\\n *[0-9.]+ relleno [0-9]+\\n\\[…\\]\\n"));
    return temprano >= 0 && tarde - temprano >= 0.25 && lineas > 100 && lineas < relleno &&
           tope.match(QString::fromStdString(SalidaAux)).hasMatch() &&
           SalidaAux.find(LineaEspanola) == std::string::npos;
  };
  EXPECT_EXIT(
      {
        ::setenv("QT_MESSAGE_PATTERN", "%{time process} %{message}", 1);
        Ejecutar([](QWidget& VentanaAux) {
          qWarning("temprano");
          for (int i = 0; i < relleno; ++i) qWarning("relleno %d", i);
          // Time passes before the paint lets the held lines out.
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { qWarning("tarde"); });
          CerrarAlPintar(VentanaAux);
        });
      },
      ::testing::ExitedWithCode(0), ::testing::Truly(retenido));
}

}  // namespace
