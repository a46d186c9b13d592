// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/ExigirPantalla.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmaras::ui {
namespace {

// A platform plugin that Qt tried: missing, or found but unable to start.
struct Intento {
  QString Plataforma;
  bool Hallada;
};

// The start-up's state, from ExigirPantalla to the first screen.  Standard error goes to a
// temporary file meanwhile, since libraries below Qt (libwayland) write to it directly.
struct Arranque {
  QtMessageHandler Previo = nullptr;
  int ErrorReal = -1;
  std::FILE* Retenido = nullptr;
  std::vector<Intento> Intentos;
};

Arranque& Estado() {
  static Arranque estado;
  return estado;
}

QString Variable(const char* NombreAux) { return qEnvironmentVariable(NombreAux); }

QString Falta(const Intento& IntentoAux) {
  const QString& plataforma = IntentoAux.Plataforma;
  const bool wayland = plataforma.startsWith(QLatin1String("wayland"));
  if (!IntentoAux.Hallada) {
    return QString::fromUtf8("Qt no tiene la plataforma gráfica «%1»%2")
        .arg(plataforma, wayland ? QStringLiteral(" (paquete qt6-wayland)") : QString());
  }
  if (plataforma == QLatin1String("xcb")) {
    const QString pantalla = Variable("DISPLAY");
    if (pantalla.isEmpty()) {
      return QString::fromUtf8("no hay sesión X11 (DISPLAY no está definida)");
    }
    return QString::fromUtf8("no responde ningún servidor X en DISPLAY=%1").arg(pantalla);
  }
  if (wayland) {
    const QString compositor = Variable("WAYLAND_DISPLAY");
    if (compositor.isEmpty()) {
      return QString::fromUtf8(
          "no responde ningún compositor Wayland (WAYLAND_DISPLAY no está definida)");
    }
    return QString::fromUtf8("no responde ningún compositor Wayland en WAYLAND_DISPLAY=%1")
        .arg(compositor);
  }
  return QString::fromUtf8("la plataforma gráfica «%1» no pudo iniciarse").arg(plataforma);
}

// A plugin that stopped the program itself (eglfs without a DRM device) leaves no trace of what
// was tried: the platforms asked for stand in.
std::vector<Intento> Pedidos() {
  std::vector<Intento> pedidos;
  for (const QString& pedido : Variable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts)) {
    pedidos.push_back({pedido.section(u':', 0, 0), true});
  }
  return pedidos;
}

[[noreturn]] void Terminar(const QString& FaltaAux) {
  const QByteArray linea = QString::fromUtf8("velmaras-metricas no puede abrir su ventana: %1.\n")
                               .arg(FaltaAux)
                               .toUtf8();
  const Arranque& estado = Estado();
  const int salida = estado.ErrorReal >= 0 ? estado.ErrorReal : STDERR_FILENO;
  const ssize_t escritos = ::write(salida, linea.constData(), static_cast<size_t>(linea.size()));
  static_cast<void>(escritos);  // nothing more can be said if standard error is gone
  std::_Exit(1);
}

[[noreturn]] void TerminarSinPlataforma() {
  std::vector<Intento> intentos = Estado().Intentos;
  if (intentos.empty()) intentos = Pedidos();
  QStringList faltas;
  for (const Intento& intento : intentos) faltas << Falta(intento);
  if (faltas.isEmpty()) faltas << QString::fromUtf8("Qt no halló ninguna plataforma gráfica");
  Terminar(faltas.join(QStringLiteral("; ")));
}

// Qt names each plugin that it tries and fails with ("Could not find the Qt platform plugin
// \"wayland\" in \"\"", "Could not load ... \"xcb\" ... even though it was found.").
void Anotar(const QString& TextoAux) {
  static const QRegularExpression nombre(QStringLiteral("platform plugin \"([^\"]*)\""));
  const QRegularExpressionMatch hallado = nombre.match(TextoAux);
  if (!hallado.hasMatch()) return;
  Estado().Intentos.push_back(
      {hallado.captured(1), !TextoAux.startsWith(QLatin1String("Could not find"))});
}

void Manejador(QtMsgType TipoAux, const QMessageLogContext& ContextoAux, const QString& TextoAux) {
  if (TipoAux == QtFatalMsg) TerminarSinPlataforma();
  if (ContextoAux.category != nullptr && std::strcmp(ContextoAux.category, "qt.qpa.plugin") == 0) {
    Anotar(TextoAux);
  }
  if (Estado().Previo != nullptr) Estado().Previo(TipoAux, ContextoAux, TextoAux);
}

// Standard error back where it was, with what was written to it meanwhile.
void Soltar() {
  Arranque& estado = Estado();
  qInstallMessageHandler(estado.Previo);
  if (estado.Retenido == nullptr) return;
  std::fflush(stderr);
  ::dup2(estado.ErrorReal, STDERR_FILENO);
  ::close(estado.ErrorReal);
  estado.ErrorReal = -1;
  std::rewind(estado.Retenido);
  char bloque[4096];
  for (std::size_t leidos; (leidos = std::fread(bloque, 1, sizeof bloque, estado.Retenido)) > 0;) {
    std::fwrite(bloque, 1, leidos, stderr);
  }
  std::fclose(estado.Retenido);
  estado.Retenido = nullptr;
}

// Run by the QApplication's constructor, among its pre-routines, once the platform plugin has
// started; were it ever run before, the platform would have no name yet and no check is made.
void ComprobarPantallas() {
  const QString plataforma = QGuiApplication::platformName();
  if (!plataforma.isEmpty() && QGuiApplication::screens().isEmpty()) {
    Terminar(
        QString::fromUtf8("la plataforma gráfica «%1» no tiene ninguna pantalla").arg(plataforma));
  }
  Soltar();
}

}  // namespace

void ExigirPantalla() {
  Arranque& estado = Estado();
  std::fflush(stderr);
  estado.Retenido = std::tmpfile();
  if (estado.Retenido != nullptr) {
    estado.ErrorReal = ::dup(STDERR_FILENO);
    if (estado.ErrorReal < 0 || ::dup2(::fileno(estado.Retenido), STDERR_FILENO) < 0) {
      if (estado.ErrorReal >= 0) ::close(estado.ErrorReal);
      estado.ErrorReal = -1;
      std::fclose(estado.Retenido);
      estado.Retenido = nullptr;
    }
  }
  estado.Previo = qInstallMessageHandler(Manejador);
  qAddPreRoutine(ComprobarPantallas);
}

}  // namespace velmaras::ui
