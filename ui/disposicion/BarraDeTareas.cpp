// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/disposicion/BarraDeTareas.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velmaras::ui {
namespace {

// Appends one atom to a window's _NET_WM_STATE through Qt's own X connection. Both names are first
// turned into atoms, each at the cost of a round trip to the server, and if either lookup fails
// the window's property is left as it was. winId() creates the native window if there is none yet.
xcb_atom_t Atomo(xcb_connection_t* ConexionAux, const char* NombreAux) {
  const xcb_intern_atom_cookie_t pedido = xcb_intern_atom(
      ConexionAux, 0, static_cast<std::uint16_t>(std::strlen(NombreAux)), NombreAux);
  // The reply is the caller's to free; with no error pointer passed, a failure shows only as null.
  xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(ConexionAux, pedido, nullptr);
  if (respuesta == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atomo = respuesta->atom;
  std::free(respuesta);
  return atomo;
}

}  // namespace

void OmitirBarraDeTareas(QWidget& VentanaAux) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* conexion = x11->connection();
  const xcb_atom_t estado = Atomo(conexion, "_NET_WM_STATE");
  const xcb_atom_t omitir = Atomo(conexion, "_NET_WM_STATE_SKIP_TASKBAR");
  if (estado == XCB_ATOM_NONE || omitir == XCB_ATOM_NONE) return;
  // Qt merges the atoms already on an unmapped window with its own when it maps it.
  const auto ventana = static_cast<xcb_window_t>(VentanaAux.winId());
  // Appending keeps the states already listed, where replacing would drop them.
  xcb_change_property(conexion, XCB_PROP_MODE_APPEND, ventana, estado, XCB_ATOM_ATOM, 32, 1,
                      &omitir);
  xcb_flush(conexion);
}

}  // namespace velmaras::ui
