// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/VigiaDelArranque.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "ui/arranque/DichosDeQt.h"

namespace velmaras::ui {
namespace {

// GLib's default log handler, looked up in the process: where Qt was built with GLib its event
// loop brings it in.  GLib traps or aborts after a fatal message once the handler returns.
using ManejadorDeGLib = void (*)(const char*, int, const char*, void*);
using FijadorDeGLib = ManejadorDeGLib (*)(ManejadorDeGLib, void*);
constexpr int GLibFatal = 1 << 1;  // G_LOG_FLAG_FATAL
constexpr int GLibError = 1 << 2;  // G_LOG_LEVEL_ERROR

// An abort is a library stopping the start after saying why, and ends it with exit code 1; a
// crash or an interruption keeps its signal, unless descriptors or memory ran out.
constexpr std::array<int, 9> Senales{SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE,
                                     SIGINT,  SIGTERM, SIGHUP, SIGQUIT};

// Qt's messages are held as Qt wrote them when they were made; a flood keeps its first ones.
constexpr std::size_t Capacidad = std::size_t{64} << 10;
constexpr char Desborde[] = "[…]\n";

struct Intento {  // a platform plugin that Qt tried: missing, or found but unable to start
  QString Plataforma;
  bool Hallada;
};

struct Arranque {
  std::mutex Cerrojo;  // among Qt's threads; the signal handler takes none
  std::atomic<bool> Vigilando = false;
  QtMessageHandler Previo = nullptr;
  FijadorDeGLib FijarGLib = nullptr;
  ManejadorDeGLib GLibPrevio = nullptr;
  std::new_handler NewPrevio = nullptr;
  void (*TuberiaPrevia)(int) = SIG_DFL;
  std::array<struct sigaction, Senales.size()> SenalesPrevias{};
  std::array<bool, Senales.size()> Vigiladas{};

  std::array<char, Capacidad> Retenido{};
  std::atomic<std::size_t> Largo = 0;  // the bytes of Retenido already whole
  std::atomic<bool> Desbordado = false;
  std::atomic<int> Avisos = 0;  // warnings and criticals held
  std::vector<Intento> Intentos;
  // Said by a message: a failure may free what ran out before the cause is asked.
  std::atomic<bool> SinDescriptores = false;
  std::atomic<bool> SinMemoria = false;

  // Composed beforehand for the signal handler.
  QByteArray LineaDescriptores;
  QByteArray LineaMemoria;
  QByteArray LineaAvisoFatal;
  std::array<QByteArray, Senales.size()> LineasDeSenal;
};

Arranque& Estado() {
  static Arranque estado;
  return estado;
}

QByteArray Linea(const QString& CausaAux) {
  return QString::fromUtf8("velmaras-metricas no puede abrir su ventana: %1.\n")
      .arg(CausaAux)
      .toUtf8();
}

void Escribir(const char* TextoAux, std::size_t LargoAux) noexcept {
  while (LargoAux > 0) {
    const ssize_t escritos = ::write(STDERR_FILENO, TextoAux, LargoAux);
    if (escritos <= 0) return;  // nothing more can be said if standard error is gone
    TextoAux += escritos;
    LargoAux -= static_cast<std::size_t>(escritos);
  }
}

void Escribir(const QByteArray& TextoAux) noexcept {
  Escribir(TextoAux.constData(), static_cast<std::size_t>(TextoAux.size()));
}

// Safe in the signal handler: it reads only the bytes already whole.
void EscribirRetenido() noexcept {
  const Arranque& estado = Estado();
  Escribir(estado.Retenido.data(), estado.Largo.load(std::memory_order_acquire));
  if (estado.Desbordado) Escribir(Desborde, sizeof Desborde - 1);
}

// Under Cerrojo.
void Retener(const QByteArray& TextoAux) {
  Arranque& estado = Estado();
  const std::size_t largo = estado.Largo.load(std::memory_order_relaxed);
  const auto nuevo = static_cast<std::size_t>(TextoAux.size());
  if (nuevo > Capacidad - largo) {
    estado.Desbordado = true;
    return;
  }
  std::memcpy(estado.Retenido.data() + largo, TextoAux.constData(), nuevo);
  estado.Largo.store(largo + nuevo, std::memory_order_release);
}

// The Spanish line, then what Qt said meanwhile, then the reason that ended the start.
[[noreturn]] void Terminar(const QString& CausaAux, const QByteArray& RazonAux = {}) {
  Escribir(Linea(CausaAux));
  EscribirRetenido();
  Escribir(RazonAux);
  std::_Exit(1);
}

bool SinDescriptoresAhora() noexcept {  // safe in the signal handler
  const int nuevo = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (nuevo >= 0) {
    ::close(nuevo);
    return false;
  }
  return errno == EMFILE || errno == ENFILE;
}

bool SinMemoriaAhora() noexcept {
  // Reserved, never touched: only address space and commit charge, which a start needs many
  // times over.
  constexpr std::size_t reserva = std::size_t{64} << 20;
  void* bloque =
      ::mmap(nullptr, reserva, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (bloque == MAP_FAILED) return true;
  ::munmap(bloque, reserva);
  return false;
}

QString Limite(int RecursoAux, rlim_t UnidadAux) {
  rlimit limite{};
  if (::getrlimit(RecursoAux, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return {};
  return QString::number(limite.rlim_cur / UnidadAux);
}

QString FaltanDescriptores() {
  const QString limite = Limite(RLIMIT_NOFILE, 1);
  if (limite.isEmpty()) return QString::fromUtf8("no le quedan descriptores de archivo libres");
  return QString::fromUtf8("no le quedan descriptores de archivo libres (límite: %1; ulimit -n)")
      .arg(limite);
}

QString FaltaMemoria() {
  const QString limite = Limite(RLIMIT_AS, rlim_t{1} << 20);
  if (limite.isEmpty()) return QString::fromUtf8("no le queda memoria libre");
  return QString::fromUtf8("no le queda memoria libre (límite: %1 MiB; ulimit -v)").arg(limite);
}

// Running out of descriptors or memory makes everything else fail, and is said first.
QString Agotado() {
  const Arranque& estado = Estado();
  if (estado.SinDescriptores || SinDescriptoresAhora()) return FaltanDescriptores();
  if (estado.SinMemoria || SinMemoriaAhora()) return FaltaMemoria();
  return {};
}

// A second connection to DISPLAY: whether it failed, and what libxcb wrote to standard error
// meanwhile, which is the server's reason when the server answered and refused.
std::pair<bool, QString> PreguntarAlServidorX(const QByteArray& PantallaAux) {
  bool fallo = true;
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0) return {fallo, {}};
  const int error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (error >= 0 && ::dup2(tubo[1], STDERR_FILENO) >= 0) {
    xcb_connection_t* conexion = xcb_connect(PantallaAux.constData(), nullptr);
    fallo = xcb_connection_has_error(conexion) != 0;
    xcb_disconnect(conexion);
    ::dup2(error, STDERR_FILENO);
  }
  if (error >= 0) ::close(error);
  ::close(tubo[1]);
  char texto[512];
  const ssize_t leidos = ::read(tubo[0], texto, sizeof texto);
  ::close(tubo[0]);
  if (leidos <= 0) return {fallo, {}};
  return {fallo, QString::fromLocal8Bit(texto, static_cast<qsizetype>(leidos)).simplified()};
}

QString FallaDeX11() {
  const QString pantalla = qEnvironmentVariable("DISPLAY");
  if (pantalla.isEmpty()) return QString::fromUtf8("no hay sesión X11 (DISPLAY no está definida)");
  const auto [fallo, razon] = PreguntarAlServidorX(pantalla.toLocal8Bit());
  if (!fallo) {
    return QString::fromUtf8("Qt no pudo conectarse al servidor X en DISPLAY=%1").arg(pantalla);
  }
  if (razon.isEmpty()) {
    return QString::fromUtf8("no responde ningún servidor X en DISPLAY=%1").arg(pantalla);
  }
  QString causa = QString::fromUtf8("el servidor X en DISPLAY=%1 rechaza la conexión: «%2»")
                      .arg(pantalla, razon);
  // The server's words say why; only an authorization that cannot be read is the session's fault.
  const QString variable = qEnvironmentVariable("XAUTHORITY");
  const QString archivo = variable.isEmpty() ? QDir::homePath() + "/.Xauthority" : variable;
  if (::access(QFile::encodeName(archivo).constData(), R_OK) != 0) {
    causa += QString::fromUtf8(" (no se puede leer la autorización: %1)")
                 .arg(variable.isEmpty() ? archivo : QStringLiteral("XAUTHORITY=") + variable);
  }
  return causa;
}

QString FallaDeWayland() {
  const QString compositor = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (compositor.isEmpty()) {
    return QString::fromUtf8(
        "no responde ningún compositor Wayland (WAYLAND_DISPLAY no está definida)");
  }
  return QString::fromUtf8("no responde ningún compositor Wayland en WAYLAND_DISPLAY=%1")
      .arg(compositor);
}

// Why a plugin that Qt found did not load, in the dynamic loader's words, asked now.
QString ErrorDeCarga(const QString& PlataformaAux) {
  for (const QString& carpeta : QCoreApplication::libraryPaths()) {
    const QDir plataformas(carpeta + QStringLiteral("/platforms"));
    const QStringList archivos =
        plataformas.entryList({u'*' + PlataformaAux + u'*'}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& archivo : archivos) {
      void* complemento =
          ::dlopen(QFile::encodeName(plataformas.filePath(archivo)).constData(), RTLD_NOW);
      if (complemento == nullptr) return QString::fromLocal8Bit(::dlerror());
      ::dlclose(complemento);
    }
  }
  return {};
}

QString Falta(const Intento& IntentoAux) {
  const QString& plataforma = IntentoAux.Plataforma;
  if (!IntentoAux.Hallada) {
    const bool wayland = plataforma.startsWith(QLatin1String("wayland"));
    return QString::fromUtf8("Qt no tiene la plataforma gráfica «%1»%2")
        .arg(plataforma, wayland ? QStringLiteral(" (paquete qt6-wayland)") : QString());
  }
  if (const QString error = ErrorDeCarga(plataforma); !error.isEmpty()) {
    return QString::fromUtf8("Qt no pudo cargar la plataforma gráfica «%1» (%2)")
        .arg(plataforma, error);
  }
  if (plataforma == QLatin1String("xcb")) return FallaDeX11();
  if (plataforma.startsWith(QLatin1String("wayland"))) return FallaDeWayland();
  return QString::fromUtf8("la plataforma gráfica «%1» no pudo iniciarse").arg(plataforma);
}

QString CausaDeLaPlataforma() {
  if (QString agotado = Agotado(); !agotado.isEmpty()) return agotado;
  std::vector<Intento> intentos;
  {
    const std::lock_guard cerrado(Estado().Cerrojo);
    intentos = Estado().Intentos;
  }
  // A plugin that stopped the program itself leaves no trace: the platforms asked for stand in.
  if (intentos.empty()) {
    const QString pedidas = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& pedida : pedidas.split(u';', Qt::SkipEmptyParts)) {
      intentos.push_back({pedida.section(u':', 0, 0), true});
    }
  }
  QStringList faltas;
  for (const Intento& intento : intentos) faltas << Falta(intento);
  if (faltas.isEmpty()) faltas << QString::fromUtf8("Qt no halló ninguna plataforma gráfica");
  faltas.removeDuplicates();
  return faltas.join(QStringLiteral("; "));
}

QString Causa(const char* QuienAux) {
  if (QString agotado = Agotado(); !agotado.isEmpty()) return agotado;
  return QString::fromUtf8("%1 detuvo el arranque con un error fatal").arg(QLatin1String(QuienAux));
}

bool Dice(const dichos::DichoDeQt& DichoAux, const char* CategoriaAux, const QString& TextoAux) {
  return DichoAux.Categoria == CategoriaAux &&
         TextoAux.startsWith(QLatin1String(DichoAux.Comienzo.data(),
                                           static_cast<qsizetype>(DichoAux.Comienzo.size())));
}

// Under Cerrojo.  Qt, GLib and the dynamic loader quote the system's own texts for exhaustion.
void Anotar(const char* CategoriaAux, const QString& TextoAux) {
  Arranque& estado = Estado();
  static const QString descriptores = QString::fromLocal8Bit(std::strerror(EMFILE));
  static const QString memoria = QString::fromLocal8Bit(std::strerror(ENOMEM));
  if (TextoAux.contains(descriptores)) estado.SinDescriptores = true;
  if (TextoAux.contains(memoria)) estado.SinMemoria = true;
  for (const auto& [dicho, hallada] :
       {std::pair{dichos::PlataformaAusente, false}, std::pair{dichos::PlataformaHallada, true}}) {
    if (!Dice(dicho, CategoriaAux, TextoAux)) continue;
    const auto desde = static_cast<qsizetype>(dicho.Comienzo.size());
    const qsizetype hasta = TextoAux.indexOf(u'"', desde);
    if (hasta > desde) estado.Intentos.push_back({TextoAux.mid(desde, hasta - desde), hallada});
  }
}

void Manejador(QtMsgType TipoAux, const QMessageLogContext& ContextoAux, const QString& TextoAux) {
  Arranque& estado = Estado();
  std::unique_lock cerrado(estado.Cerrojo);
  if (!estado.Vigilando) {  // a thread that spoke as the watch ended
    cerrado.unlock();
    estado.Previo(TipoAux, ContextoAux, TextoAux);
    return;
  }
  const char* categoria = ContextoAux.category != nullptr ? ContextoAux.category : "default";
  const QByteArray escrito = qFormatLogMessage(TipoAux, ContextoAux, TextoAux).toLocal8Bit() + '\n';
  if (TipoAux == QtFatalMsg) {
    cerrado.unlock();
    // Before the platform has a name, a fatal message is Qt giving up on every plugin it tried.
    Terminar(QGuiApplication::platformName().isEmpty() ? CausaDeLaPlataforma() : Causa("Qt"),
             escrito);
  }
  if (TipoAux == QtWarningMsg || TipoAux == QtCriticalMsg) ++estado.Avisos;
  Anotar(categoria, TextoAux);
  Retener(escrito);
  cerrado.unlock();
  // A thread that Qt cannot start (X11's event reader, with no room for its stack) leaves the
  // start waiting for it for ever.
  if (Dice(dichos::HiloSinCrear, categoria, TextoAux)) {
    const QString agotado = Agotado();
    Terminar(agotado.isEmpty() ? QString::fromUtf8("Qt no pudo crear un hilo") : agotado);
  }
}

void AlRegistrarGLib(const char* DominioAux, int NivelAux, const char* TextoAux, void* DatosAux) {
  if ((NivelAux & (GLibFatal | GLibError)) != 0) {
    const QByteArray texto(TextoAux != nullptr ? TextoAux : "");
    if (texto.contains(std::strerror(EMFILE))) Estado().SinDescriptores = true;
    // As GLib itself would have written it, without the process and the time.
    Terminar(Causa("GLib"), QByteArray(DominioAux != nullptr ? DominioAux : "GLib") +
                                ((NivelAux & GLibError) != 0 ? "-ERROR **: " : "-CRITICAL **: ") +
                                texto + '\n');
  }
  if (Estado().GLibPrevio != nullptr) Estado().GLibPrevio(DominioAux, NivelAux, TextoAux, DatosAux);
}

// Writes only what was composed beforehand; the memory is known only from what was said.
void AlRecibirSenal(int SenalAux) {
  const Arranque& estado = Estado();
  std::size_t indice = 0;
  while (Senales[indice] != SenalAux) ++indice;
  const QByteArray* linea = &estado.LineasDeSenal[indice];
  bool salir = SenalAux == SIGABRT;
  if (estado.SinDescriptores || SinDescriptoresAhora()) {
    linea = &estado.LineaDescriptores;
    salir = true;
  } else if (estado.SinMemoria) {
    linea = &estado.LineaMemoria;
    salir = true;
  } else if (salir && estado.Avisos > 0 && !estado.LineaAvisoFatal.isEmpty()) {
    linea = &estado.LineaAvisoFatal;
  }
  Escribir(*linea);
  EscribirRetenido();
  if (salir) ::_exit(1);
  ::sigaction(SenalAux, &estado.SenalesPrevias[indice], nullptr);
  ::raise(SenalAux);
}

void AlFaltarMemoria() {  // operator new's handler during the start
  Estado().SinMemoria = true;
  throw std::bad_alloc();
}

// A library that calls exit() during the start (Xlib and Qt do when the X connection breaks).
void AlSalir() {
  if (!Estado().Vigilando) return;
  const QString agotado = Agotado();
  Escribir(Linea(agotado.isEmpty()
                     ? QString::fromUtf8("el programa terminó antes de pintar su ventana")
                     : agotado));
  EscribirRetenido();
  std::_Exit(1);  // whatever code the library chose
}

void ComponerLineas() {
  Arranque& estado = Estado();
  estado.LineaDescriptores = Linea(FaltanDescriptores());
  estado.LineaMemoria = Linea(FaltaMemoria());
  // Qt aborts after a warning or a critical message that these variables make fatal.
  QStringList fatales;
  for (const char* variable : {"QT_FATAL_WARNINGS", "QT_FATAL_CRITICALS"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) fatales << QLatin1String(variable);
  }
  if (!fatales.isEmpty()) {
    estado.LineaAvisoFatal = Linea(
        QString::fromUtf8("Qt detuvo el arranque en su último aviso, abajo, que %1 vuelve fatal")
            .arg(fatales.join(QStringLiteral(" o "))));
  }
  for (std::size_t i = 0; i < Senales.size(); ++i) {
    const int numero = Senales[i];
    const QString senal = QStringLiteral("SIG") + QLatin1String(::sigabbrev_np(numero));
    const bool interrumpido =
        numero == SIGINT || numero == SIGTERM || numero == SIGHUP || numero == SIGQUIT;
    estado.LineasDeSenal[i] =
        Linea(numero == SIGABRT ? QString::fromUtf8("el arranque se abortó (%1)").arg(senal)
              : interrumpido    ? QString::fromUtf8("el arranque se interrumpió (%1)").arg(senal)
                             : QString::fromUtf8("el arranque falló con la señal %1").arg(senal));
  }
}

// Run by the QApplication's constructor once the platform plugin has started.  A screen of 0x0
// (the only output switched off) would leave the window laid out for nothing and never mapped.
void ComprobarPantallas() {
  const QString plataforma = QGuiApplication::platformName();
  if (plataforma.isEmpty()) return;
  const QList<QScreen*> pantallas = QGuiApplication::screens();
  const bool ninguna = pantallas.isEmpty();
  if (std::all_of(pantallas.begin(), pantallas.end(),
                  [](const QScreen* PantallaAux) { return PantallaAux->size().isEmpty(); })) {
    Terminar(QString::fromUtf8("la plataforma gráfica «%1» no tiene ninguna pantalla%2")
                 .arg(plataforma, ninguna ? QString() : QStringLiteral(" encendida")));
  }
}

class PrimeraPintura : public QObject {
 public:
  PrimeraPintura(QObject* VentanaAux, std::function<void()> DespuesAux)
      : QObject(VentanaAux), Despues_(std::move(DespuesAux)) {}

 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
    if (EventoAux->type() == QEvent::Paint) {
      ObjetoAux->removeEventFilter(this);
      ConcluirArranque();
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

void VigilarArranque() {
  Arranque& estado = Estado();
  ComponerLineas();
  estado.Vigilando = true;
  estado.Previo = qInstallMessageHandler(Manejador);
  estado.FijarGLib =
      reinterpret_cast<FijadorDeGLib>(::dlsym(RTLD_DEFAULT, "g_log_set_default_handler"));
  if (estado.FijarGLib != nullptr) estado.GLibPrevio = estado.FijarGLib(AlRegistrarGLib, nullptr);
  estado.NewPrevio = std::set_new_handler(AlFaltarMemoria);
  struct sigaction accion {};
  accion.sa_handler = AlRecibirSenal;
  sigemptyset(&accion.sa_mask);
  for (std::size_t i = 0; i < Senales.size(); ++i) {
    ::sigaction(Senales[i], nullptr, &estado.SenalesPrevias[i]);
    // A signal ignored on entry (nohup, trap '' INT) stays ignored.
    estado.Vigiladas[i] = estado.SenalesPrevias[i].sa_handler != SIG_IGN;
    if (estado.Vigiladas[i]) ::sigaction(Senales[i], &accion, nullptr);
  }
  // A closed standard error must not turn a failed start into a death by SIGPIPE.
  estado.TuberiaPrevia = std::signal(SIGPIPE, SIG_IGN);
  std::atexit(AlSalir);
  qAddPreRoutine(ComprobarPantallas);
}

void ConcluirAlPintar(QWidget& VentanaAux, std::function<void()> DespuesAux) {
  VentanaAux.installEventFilter(new PrimeraPintura(&VentanaAux, std::move(DespuesAux)));
}

void ConcluirArranque() {
  Arranque& estado = Estado();
  {
    const std::lock_guard cerrado(estado.Cerrojo);
    if (!estado.Vigilando.exchange(false)) return;
    EscribirRetenido();
  }
  for (std::size_t i = 0; i < Senales.size(); ++i) {
    if (estado.Vigiladas[i]) ::sigaction(Senales[i], &estado.SenalesPrevias[i], nullptr);
  }
  std::signal(SIGPIPE, estado.TuberiaPrevia);
  std::set_new_handler(estado.NewPrevio);
  if (estado.FijarGLib != nullptr) estado.FijarGLib(estado.GLibPrevio, nullptr);
  qInstallMessageHandler(estado.Previo);
}

}  // namespace velmaras::ui
