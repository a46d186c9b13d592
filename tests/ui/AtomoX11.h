// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// The atom of a name on an X server, or XCB_ATOM_NONE where the server gives none.
inline xcb_atom_t Atomo(xcb_connection_t* ConexionAux, const char* NombreAux) {
  xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(
      ConexionAux,
      xcb_intern_atom(ConexionAux, 0, static_cast<std::uint16_t>(std::strlen(NombreAux)),
                      NombreAux),
      nullptr);
  const xcb_atom_t atomo = respuesta != nullptr ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(respuesta);
  return atomo;
}
