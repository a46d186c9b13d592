// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The real program on the X server that xvfb-run gives the suite (with -auth, as it starts Xvfb):
// what its main window tells the window manager, its start where X refuses it, and the limits on
// descriptors and memory under which it opens.  Without an X server the suite is skipped.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/ArranqueFallido.h"
#include "ui/AtomoX11.h"

namespace {

using Variables = std::vector<std::pair<QString, QString>>;
using Limites = std::vector<std::pair<int, rlim_t>>;  // resource, soft and hard limit

// A property's type and its items of 8 or 32 bits.
struct Propiedad {
  xcb_atom_t Tipo = XCB_ATOM_NONE;
  std::vector<std::uint32_t> Valores;
  std::string Texto;
};

Propiedad Leer(xcb_connection_t* ConexionAux, xcb_window_t VentanaAux, xcb_atom_t AtomoAux) {
  Propiedad propiedad;
  xcb_get_property_reply_t* respuesta = xcb_get_property_reply(
      ConexionAux,
      xcb_get_property(ConexionAux, 0, VentanaAux, AtomoAux, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr);
  if (respuesta == nullptr) return propiedad;
  propiedad.Tipo = respuesta->type;
  const auto* datos = static_cast<const char*>(xcb_get_property_value(respuesta));
  const auto largo = static_cast<std::size_t>(xcb_get_property_value_length(respuesta));
  if (respuesta->format == 8) propiedad.Texto.assign(datos, largo);
  if (respuesta->format == 32) {
    propiedad.Valores.resize(largo / 4);
    std::memcpy(propiedad.Valores.data(), datos, propiedad.Valores.size() * 4);
  }
  std::free(respuesta);
  return propiedad;
}

xcb_window_t Raiz(xcb_connection_t* ConexionAux) {
  return xcb_setup_roots_iterator(xcb_get_setup(ConexionAux)).data->root;
}

// The mapped top-level window whose _NET_WM_PID is the process's, or none.
xcb_window_t VentanaDe(xcb_connection_t* ConexionAux, qint64 ProcesoAux) {
  const xcb_atom_t pid = Atomo(ConexionAux, "_NET_WM_PID");
  xcb_query_tree_reply_t* arbol =
      xcb_query_tree_reply(ConexionAux, xcb_query_tree(ConexionAux, Raiz(ConexionAux)), nullptr);
  if (arbol == nullptr) return XCB_NONE;
  xcb_window_t hallada = XCB_NONE;
  const xcb_window_t* hijas = xcb_query_tree_children(arbol);
  for (int i = 0; i < xcb_query_tree_children_length(arbol) && hallada == XCB_NONE; ++i) {
    xcb_get_window_attributes_reply_t* atributos = xcb_get_window_attributes_reply(
        ConexionAux, xcb_get_window_attributes(ConexionAux, hijas[i]), nullptr);
    const bool visible = atributos != nullptr && atributos->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(atributos);
    const Propiedad suyo = Leer(ConexionAux, hijas[i], pid);
    if (visible && suyo.Valores.size() == 1 && suyo.Valores[0] == ProcesoAux) hallada = hijas[i];
  }
  std::free(arbol);
  return hallada;
}

// The program, started with some variables changed and some resources limited, until it ends or
// maps its window.
class Programa {
 public:
  Programa(xcb_connection_t* ConexionAux, const Variables& VariablesAux,
           const Limites& LimitesAux = {})
      : Conexion_(ConexionAux) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
      entorno.remove(variable);
    }
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // the system's texts
    for (const auto& [variable, valor] : VariablesAux) {
      if (valor.isNull()) {
        entorno.remove(variable);
      } else {
        entorno.insert(variable, valor);
      }
    }
    Proceso_.setProcessEnvironment(entorno);
    Proceso_.setChildProcessModifier([LimitesAux] {
      for (const auto& [recurso, valor] : LimitesAux) {
        const rlimit limite{valor, valor};
        ::setrlimit(recurso, &limite);
      }
    });
    Proceso_.start(QStringLiteral(VELMARAS_PROGRAMA), {});
    Proceso_.waitForStarted();
    // Not a measure of time: a guard against a start that hangs.
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 30000 && !Proceso_.waitForFinished(20)) {
      Ventana_ = VentanaDe(Conexion_, Proceso_.processId());
      if (Ventana_ != XCB_NONE) break;
    }
  }

  ~Programa() {
    if (Proceso_.state() != QProcess::NotRunning) {
      Proceso_.kill();
      Proceso_.waitForFinished();
    }
  }

  [[nodiscard]] bool Termino() const { return Proceso_.state() == QProcess::NotRunning; }
  [[nodiscard]] xcb_window_t Ventana() const { return Ventana_; }

  SalidaDelPrograma Salida() {
    return {Proceso_.exitStatus(), Proceso_.exitCode(),
            QString::fromUtf8(Proceso_.readAllStandardOutput()),
            QString::fromUtf8(Proceso_.readAllStandardError())};
  }

 private:
  xcb_connection_t* Conexion_;
  QProcess Proceso_;
  xcb_window_t Ventana_ = XCB_NONE;
};

class EnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
      GTEST_SKIP() << "sin servidor X: la prueba corre bajo xvfb-run (paquete xvfb)";
    }
    Conexion = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Conexion) != 0) GTEST_SKIP() << "el servidor X no responde";
  }

  void TearDown() override {
    if (Conexion != nullptr) xcb_disconnect(Conexion);
  }

  // The sanitizers' runtime takes descriptors and a vast address space of its own.
  static bool Sanitizado() {
#ifdef VELMARAS_SANITIZADO
    return true;
#else
    return false;
#endif
  }

  xcb_connection_t* Conexion = nullptr;
};

// A fixed dialog frame: not resizable, with a title and a close box, without minimise or maximise
// boxes, out of the task bar, centred on the screen.
TEST_F(EnX11, LaVentanaPrincipalSeAnunciaFija) {
  Programa programa(Conexion, {});
  ASSERT_NE(programa.Ventana(), XCB_NONE) << programa.Salida().Error.toStdString();
  const xcb_window_t ventana = programa.Ventana();
  auto leer = [&](const char* NombreAux) {
    return Leer(Conexion, ventana, Atomo(Conexion, NombreAux));
  };

  EXPECT_EQ(leer("WM_NAME").Texto, "Velmaras metricas");
  EXPECT_EQ(leer("_NET_WM_NAME").Texto, "Velmaras metricas");

  xcb_get_geometry_reply_t* geometria =
      xcb_get_geometry_reply(Conexion, xcb_get_geometry(Conexion, ventana), nullptr);
  ASSERT_NE(geometria, nullptr);
  const std::uint32_t ancho = geometria->width;
  const std::uint32_t alto = geometria->height;
  std::free(geometria);
  // WM_SIZE_HINTS: flags, x, y, width, height, then the minimum and the maximum size.
  constexpr std::uint32_t minimo = 1 << 4;
  constexpr std::uint32_t maximo = 1 << 5;
  const Propiedad tamanos = leer("WM_NORMAL_HINTS");
  ASSERT_GE(tamanos.Valores.size(), 9U);
  EXPECT_EQ(tamanos.Valores[0] & (minimo | maximo), minimo | maximo);
  EXPECT_EQ(tamanos.Valores[5], ancho);
  EXPECT_EQ(tamanos.Valores[6], alto);
  EXPECT_EQ(tamanos.Valores[7], ancho);
  EXPECT_EQ(tamanos.Valores[8], alto);

  // The window manager takes the first type it knows.
  const Propiedad tipos = leer("_NET_WM_WINDOW_TYPE");
  ASSERT_FALSE(tipos.Valores.empty());
  EXPECT_EQ(tipos.Valores[0], Atomo(Conexion, "_NET_WM_WINDOW_TYPE_DIALOG"));

  // _MOTIF_WM_HINTS: flags, functions, decorations.  Without the "all" bit, each bit grants one.
  const Propiedad motif = leer("_MOTIF_WM_HINTS");
  ASSERT_GE(motif.Valores.size(), 3U);
  EXPECT_EQ(motif.Valores[0] & 3U, 3U);
  const std::uint32_t funciones = motif.Valores[1];
  EXPECT_EQ(funciones & 1U, 0U);         // not all
  EXPECT_NE(funciones & (1U << 2), 0U);  // move
  EXPECT_NE(funciones & (1U << 5), 0U);  // close
  EXPECT_EQ(funciones & (3U << 3), 0U);  // neither minimise nor maximise
  const std::uint32_t adornos = motif.Valores[2];
  EXPECT_EQ(adornos & 1U, 0U);         // not all
  EXPECT_NE(adornos & (1U << 3), 0U);  // title
  EXPECT_EQ(adornos & (3U << 5), 0U);  // neither minimise nor maximise box

  const Propiedad estado = leer("_NET_WM_STATE");
  const xcb_atom_t omitir = Atomo(Conexion, "_NET_WM_STATE_SKIP_TASKBAR");
  EXPECT_NE(std::find(estado.Valores.begin(), estado.Valores.end(), omitir), estado.Valores.end());

  // No window manager here: the window is where the program put it.
  const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(Conexion)).data;
  xcb_translate_coordinates_reply_t* origen = xcb_translate_coordinates_reply(
      Conexion, xcb_translate_coordinates(Conexion, ventana, Raiz(Conexion), 0, 0), nullptr);
  ASSERT_NE(origen, nullptr);
  EXPECT_LE(std::abs(2 * origen->dst_x + static_cast<int>(ancho) - pantalla->width_in_pixels), 2);
  EXPECT_LE(std::abs(2 * origen->dst_y + static_cast<int>(alto) - pantalla->height_in_pixels), 2);
  std::free(origen);

  EXPECT_FALSE(programa.Salida().Error.contains(LineaEspanola()));
}

// The server answers and refuses: Xlib says why, before the line.
TEST_F(EnX11, AutorizacionAjena) {
  Programa programa(Conexion, {{"XAUTHORITY", "/nonexistent"}});
  ASSERT_TRUE(programa.Termino()) << "el programa abrió su ventana";
  ComprobarFallo(programa.Salida(),
                 QString::fromUtf8("Qt no pudo conectarse a la sesión gráfica (DISPLAY=") +
                     qEnvironmentVariable("DISPLAY") + ", XAUTHORITY=/nonexistent)",
                 "no Qt platform plugin could be initialized");
}

// The server refuses one client more: it is not a fault of the authorization.
TEST_F(EnX11, ServidorSinSitio) {
  std::vector<xcb_connection_t*> conexiones;
  for (xcb_connection_t* otra = nullptr; conexiones.size() < 2048;) {
    otra = xcb_connect(nullptr, nullptr);
    conexiones.push_back(otra);
    if (xcb_connection_has_error(otra) != 0) break;
  }
  {
    Programa programa(Conexion, {});
    EXPECT_TRUE(programa.Termino());
    const SalidaDelPrograma salida = programa.Salida();
    ComprobarFallo(salida, QString::fromUtf8("Qt no pudo conectarse a la sesión gráfica"),
                   "no Qt platform plugin could be initialized");
  }
  for (xcb_connection_t* otra : conexiones) xcb_disconnect(otra);
  // The server frees the places once it has read the closings: until a client gets in again.
  for (bool entra = false; !entra;) {
    xcb_connection_t* otra = xcb_connect(nullptr, nullptr);
    entra = xcb_connection_has_error(otra) == 0;
    xcb_disconnect(otra);
  }
}

// Whether a top-level window was mapped since the last call: the program's, the only other client.
bool SeMapeo(xcb_connection_t* ConexionAux) {
  std::free(xcb_get_input_focus_reply(ConexionAux, xcb_get_input_focus(ConexionAux), nullptr));
  bool mapeada = false;  // every event sent before that reply has arrived
  while (xcb_generic_event_t* suceso = xcb_poll_for_event(ConexionAux)) {
    mapeada = mapeada || (suceso->response_type & 0x7f) == XCB_MAP_NOTIFY;
    std::free(suceso);
  }
  return mapeada;
}

// Every limit from the first that lets the dynamic loader start the program to the first that
// lets it open its window: each either fails at once with the line, or opens.  A window that was
// mapped counts as opened even if the process died before it could be seen.
TEST_F(EnX11, SinDescriptoresLibres) {
  if (Sanitizado()) GTEST_SKIP() << "los sanitizadores abren descriptores propios";
  const std::uint32_t sucesos = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(Conexion, Raiz(Conexion), XCB_CW_EVENT_MASK, &sucesos);
  SeMapeo(Conexion);
  int fallidos = 0;
  bool abrio = false;
  for (rlim_t limite = 3; limite <= 128 && !abrio; ++limite) {
    Programa programa(Conexion, {}, {{RLIMIT_NOFILE, limite}});
    SalidaDelPrograma salida = programa.Salida();
    abrio = programa.Ventana() != XCB_NONE || SeMapeo(Conexion);
    if (abrio || salida.Codigo == 127) continue;  // 127: before main, the loader's own message
    SCOPED_TRACE(testing::Message() << "ulimit -n " << limite);
    ASSERT_TRUE(programa.Termino()) << "el arranque se quedó colgado";
    ComprobarFallo(salida, QString::fromUtf8("descriptores de archivo libres y necesita"), {});
    ++fallidos;
  }
  EXPECT_TRUE(abrio);
  EXPECT_GT(fallidos, 0);
}

// The first limit that lets the dynamic loader start the program fails with the line, and the
// memory that the line asks for opens the window.
TEST_F(EnX11, SinMemoria) {
  if (Sanitizado()) GTEST_SKIP() << "los sanitizadores reservan un espacio de direcciones enorme";
  for (rlim_t mib = 16; mib <= 512; mib += 4) {
    Programa programa(Conexion, {}, {{RLIMIT_AS, mib << 20}});
    ASSERT_EQ(programa.Ventana(), XCB_NONE) << "abrió su ventana con " << mib << " MiB";
    SalidaDelPrograma salida = programa.Salida();
    if (salida.Codigo == 127) continue;
    SCOPED_TRACE(testing::Message() << "ulimit -v " << (mib << 10));
    ComprobarFallo(salida, QString::fromUtf8("(ulimit -v, ulimit -s)"), {});
    const QRegularExpressionMatch pedida =
        QRegularExpression(QStringLiteral("y necesita ([0-9]+) MiB")).match(salida.Error);
    ASSERT_TRUE(pedida.hasMatch());
    Programa suficiente(Conexion, {}, {{RLIMIT_AS, pedida.captured(1).toULongLong() << 20}});
    EXPECT_NE(suficiente.Ventana(), XCB_NONE) << suficiente.Salida().Error.toStdString();
    return;
  }
  FAIL() << "el cargador no arrancó el programa con 512 MiB";
}

}  // namespace
