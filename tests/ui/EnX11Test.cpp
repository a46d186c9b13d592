// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// What only X11 does, on the xcb platform under Xvfb: what the main window tells the window
// manager.  Without an X display (no Xvfb) the tests are skipped with a message.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "ui/frmVelmaras.h"

namespace {

xcb_atom_t Atomo(xcb_connection_t* ConexionAux, const char* NombreAux) {
  const xcb_intern_atom_cookie_t pedido = xcb_intern_atom(
      ConexionAux, 0, static_cast<std::uint16_t>(std::strlen(NombreAux)), NombreAux);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> respuesta(
      xcb_intern_atom_reply(ConexionAux, pedido, nullptr), &std::free);
  return respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms of a window's property, as the X server holds them.
std::vector<xcb_atom_t> Atomos(xcb_connection_t* ConexionAux, xcb_window_t VentanaAux,
                               xcb_atom_t PropiedadAux) {
  const xcb_get_property_cookie_t pedido =
      xcb_get_property(ConexionAux, 0, VentanaAux, PropiedadAux, XCB_ATOM_ATOM, 0, 64);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> respuesta(
      xcb_get_property_reply(ConexionAux, pedido, nullptr), &std::free);
  if (!respuesta || respuesta->format != 32) return {};
  const auto* valores = static_cast<const xcb_atom_t*>(xcb_get_property_value(respuesta.get()));
  return {valores, valores + xcb_get_property_value_length(respuesta.get()) / 4};
}

std::optional<QApplication> Aplicacion;

TEST(EnX11, LaVentanaPrincipalQuedaFueraDeLaBarraDeTareas) {
  if (!Aplicacion) GTEST_SKIP() << "sin pantalla X: hace falta Xvfb (xvfb-run)";
  velmaras::ui::frmVelmaras ventana;
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  xcb_connection_t* conexion = x11->connection();
  const std::vector<xcb_atom_t> estado = Atomos(
      conexion, static_cast<xcb_window_t>(ventana.winId()), Atomo(conexion, "_NET_WM_STATE"));
  const xcb_atom_t omitir = Atomo(conexion, "_NET_WM_STATE_SKIP_TASKBAR");
  ASSERT_NE(omitir, XCB_ATOM_NONE);
  EXPECT_NE(std::find(estado.begin(), estado.end(), omitir), estado.end())
      << "_NET_WM_STATE sin _NET_WM_STATE_SKIP_TASKBAR";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    Aplicacion.emplace(argc, argv);
  }
  const int resultado = RUN_ALL_TESTS();
  Aplicacion.reset();
  return resultado;
}
