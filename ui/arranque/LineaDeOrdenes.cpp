// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/LineaDeOrdenes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <span>

namespace velmaras::ui {
namespace {

// Decides from the raw arguments whether the program ends before any window, and looks up values
// given to Qt's options. Both walks over the arguments share one table of options that take a
// value, so that a value is never mistaken for an option. The first argument that asks for help or
// the version, or that is an unknown long option, settles the exit code; a walk that meets none
// leaves the start to go on.
constexpr std::string_view Version = "velmaras-metricas (Velmaras metricas) " VELMARAS_VERSION
                                     "\n"
                                     "Copyright (C) 2026 El equipo de Velmaras metricas.\n"
                                     "Licencia MIT.\n";

constexpr std::string_view Uso =
    "Uso: velmaras-metricas [OPCIÓN]...\n"
    "Abre una ventana que convierte un valor de una unidad de medida a otra del mismo tipo.\n"
    "\n"
    "      --help     muestra esta ayuda y finaliza\n"
    "      --version  informa de la versión y finaliza\n"
    "\n"
    "Qt atiende sus propias opciones, como -platform.\n";

// Qt's options, those of its widgets and of its X11 platform, which Qt also takes with two
// dashes.  These take the next argument as their value; the last three also come as -style=fusion.
constexpr std::array<std::string_view, 17> ConValor{"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowtitle",
                                                    "qwindowicon",
                                                    "session",
                                                    "display",
                                                    "geometry",
                                                    "title",
                                                    "icon",
                                                    "name",
                                                    "visual",
                                                    "style",
                                                    "stylesheet",
                                                    "qmljsdebugger"};
// These stand alone: the argument after one of them is examined as an option in its own right.
constexpr std::array<std::string_view, 5> SinValor{"reverse", "testability", "widgetcount",
                                                   "nograb", "dograb"};

bool Entre(std::span<const std::string_view> NombresAux, std::string_view NombreAux) {
  return std::find(NombresAux.begin(), NombresAux.end(), NombreAux) != NombresAux.end();
}

// The name of an option as Qt reads it, without its dashes; empty for an argument that is none.
std::string_view Nombre(std::string_view ArgumentoAux) {
  // "-platform" and "--platform" both give "platform". A plain argument, "-" and "--" give an
  // empty name, which matches no entry of the tables.
  if (!ArgumentoAux.starts_with('-')) return {};
  return ArgumentoAux.substr(ArgumentoAux.starts_with("--") ? 2 : 1);
}

bool EsDeQt(std::string_view NombreAux) {
  const std::size_t igual = NombreAux.find('=');
  if (igual != std::string_view::npos) {
    // Relies on the order of ConValor: its last three entries are the ones accepted with "=". So
    // "style=fusion" is looked up as "style" and found, while "platform=xcb" is not.
    return Entre(std::span(ConValor).last(3), NombreAux.substr(0, igual));
  }
  return Entre(ConValor, NombreAux) || Entre(SinValor, NombreAux);
}

// Written whole and flushed, or exit code 1 with the reason on standard error.
int Responder(std::string_view TextoAux) {
  // The flush is part of the test because output is buffered: a full disk may show only when the
  // buffer is written out.
  if (std::fwrite(TextoAux.data(), 1, TextoAux.size(), stdout) == TextoAux.size() &&
      std::fflush(stdout) == 0) {
    return 0;
  }
  // errno is read here, before fprintf can change it.
  const char* motivo = errno == EBADF    ? " (está cerrada)"
                       : errno == ENOSPC ? " (no queda espacio)"
                                         : "";
  std::fprintf(stderr, "velmaras-metricas: no puede escribir en la salida estándar%s\n", motivo);
  return 1;
}

}  // namespace

std::optional<int> AtenderLineaDeOrdenes(int ArgcAux, char** ArgvAux) {
  for (int i = 1; i < ArgcAux; ++i) {
    const std::string_view argumento = ArgvAux[i];
    // What follows "--" is not examined, so a later "--help" prints nothing.
    if (argumento == "--") break;
    if (argumento == "--help") return Responder(Uso);
    if (argumento == "--version") return Responder(Version);
    const std::string_view nombre = Nombre(argumento);
    // Tested before the unknown-option case so that the value is skipped: in "--title --help" the
    // second word is the title, and the window opens. As the last argument, the option just ends
    // the loop.
    if (Entre(ConValor, nombre)) {
      ++i;  // its value, whatever it looks like
    } else if (argumento.starts_with("--") && !EsDeQt(nombre)) {
      // Only names with two dashes are refused; an unknown option with one dash and plain
      // arguments pass through.
      std::fprintf(stderr,
                   "velmaras-metricas: opción desconocida «%s»\n"
                   "Pruebe «velmaras-metricas --help» para más información.\n",
                   ArgvAux[i]);
      return 1;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> ValorDeOpcionDeQt(int ArgcAux, char** ArgvAux,
                                                  std::string_view NombreAux) {
  std::optional<std::string_view> valor;
  // Stops one short of the end, as an option in last place has no value to return.
  for (int i = 1; i + 1 < ArgcAux; ++i) {
    const std::string_view nombre = Nombre(ArgvAux[i]);
    if (!Entre(ConValor, nombre)) continue;
    // Overwritten by each later match, so "-platform xcb -platform wayland" gives "wayland". The
    // view points into ArgvAux and is valid only as long as that text. The form with "=" is not
    // matched here.
    if (nombre == NombreAux) valor = ArgvAux[i + 1];
    // Skips the value whichever option was asked for: in "-title -platform xcb", "-platform" is
    // the title, so a search for "platform" finds nothing.
    ++i;
  }
  return valor;
}

}  // namespace velmaras::ui
