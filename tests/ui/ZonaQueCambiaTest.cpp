// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The windows on an X screen whose available area shrinks and grows while they show, as when a
// virtual machine's guest tools resize it or a panel comes and goes, with no window manager to
// keep them on it; and the frame that openbox gives.  The area is the one the desktop announces
// on the root window; the suite is skipped where Qt does not run on X11.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>

#include "NombreDeFila.h"
#include "ui/AtomoX11.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::VentanaFija;

xcb_connection_t* Conexion() {
  return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Raiz(xcb_connection_t* ConexionAux) {
  return xcb_setup_roots_iterator(xcb_get_setup(ConexionAux)).data->root;
}

// Announces the area on the root window, and waits until Qt has it.
void Anunciar(QRect ZonaAux) {
  xcb_connection_t* conexion = Conexion();
  const xcb_window_t raiz = Raiz(conexion);
  const xcb_atom_t zona = Atomo(conexion, "_NET_WORKAREA");
  const xcb_atom_t soportados = Atomo(conexion, "_NET_SUPPORTED");
  xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, raiz, soportados, XCB_ATOM_ATOM, 32, 1,
                      &zona);
  const std::array<std::uint32_t, 4> valores{
      static_cast<std::uint32_t>(ZonaAux.x()), static_cast<std::uint32_t>(ZonaAux.y()),
      static_cast<std::uint32_t>(ZonaAux.width()), static_cast<std::uint32_t>(ZonaAux.height())};
  QSignalSpy cambio(QGuiApplication::primaryScreen(), &QScreen::availableGeometryChanged);
  xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, raiz, zona, XCB_ATOM_CARDINAL, 32, 4,
                      valores.data());
  xcb_flush(conexion);
  if (QGuiApplication::primaryScreen()->availableGeometry() != ZonaAux) {
    ASSERT_TRUE(cambio.wait(5000)) << "Qt no oyó el cambio de la zona";
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), ZonaAux);
}

struct Fila {
  const char* Nombre;
  std::function<std::unique_ptr<VentanaFija>()> Ventana;

  friend void PrintTo(const Fila& FilaAux, std::ostream* SalidaAux) {
    *SalidaAux << FilaAux.Nombre;
  }
};

class ZonaQueCambia : public ::testing::TestWithParam<Fila> {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no es X11";
    entera_ = QGuiApplication::primaryScreen()->geometry();
  }
  void TearDown() override {
    if (!entera_.isEmpty()) Anunciar(entera_);
  }

  QRect entera_;
};

// After each change the window is as one started afresh there, inside the area.
void ComoUnArranqueNuevo(VentanaFija& VentanaAux, const Fila& FilaAux, QRect ZonaAux) {
  SCOPED_TRACE(testing::Message() << "zona de " << ZonaAux.width() << "x" << ZonaAux.height());
  const std::unique_ptr<VentanaFija> nueva = FilaAux.Ventana();
  // A shown window's new size arrives through the window system's events.
  (void)QTest::qWaitFor([&] { return VentanaAux.size() == nueva->size(); }, 2000);
  EXPECT_EQ(VentanaAux.Escala(), nueva->Escala());
  EXPECT_EQ(VentanaAux.width(), nueva->width());
  EXPECT_EQ(VentanaAux.height(), nueva->height());
  EXPECT_EQ(VentanaAux.font().toString().toStdString(), nueva->font().toString().toStdString());
  EXPECT_TRUE(ZonaAux.contains(VentanaAux.frameGeometry()))
      << "en " << VentanaAux.frameGeometry().x() << "," << VentanaAux.frameGeometry().y();
}

TEST_P(ZonaQueCambia, EncogeYCreceComoUnArranqueNuevo) {
  const std::unique_ptr<VentanaFija> ventana = GetParam().Ventana();
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  const QSize antes = ventana->size();
  for (const QRect zona : {QRect(0, 0, 320, 240), QRect(40, 30, 800, 600), entera_}) {
    Anunciar(zona);
    ComoUnArranqueNuevo(*ventana, GetParam(), zona);
  }
  EXPECT_EQ(ventana->width(), antes.width());
  EXPECT_EQ(ventana->height(), antes.height());
}

INSTANTIATE_TEST_SUITE_P(
    Ventanas, ZonaQueCambia,
    ::testing::Values(Fila{"principal",
                           [] { return std::make_unique<velmaras::ui::frmVelmaras>(); }},
                      Fila{"creditos", [] { return std::make_unique<velmaras::ui::frmAbout>(); }}),
    NombreDeFila{});

bool TienePropiedad(xcb_connection_t* ConexionAux, xcb_window_t VentanaAux, xcb_atom_t NombreAux) {
  xcb_get_property_reply_t* respuesta = xcb_get_property_reply(
      ConexionAux,
      xcb_get_property(ConexionAux, 0, VentanaAux, NombreAux, XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
      nullptr);
  const bool tiene = respuesta != nullptr && xcb_get_property_value_length(respuesta) > 0;
  std::free(respuesta);
  return tiene;
}

// Whether the window manager has finished starting.  openbox names itself on the root window
// before it has read its theme, and a window mapped in between stays unmanaged, and never
// active, until the X server next tells openbox something; so the manager is ready only once it
// answers a request for the frame of a window of ours, asked again on each call.
bool Atiende() {
  xcb_connection_t* conexion = Conexion();
  const xcb_window_t raiz = Raiz(conexion);
  if (!TienePropiedad(conexion, raiz, Atomo(conexion, "_NET_SUPPORTING_WM_CHECK"))) return false;
  static const xcb_window_t sonda = [&] {
    const xcb_window_t ventana = xcb_generate_id(conexion);
    xcb_create_window(conexion, XCB_COPY_FROM_PARENT, ventana, raiz, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    return ventana;
  }();
  const xcb_atom_t bordes = Atomo(conexion, "_NET_FRAME_EXTENTS");
  if (TienePropiedad(conexion, sonda, bordes)) return true;
  xcb_client_message_event_t pedido{};
  pedido.response_type = XCB_CLIENT_MESSAGE;
  pedido.format = 32;
  pedido.window = sonda;
  pedido.type = Atomo(conexion, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(conexion, 0, raiz,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&pedido));
  xcb_flush(conexion);
  return false;
}

// A window manager that frames the window where it asked to be, without moving it (openbox
// does so where the frame fits): the window learns the frame once it is active, and then takes the
// largest scale at which it and that frame fit.  At the 168 DPI that tests/CMakeLists.txt gives,
// the title bar reserved before is the thicker one.
TEST(ConGestorDeVentanas, CabeConSuMarcoReal) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no es X11";
  const QString openbox = QStandardPaths::findExecutable("openbox");
  if (openbox.isEmpty()) GTEST_SKIP() << "sin openbox";
  QProcess gestor;
  gestor.start(openbox, {});
  ASSERT_TRUE(QTest::qWaitFor(Atiende, 5000)) << "openbox no arrancó";
  const QFont anterior = QApplication::font();
  QFont grande = anterior;
  grande.setPointSizeF(16);  // a main window taller than the screen
  QApplication::setFont(grande);
  {
    velmaras::ui::frmVelmaras ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    (void)QTest::qWaitFor([&] { return ventana.frameGeometry() != ventana.geometry(); }, 3000);
    QCoreApplication::processEvents();
    const QRect zona = ventana.screen()->availableGeometry();
    const QRect marco = ventana.frameGeometry();
    SCOPED_TRACE(testing::Message() << "ventana de " << marco.width() << "x" << marco.height()
                                    << " en " << zona.width() << "x" << zona.height());
    ASSERT_LT(ventana.font().pointSizeF(), 16) << "la pantalla la contiene";
    EXPECT_NE(marco, ventana.geometry()) << "sin marco";
    EXPECT_TRUE(zona.contains(marco));
    EXPECT_TRUE(zona.width() - marco.width() <= 2 || zona.height() - marco.height() <= 2)
        << "cabría mayor";
  }
  QApplication::setFont(anterior);
  gestor.terminate();
  gestor.waitForFinished();
}

}  // namespace
