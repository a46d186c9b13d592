// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/VigiaDelArranque.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QWidget>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "ui/arranque/CausasDeArranque.h"

namespace velmaras::ui {
namespace {

// GLib's default log handler, looked up in the process: where Qt was built with GLib its event
// loop brings it in, and the program links nothing of GLib itself.  GLib traps or aborts after a
// fatal message once the handler returns; ours ends the program before.
using ManejadorDeGLib = void (*)(const char*, int, const char*, void*);
using FijadorDeGLib = ManejadorDeGLib (*)(ManejadorDeGLib, void*);
constexpr int GLibFatal = 1 << 1;  // G_LOG_FLAG_FATAL
constexpr int GLibError = 1 << 2;  // G_LOG_LEVEL_ERROR

// The signals that would end the start with Qt's messages still held.  An abort is a library
// stopping the start on purpose after saying why, and ends it with exit code 1; a crash or an
// interruption keeps its signal, unless the process has run out of file descriptors or memory.
constexpr std::array<int, 9> Senales{SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE,
                                     SIGINT,  SIGTERM, SIGHUP, SIGQUIT};

// A platform plugin that Qt tried: missing, or found but unable to start.
struct Intento {
  QString Plataforma;
  bool Hallada;
};

// A message of Qt's, kept until the start ends, with copies of its context's texts.
struct Retenido {
  QtMsgType Tipo;
  QByteArray Archivo;
  QByteArray Funcion;
  QByteArray Categoria;
  int Linea;
  QString Texto;
  bool SoloSiFalla;  // a reason that nobody asked to see when the start goes well
};

struct Arranque {
  std::mutex Cerrojo;
  bool Vigilando = false;
  QtMessageHandler Previo = nullptr;
  QLoggingCategory::CategoryFilter FiltroPrevio = nullptr;
  FijadorDeGLib FijarGLib = nullptr;
  ManejadorDeGLib GLibPrevio = nullptr;
  std::array<struct sigaction, Senales.size()> SenalesPrevias{};

  std::vector<Retenido> Retenidos;
  QByteArray Texto;             // the same messages as Qt writes them, for the signal handler
  std::atomic<int> Avisos = 0;  // warnings and criticals among them

  std::atomic<bool> CargasALaVista = false;  // qt.core.library's debug lines asked for
  std::vector<Intento> Intentos;
  QStringList SinCargar;  // plugin files that the loader could not load
  bool SinConexionX = false;
  // Said by some message: a failure may have freed what was exhausted before the check is made.
  std::atomic<bool> SinDescriptores = false;
  std::atomic<bool> SinMemoria = false;

  // For the signal handler, which may compose nothing.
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

void Escribir(const QByteArray& TextoAux) noexcept {
  const char* resto = TextoAux.constData();
  auto pendientes = static_cast<std::size_t>(TextoAux.size());
  while (pendientes > 0) {
    const ssize_t escritos = ::write(STDERR_FILENO, resto, pendientes);
    if (escritos <= 0) return;  // nothing more can be said if standard error is gone
    resto += escritos;
    pendientes -= static_cast<std::size_t>(escritos);
  }
}

// The Spanish line, then what Qt said meanwhile, then the last reason, which ended the start.
[[noreturn]] void Terminar(const QString& CausaAux, const QByteArray& RazonAux = {}) {
  Arranque& estado = Estado();
  QByteArray dicho;
  {
    const std::lock_guard cerrado(estado.Cerrojo);
    dicho = estado.Texto;
  }
  Escribir(Linea(CausaAux));
  Escribir(dicho);
  Escribir(RazonAux);
  std::_Exit(1);
}

// A plugin that stopped the program itself (eglfs without a DRM device) leaves no trace of what
// was tried: the platforms asked for stand in.
std::vector<Intento> Pedidos() {
  std::vector<Intento> pedidos;
  const QString pedidas = qEnvironmentVariable("QT_QPA_PLATFORM");
  for (const QString& pedida : pedidas.split(u';', Qt::SkipEmptyParts)) {
    pedidos.push_back({pedida.section(u':', 0, 0), true});
  }
  return pedidos;
}

bool SinCargar(const QString& PlataformaAux) {
  for (const QString& archivo : Estado().SinCargar) {
    const QFileInfo complemento(archivo);
    if (complemento.path().endsWith(QLatin1String("/platforms")) &&
        complemento.fileName().contains(PlataformaAux)) {
      return true;
    }
  }
  return false;
}

QString Falta(const Intento& IntentoAux) {
  const QString& plataforma = IntentoAux.Plataforma;
  if (!IntentoAux.Hallada) return PlataformaAusente(plataforma);
  const bool xcb = plataforma == QLatin1String("xcb");
  if (xcb && Estado().SinConexionX) return FallaDeX11();
  if (SinCargar(plataforma)) return PlataformaSinCargar(plataforma);
  if (plataforma.startsWith(QLatin1String("wayland"))) return FallaDeWayland();
  return PlataformaSinIniciar(plataforma);
}

const char* Dato(const QByteArray& TextoAux) {
  return TextoAux.isNull() ? nullptr : TextoAux.constData();
}

// Running out of descriptors or memory makes everything else fail, and is said first.
QString Agotado() {
  const Arranque& estado = Estado();
  if (estado.SinDescriptores || SinDescriptores()) return FaltanDescriptores();
  if (estado.SinMemoria || SinMemoria()) return FaltaMemoria();
  return {};
}

QString CausaDeLaPlataforma() {
  if (QString agotado = Agotado(); !agotado.isEmpty()) return agotado;
  std::vector<Intento> intentos = Estado().Intentos;
  if (intentos.empty()) intentos = Pedidos();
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

// What becomes of a message during the start.
enum class Destino { Mostrar, SoloSiFalla, Descartar };

// Qt, GLib and the dynamic loader quote the system's own texts for these errors.
void AnotarAgotamiento(const QString& TextoAux) {
  static const QString descriptores = QString::fromLocal8Bit(std::strerror(EMFILE));
  static const QString memoria = QString::fromLocal8Bit(std::strerror(ENOMEM));
  if (TextoAux.contains(descriptores)) Estado().SinDescriptores = true;
  if (TextoAux.contains(memoria)) Estado().SinMemoria = true;
}

// The text between the first two quotes that follow Tras, or an empty one.
QString Citado(const QString& TextoAux, QLatin1String TrasAux) {
  const qsizetype inicio = TextoAux.indexOf(TrasAux);
  if (inicio < 0) return {};
  const qsizetype desde = inicio + TrasAux.size();
  const qsizetype hasta = TextoAux.indexOf(u'"', desde);
  return hasta < 0 ? QString() : TextoAux.mid(desde, hasta - desde);
}

// Qt names each plugin that it tries and fails with ("Could not find the Qt platform plugin
// \"wayland\" in \"\"", "Could not load ... \"xcb\" ... even though it was found."), the
// connection to X that failed, and, in debug lines that are on during the start, each library
// that the loader could not load ("\"/.../libqxcb.so\" cannot load: Cannot load library ...").
Destino Anotar(const char* CategoriaAux, QtMsgType TipoAux, const QString& TextoAux) {
  Arranque& estado = Estado();
  AnotarAgotamiento(TextoAux);
  if (std::strcmp(CategoriaAux, "qt.qpa.plugin") == 0) {
    const QString plataforma = Citado(TextoAux, QLatin1String("platform plugin \""));
    if (!plataforma.isEmpty()) {
      estado.Intentos.push_back(
          {plataforma, !TextoAux.startsWith(QLatin1String("Could not find"))});
    }
  } else if (std::strcmp(CategoriaAux, "qt.qpa.xcb") == 0) {
    if (TextoAux.startsWith(QLatin1String("could not connect to display"))) {
      estado.SinConexionX = true;
    }
  } else if (std::strcmp(CategoriaAux, "qt.core.library") == 0 && TipoAux == QtDebugMsg) {
    const bool fallo = TextoAux.contains(QLatin1String("\" cannot load: "));
    if (fallo) estado.SinCargar << Citado(TextoAux, QLatin1String("\""));
    if (!estado.CargasALaVista) return fallo ? Destino::SoloSiFalla : Destino::Descartar;
  }
  return Destino::Mostrar;
}

void Retener(QtMsgType TipoAux, const QMessageLogContext& ContextoAux, const QString& TextoAux,
             Destino DestinoAux) {
  Arranque& estado = Estado();
  if (TipoAux == QtWarningMsg || TipoAux == QtCriticalMsg) ++estado.Avisos;
  estado.Retenidos.push_back({TipoAux, ContextoAux.file, ContextoAux.function, ContextoAux.category,
                              ContextoAux.line, TextoAux, DestinoAux == Destino::SoloSiFalla});
  const QString escrito = qFormatLogMessage(TipoAux, ContextoAux, TextoAux);
  if (!escrito.isNull()) estado.Texto += escrito.toLocal8Bit() + '\n';
}

void Manejador(QtMsgType TipoAux, const QMessageLogContext& ContextoAux, const QString& TextoAux) {
  // Before the platform has a name, a fatal message is Qt giving up on every plugin it tried.
  if (TipoAux == QtFatalMsg) {
    const QByteArray razon = qFormatLogMessage(TipoAux, ContextoAux, TextoAux).toLocal8Bit() + '\n';
    Terminar(QGuiApplication::platformName().isEmpty() ? CausaDeLaPlataforma() : Causa("Qt"),
             razon);
  }
  Arranque& estado = Estado();
  {
    const std::lock_guard cerrado(estado.Cerrojo);
    const Destino destino = Anotar(
        ContextoAux.category != nullptr ? ContextoAux.category : "default", TipoAux, TextoAux);
    if (destino != Destino::Descartar) Retener(TipoAux, ContextoAux, TextoAux, destino);
  }
  // A thread that Qt cannot start leaves the start waiting for it for ever (the session bus's,
  // for the window's accessibility, with too little memory for its stack).
  if (TextoAux.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
    const QString agotado = Agotado();
    Terminar(agotado.isEmpty() ? QString::fromUtf8("Qt no pudo crear un hilo") : agotado);
  }
}

// The loader's debug lines, which say why a plugin's library did not load, are on during the
// start whatever the logging rules say; Anotar keeps only the failures unless they were asked for.
void Filtro(QLoggingCategory* CategoriaAux) {
  Arranque& estado = Estado();
  if (estado.FiltroPrevio != nullptr) estado.FiltroPrevio(CategoriaAux);
  if (std::strcmp(CategoriaAux->categoryName(), "qt.core.library") == 0) {
    estado.CargasALaVista = CategoriaAux->isDebugEnabled();
    CategoriaAux->setEnabled(QtDebugMsg, true);
  }
}

void AlRegistrarGLib(const char* DominioAux, int NivelAux, const char* TextoAux, void* DatosAux) {
  if ((NivelAux & (GLibFatal | GLibError)) != 0) {
    AnotarAgotamiento(QString::fromUtf8(TextoAux != nullptr ? TextoAux : ""));
    // As GLib itself would have written it, without the process and the time.
    const QByteArray razon = QByteArray(DominioAux != nullptr ? DominioAux : "GLib") +
                             ((NivelAux & GLibError) != 0 ? "-ERROR **: " : "-CRITICAL **: ") +
                             QByteArray(TextoAux != nullptr ? TextoAux : "") + '\n';
    Terminar(Causa("GLib"), razon);
  }
  const ManejadorDeGLib previo = Estado().GLibPrevio;
  if (previo != nullptr) previo(DominioAux, NivelAux, TextoAux, DatosAux);
}

void AlRecibirSenal(int SenalAux) {
  Arranque& estado = Estado();
  std::size_t indice = 0;
  while (Senales[indice] != SenalAux) ++indice;
  const QByteArray* linea = &estado.LineasDeSenal[indice];
  bool salir = SenalAux == SIGABRT;
  if (estado.SinDescriptores || SinDescriptores()) {
    linea = &estado.LineaDescriptores;
    salir = true;
  } else if (estado.SinMemoria || SinMemoria()) {
    linea = &estado.LineaMemoria;
    salir = true;
  } else if (salir && estado.Avisos > 0 && !estado.LineaAvisoFatal.isEmpty()) {
    linea = &estado.LineaAvisoFatal;
  }
  Escribir(*linea);
  Escribir(estado.Texto);
  if (salir) ::_exit(1);
  ::sigaction(SenalAux, &estado.SenalesPrevias[indice], nullptr);
  ::raise(SenalAux);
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
    const QString senal = QStringLiteral("SIG") + QLatin1String(::sigabbrev_np(Senales[i]));
    const int numero = Senales[i];
    const bool interrumpido =
        numero == SIGINT || numero == SIGTERM || numero == SIGHUP || numero == SIGQUIT;
    estado.LineasDeSenal[i] =
        Linea(numero == SIGABRT ? QString::fromUtf8("el arranque se abortó (%1)").arg(senal)
              : interrumpido    ? QString::fromUtf8("el arranque se interrumpió (%1)").arg(senal)
                             : QString::fromUtf8("el arranque falló con la señal %1").arg(senal));
  }
}

// A library that calls exit() during the start (Xlib and Qt do when the X connection breaks).
void AlSalir() {
  Arranque& estado = Estado();
  if (!estado.Vigilando) return;
  const QString agotado = Agotado();
  Escribir(Linea(agotado.isEmpty()
                     ? QString::fromUtf8("el programa terminó antes de pintar su ventana")
                     : agotado));
  const std::lock_guard cerrado(estado.Cerrojo);
  Escribir(estado.Texto);
}

void ConcluirArranque() {
  Arranque& estado = Estado();
  if (!std::exchange(estado.Vigilando, false)) return;
  for (std::size_t i = 0; i < Senales.size(); ++i) {
    ::sigaction(Senales[i], &estado.SenalesPrevias[i], nullptr);
  }
  if (estado.FijarGLib != nullptr) estado.FijarGLib(estado.GLibPrevio, nullptr);
  QLoggingCategory::installFilter(estado.FiltroPrevio);
  qInstallMessageHandler(estado.Previo);
  std::vector<Retenido> retenidos;
  {
    const std::lock_guard cerrado(estado.Cerrojo);
    retenidos.swap(estado.Retenidos);
    estado.Texto.clear();
  }
  for (const Retenido& retenido : retenidos) {
    if (retenido.SoloSiFalla) continue;
    const QMessageLogContext contexto(Dato(retenido.Archivo), retenido.Linea,
                                      Dato(retenido.Funcion), Dato(retenido.Categoria));
    estado.Previo(retenido.Tipo, contexto, retenido.Texto);
  }
}

// The start ends with the main window's first paint.
class PrimeraPintura : public QObject {
 public:
  explicit PrimeraPintura(QObject* VentanaAux) : QObject(VentanaAux) {}

 protected:
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
    if (EventoAux->type() == QEvent::Paint) {
      ObjetoAux->removeEventFilter(this);
      deleteLater();
      ConcluirArranque();
    }
    return false;
  }
};

// Run by the QApplication's constructor, among its pre-routines, once the platform plugin has
// started; were it ever run before, the platform would have no name yet and no check is made.
void ComprobarPantallas() {
  const QString plataforma = QGuiApplication::platformName();
  if (!plataforma.isEmpty() && QGuiApplication::screens().isEmpty()) {
    Terminar(PlataformaSinPantallas(plataforma));
  }
}

}  // namespace

void ExigirPantalla() {
  Arranque& estado = Estado();
  estado.Vigilando = true;
  ComponerLineas();
  estado.Previo = qInstallMessageHandler(Manejador);
  estado.FiltroPrevio = QLoggingCategory::installFilter(Filtro);
  estado.FijarGLib =
      reinterpret_cast<FijadorDeGLib>(::dlsym(RTLD_DEFAULT, "g_log_set_default_handler"));
  if (estado.FijarGLib != nullptr) estado.GLibPrevio = estado.FijarGLib(AlRegistrarGLib, nullptr);
  struct sigaction accion {};
  accion.sa_handler = AlRecibirSenal;
  sigemptyset(&accion.sa_mask);
  for (std::size_t i = 0; i < Senales.size(); ++i) {
    ::sigaction(Senales[i], &accion, &estado.SenalesPrevias[i]);
  }
  std::atexit(AlSalir);
  qAddPreRoutine(ComprobarPantallas);
}

void ConcluirAlPintar(QWidget& VentanaAux) {
  auto* filtro = new PrimeraPintura(&VentanaAux);
  VentanaAux.installEventFilter(filtro);
}

}  // namespace velmaras::ui
