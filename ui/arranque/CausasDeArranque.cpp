// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/CausasDeArranque.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <cerrno>
#include <cstddef>

namespace velmaras::ui {
namespace {

// Words the causes that can stop the start as Spanish clauses, and runs the system checks behind
// some of them. The two resource checks try the operation itself, duplicating a descriptor or
// reserving a block, and undo it at once, while the matching texts read the process limit and
// leave it out when there is none. The X11 text comes from a chain of cases that ends in a second
// connection, made with standard error diverted into a pipe. The other texts depend only on the
// environment or on the platform name passed in.
QString Variable(const char* NombreAux) { return qEnvironmentVariable(NombreAux); }

// The soft limit, or an empty text where there is none.
QString Limite(int RecursoAux, rlim_t UnidadAux) {
  rlimit limite{};
  // A limit that cannot be read is treated like no limit, so callers need only test for an empty
  // text.
  if (::getrlimit(RecursoAux, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return {};
  // Whole units, rounded down: 536870912 bytes with a unit of 1 << 20 give "512".
  return QString::number(limite.rlim_cur / UnidadAux);
}

// What a second connection to DISPLAY gets: whether it failed, and what libxcb wrote meanwhile,
// which is the server's reason when the server answered and refused.
struct Respuesta {
  // Starts as failed, so a probe that cannot set up its pipe or divert standard error reports a
  // failure without text.
  bool Fallo = true;
  QString Texto;
};

Respuesta PreguntarAlServidorX(const QByteArray& PantallaAux) {
  Respuesta respuesta;
  int tubo[2];
  // Non-blocking, because nothing reads the pipe until the attempt is over: a full pipe then drops
  // text instead of hanging the writer.
  if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0) return respuesta;
  const int error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  // Descriptor 2 belongs to the whole process, so whatever another thread writes there before it
  // is restored lands in the pipe too.
  if (error >= 0 && ::dup2(tubo[1], STDERR_FILENO) >= 0) {
    xcb_connection_t* conexion = xcb_connect(PantallaAux.constData(), nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked of it and it is
    // disconnected in both cases.
    respuesta.Fallo = xcb_connection_has_error(conexion) != 0;
    xcb_disconnect(conexion);
    ::dup2(error, STDERR_FILENO);
  }
  if (error >= 0) ::close(error);
  ::close(tubo[1]);
  char texto[512];
  // Read once every write end here is closed, so an empty pipe gives end of file. One read is
  // enough; text past 512 bytes is cut.
  const ssize_t leidos = ::read(tubo[0], texto, sizeof texto);
  ::close(tubo[0]);
  if (leidos > 0) {
    respuesta.Texto = QString::fromLocal8Bit(texto, static_cast<qsizetype>(leidos)).simplified();
  }
  return respuesta;
}

}  // namespace

bool SinDescriptores() noexcept {
  const int nuevo = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (nuevo >= 0) {
    ::close(nuevo);
    return false;
  }
  // Other errors, such as EBADF when standard error is closed, do not mean that descriptors ran
  // out.
  return errno == EMFILE || errno == ENFILE;
}

bool SinMemoria() noexcept {
  // Reserved, never touched: it costs no memory, only the address space and the commit charge
  // that a start needs many times over.
  constexpr std::size_t reserva = std::size_t{64} << 20;
  void* bloque =
      ::mmap(nullptr, reserva, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (bloque == MAP_FAILED) return true;
  ::munmap(bloque, reserva);
  return false;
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

QString FallaDeX11() {
  const QString pantalla = Variable("DISPLAY");
  if (pantalla.isEmpty()) {
    return QString::fromUtf8("no hay sesión X11 (DISPLAY no está definida)");
  }
  // The probe runs only with a display name, since its answer separates the three remaining cases.
  const Respuesta respuesta = PreguntarAlServidorX(pantalla.toLocal8Bit());
  if (!respuesta.Fallo) {
    return QString::fromUtf8("Qt no pudo conectarse al servidor X en DISPLAY=%1").arg(pantalla);
  }
  if (respuesta.Texto.isEmpty()) {
    return QString::fromUtf8("no responde ningún servidor X en DISPLAY=%1").arg(pantalla);
  }
  const QString autorizacion = Variable("XAUTHORITY");
  // One arg call with all the texts fills the places in a single pass, so a "%3" inside the
  // server's words stays as it is.
  return QString::fromUtf8(
             "el servidor X en DISPLAY=%1 rechaza la conexión: «%2» (la autorización "
             "se busca en %3)")
      .arg(pantalla, respuesta.Texto,
           autorizacion.isEmpty() ? QStringLiteral("~/.Xauthority")
                                  : QStringLiteral("XAUTHORITY=") + autorizacion);
}

QString FallaDeWayland() {
  const QString compositor = Variable("WAYLAND_DISPLAY");
  if (compositor.isEmpty()) {
    return QString::fromUtf8(
        "no responde ningún compositor Wayland (WAYLAND_DISPLAY no está definida)");
  }
  return QString::fromUtf8("no responde ningún compositor Wayland en WAYLAND_DISPLAY=%1")
      .arg(compositor);
}

QString PlataformaAusente(const QString& PlataformaAux) {
  // A prefix test, so that variants such as "wayland-egl" get the package hint as well.
  const bool wayland = PlataformaAux.startsWith(QLatin1String("wayland"));
  return QString::fromUtf8("Qt no tiene la plataforma gráfica «%1»%2")
      .arg(PlataformaAux, wayland ? QStringLiteral(" (paquete qt6-wayland)") : QString());
}

QString PlataformaSinCargar(const QString& PlataformaAux) {
  return QString::fromUtf8(
             "Qt no pudo cargar la plataforma gráfica «%1»: su complemento o una de sus "
             "bibliotecas falta o está dañada")
      .arg(PlataformaAux);
}

QString PlataformaSinIniciar(const QString& PlataformaAux) {
  return QString::fromUtf8("la plataforma gráfica «%1» no pudo iniciarse").arg(PlataformaAux);
}

QString PlataformaSinPantallas(const QString& PlataformaAux) {
  return QString::fromUtf8("la plataforma gráfica «%1» no tiene ninguna pantalla")
      .arg(PlataformaAux);
}

}  // namespace velmaras::ui
