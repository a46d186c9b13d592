// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/VigiaDelArranque.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "ui/arranque/LineaDeOrdenes.h"

namespace velmaras::ui {
namespace {

QtMessageHandler Previo = nullptr;
std::atomic<bool> Vigilando = false;
// Composed beforehand: a start may fail for want of memory.
std::string SinPlataforma;  // the line when no platform could start
std::string TrasLaPlataforma;

std::string Linea(std::string_view CausaAux) {
  return "velmaras-metricas no puede abrir su ventana: " + std::string(CausaAux) + ".\n";
}

void Escribir(std::string_view TextoAux) noexcept {
  while (!TextoAux.empty()) {
    const ssize_t escritos = ::write(STDERR_FILENO, TextoAux.data(), TextoAux.size());
    if (escritos <= 0) return;  // nothing more can be said once standard error is gone
    TextoAux.remove_prefix(static_cast<std::size_t>(escritos));
  }
}

std::string Valor(const char* VariableAux) {
  const char* valor = std::getenv(VariableAux);
  return valor != nullptr ? valor : "";
}

// "DISPLAY=:0", or nothing for a variable that is not set.
std::string Variable(const char* NombreAux) {
  const std::string valor = Valor(NombreAux);
  return valor.empty() ? "" : NombreAux + ('=' + valor);
}

// What Qt was asked to start on: the platform of -platform or QT_QPA_PLATFORM, and the displays.
std::string CausaSinPlataforma(int ArgcAux, char** ArgvAux) {
  const auto opcion = [&](std::string_view NombreAux) {
    return std::string(ValorDeOpcionDeQt(ArgcAux, ArgvAux, NombreAux).value_or(""));
  };
  std::string plataforma = opcion("platform");
  if (plataforma.empty()) plataforma = Valor("QT_QPA_PLATFORM");
  std::string x11 = opcion("display");
  x11 = x11.empty() ? Variable("DISPLAY") : "-display " + x11;
  std::string sesion;
  for (const std::string& parte :
       {x11, x11.empty() ? "" : Variable("XAUTHORITY"), Variable("WAYLAND_DISPLAY")}) {
    if (!parte.empty()) sesion += (sesion.empty() ? " (" : ", ") + parte;
  }
  if (plataforma.empty() && sesion.empty()) {
    return "no hay sesión gráfica: ni DISPLAY ni WAYLAND_DISPLAY están definidas";
  }
  return (plataforma.empty() ? std::string("Qt no pudo conectarse a la sesión gráfica")
                             : "Qt no pudo iniciar la plataforma gráfica «" + plataforma + "»") +
         sesion + (sesion.empty() ? "" : ")");
}

// Too few descriptors or too little address space leave Qt hanging, trapped by GLib, or saying
// that the display did not answer, depending on where the start runs out.  A start on X11 takes
// 10 descriptors and 230 MiB, one on Wayland 14 and 470 MiB: these floors leave room for a
// desktop's accessibility bus, input methods and graphics drivers.
constexpr rlim_t DescriptoresLibres = 64;
constexpr rlim_t MiB = rlim_t{1} << 20;
constexpr rlim_t Memoria = 1024 * MiB;
constexpr rlim_t Hilos = 16;  // each of which reserves a stack of ulimit -s

rlim_t Limite(int RecursoAux) {
  rlimit limite{};
  return ::getrlimit(RecursoAux, &limite) == 0 ? limite.rlim_cur : RLIM_INFINITY;
}

// The reason why no start could succeed under the process's limits, or nothing.
std::string FaltaDeRecursos() {
  if (const rlim_t limite = Limite(RLIMIT_NOFILE); limite != RLIM_INFINITY) {
    std::error_code error;
    rlim_t abiertos = 0;  // the folder's own descriptor among them
    for (std::filesystem::directory_iterator i("/proc/self/fd", error), fin; !error && i != fin;
         i.increment(error)) {
      ++abiertos;
    }
    const rlim_t libres = limite > abiertos ? limite - abiertos + 1 : 0;
    if (libres < DescriptoresLibres) {
      return "le quedan " + std::to_string(libres) + " descriptores de archivo libres y necesita " +
             std::to_string(DescriptoresLibres) + " (ulimit -n)";
    }
  }
  if (const rlim_t limite = Limite(RLIMIT_AS); limite != RLIM_INFINITY) {
    const rlim_t pila = Limite(RLIMIT_STACK) != RLIM_INFINITY ? Limite(RLIMIT_STACK) : 8 * MiB;
    const rlim_t necesaria = Memoria + Hilos * pila;
    if (limite < necesaria) {
      return "su memoria se limita a " + std::to_string(limite / MiB) + " MiB y necesita " +
             std::to_string(necesaria / MiB) + " MiB, " + std::to_string(Memoria / MiB) + " más " +
             std::to_string(Hilos) + " pilas de hilo de " + std::to_string(pila / MiB) +
             " MiB (ulimit -v, ulimit -s)";
    }
  }
  return {};
}

void Concluir() {
  if (Vigilando.exchange(false)) qInstallMessageHandler(Previo);
}

// The line, then Qt's text as Qt would have written it, then exit code 1, where Qt would abort.
void Manejador(QtMsgType TipoAux, const QMessageLogContext& ContextoAux, const QString& TextoAux) {
  if (TipoAux != QtFatalMsg || !Vigilando) {
    Previo(TipoAux, ContextoAux, TextoAux);
    return;
  }
  // Qt names its platform once the platform has started.
  Escribir(QGuiApplication::platformName().isEmpty() ? SinPlataforma : TrasLaPlataforma);
  try {
    Escribir(
        (qFormatLogMessage(TipoAux, ContextoAux, TextoAux) + u'\n').toLocal8Bit().toStdString());
  } catch (...) {  // no memory left for Qt's text: the line has said enough
  }
  ::_exit(1);
}

class PrimeraPintura : public QObject {
 public:
  PrimeraPintura(QObject* VentanaAux, std::function<void()> DespuesAux)
      : QObject(VentanaAux), Despues_(std::move(DespuesAux)) {}
  ~PrimeraPintura() override { Concluir(); }  // a window closed before its first paint did open

 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
    if (EventoAux->type() == QEvent::Paint) {
      ObjetoAux->removeEventFilter(this);
      Concluir();
      // Queued: it runs once this paint is done.
      if (Despues_) QMetaObject::invokeMethod(qApp, std::move(Despues_), Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> Despues_;
};

}  // namespace

bool VigilarArranque(int ArgcAux, char** ArgvAux) {
  if (const std::string falta = FaltaDeRecursos(); !falta.empty()) {
    Escribir(Linea(falta));
    return false;
  }
  // A standard error that nobody reads any more fails its writes rather than ending the program.
  std::signal(SIGPIPE, SIG_IGN);
  SinPlataforma = Linea(CausaSinPlataforma(ArgcAux, ArgvAux));
  TrasLaPlataforma = Linea("Qt se detuvo en un error fatal");
  Vigilando = true;
  Previo = qInstallMessageHandler(Manejador);
  return true;
}

bool SinPantallaDondeAbrir() {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  if (pantalla != nullptr && !pantalla->geometry().isEmpty()) return false;
  Escribir(Linea("la plataforma gráfica «" + QGuiApplication::platformName().toStdString() +
                 (pantalla == nullptr ? "» no tiene ninguna pantalla"
                                      : "» no tiene ninguna pantalla encendida")));
  return true;
}

void ConcluirAlPintar(QWidget& VentanaAux, std::function<void()> DespuesAux) {
  VentanaAux.installEventFilter(new PrimeraPintura(&VentanaAux, std::move(DespuesAux)));
}

}  // namespace velmaras::ui
