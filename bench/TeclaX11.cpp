// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// A keystroke on a real X server, from the key event sent to the server to the last drawing it
// makes the window do, for two programs by turns:
//   velmaras_bench_tecla_x11 RONDAS ANCHOxALTO ORDEN_A [ARG...] -- ORDEN_B [ARG...]
// prints "A_us B_us mediana q1 q3 A_rect B_rect": the median time of each, the median of the
// rounds' ratios A/B with its quartiles, and the median number of rectangles drawn at each
// keystroke.  Both programs show the main window's controls in a window of that size; each
// is clicked once in its value box, then typed into by turns, a block of keys each: "5" after
// "100", then Backspace, so that every key changes the result.  The key goes through XTest, as a
// keyboard's would, and the window's drawing is watched with DAMAGE: a keystroke ends when the
// window has drawn nothing for 30 ms, at the last rectangle before that.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;
constexpr auto Quietud = std::chrono::milliseconds(30);
constexpr int TeclasPorTurno = 10;

template <typename T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Respuesta<T> Tomar(T* RespuestaAux) {
  if (RespuestaAux == nullptr) throw std::runtime_error("el servidor X no respondió");
  return Respuesta<T>(RespuestaAux, &std::free);
}

struct Programa {
  pid_t Proceso = 0;
  xcb_window_t Ventana = XCB_NONE;
  xcb_damage_damage_t Dano = XCB_NONE;
  std::vector<double> Tiempos;
  std::vector<int> Rectangulos;
};

class Servidor {
 public:
  Servidor() : Conexion_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(Conexion_) != 0) throw std::runtime_error("no hay pantalla X");
    Raiz_ = xcb_setup_roots_iterator(xcb_get_setup(Conexion_)).data->root;
    const xcb_query_extension_reply_t* dano = xcb_get_extension_data(Conexion_, &xcb_damage_id);
    const xcb_query_extension_reply_t* prueba = xcb_get_extension_data(Conexion_, &xcb_test_id);
    if (dano == nullptr || dano->present == 0 || prueba == nullptr || prueba->present == 0) {
      throw std::runtime_error("el servidor X no tiene DAMAGE o XTEST");
    }
    EventoDeDano_ = dano->first_event + XCB_DAMAGE_NOTIFY;
    (void)Tomar(xcb_damage_query_version_reply(Conexion_, xcb_damage_query_version(Conexion_, 1, 1),
                                               nullptr));
    PidAtomo_ = Atomo("_NET_WM_PID");
    Cinco_ = Tecla(0x35);        // XK_5
    Retroceso_ = Tecla(0xff08);  // XK_BackSpace
  }
  ~Servidor() { xcb_disconnect(Conexion_); }
  Servidor(const Servidor&) = delete;
  Servidor& operator=(const Servidor&) = delete;

  // The program's top-level window, once it is shown and has drawn.
  void Esperar(Programa& ProgramaAux) {
    const auto limite = Reloj::now() + std::chrono::seconds(20);
    while ((ProgramaAux.Ventana = VentanaDe(ProgramaAux.Proceso)) == XCB_NONE) {
      if (Reloj::now() > limite) throw std::runtime_error("la ventana no apareció");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ProgramaAux.Dano = xcb_generate_id(Conexion_);
    xcb_damage_create(Conexion_, ProgramaAux.Dano, ProgramaAux.Ventana,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(Conexion_);
  }

  // Places the window with its corner at X, Y of the screen (no window manager moves it) and
  // clicks in the middle of its value box, given in the window's pixels.
  void Colocar(const Programa& ProgramaAux, int XAux, int YAux, int CajaXAux, int CajaYAux) {
    const std::array<std::uint32_t, 2> sitio{static_cast<std::uint32_t>(XAux),
                                             static_cast<std::uint32_t>(YAux)};
    xcb_configure_window(Conexion_, ProgramaAux.Ventana, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         sitio.data());
    xcb_flush(Conexion_);
    Calmar();
    Apuntar(XAux + CajaXAux, YAux + CajaYAux);
    Fingir(XCB_BUTTON_PRESS, 1);
    Fingir(XCB_BUTTON_RELEASE, 1);
    Calmar();
  }

  // The keyboard's focus on the window, as a click would put it there, and the window's repaint
  // done.
  void Enfocar(const Programa& ProgramaAux) {
    xcb_set_input_focus(Conexion_, XCB_INPUT_FOCUS_POINTER_ROOT, ProgramaAux.Ventana,
                        XCB_CURRENT_TIME);
    xcb_flush(Conexion_);
    Calmar();
  }

  void Apuntar(int XAux, int YAux) {
    xcb_test_fake_input(Conexion_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Raiz_,
                        static_cast<std::int16_t>(XAux), static_cast<std::int16_t>(YAux), 0);
    xcb_flush(Conexion_);
  }

  // One key, pressed, until the window has drawn what it makes it draw; then released.
  void Teclear(Programa& ProgramaAux, bool BorrarAux) {
    Calmar();
    const xcb_keycode_t tecla = BorrarAux ? Retroceso_ : Cinco_;
    const auto inicio = Reloj::now();
    Fingir(XCB_KEY_PRESS, tecla);
    std::optional<Reloj::time_point> ultimo;
    int rectangulos = 0;
    for (;;) {
      const auto evento = SiguienteEvento(ultimo.value_or(inicio) + Quietud);
      if (!evento) break;
      if (evento->Ventana == ProgramaAux.Ventana) {
        ultimo = evento->Llegada;
        ++rectangulos;
      }
    }
    Fingir(XCB_KEY_RELEASE, tecla);
    if (!ultimo) throw std::runtime_error("la ventana no se pintó tras la tecla");
    ProgramaAux.Tiempos.push_back(
        std::chrono::duration<double, std::micro>(*ultimo - inicio).count());
    ProgramaAux.Rectangulos.push_back(rectangulos);
  }

 private:
  struct Dano {
    xcb_window_t Ventana;
    Reloj::time_point Llegada;
  };

  // The next damage, or none by the deadline; other events are dropped.
  std::optional<Dano> SiguienteEvento(Reloj::time_point LimiteAux) {
    for (;;) {
      xcb_generic_event_t* evento = nullptr;
      while ((evento = xcb_poll_for_event(Conexion_)) == nullptr) {
        if (xcb_connection_has_error(Conexion_) != 0) throw std::runtime_error("X se cerró");
        const auto falta =
            std::chrono::ceil<std::chrono::milliseconds>(LimiteAux - Reloj::now()).count();
        if (falta <= 0) return std::nullopt;
        // Woken as soon as the server writes, whatever the deadline's rounding.
        pollfd espera{xcb_get_file_descriptor(Conexion_), POLLIN, 0};
        ::poll(&espera, 1, static_cast<int>(falta));
      }
      const auto llegada = Reloj::now();
      const Respuesta<xcb_generic_event_t> propio(evento, &std::free);
      if ((evento->response_type & 0x7f) == EventoDeDano_) {
        const auto* dano = reinterpret_cast<const xcb_damage_notify_event_t*>(evento);
        return Dano{dano->drawable, llegada};
      }
    }
  }

  // Waits until no window has drawn for a while, and empties every damage.
  void Calmar() {
    while (SiguienteEvento(Reloj::now() + Quietud)) {
    }
  }

  void Fingir(std::uint8_t TipoAux, std::uint8_t DetalleAux) {
    xcb_test_fake_input(Conexion_, TipoAux, DetalleAux, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(Conexion_);
  }

  xcb_atom_t Atomo(const char* NombreAux) {
    const auto respuesta = Tomar(xcb_intern_atom_reply(
        Conexion_,
        xcb_intern_atom(Conexion_, 0, static_cast<std::uint16_t>(std::strlen(NombreAux)),
                        NombreAux),
        nullptr));
    return respuesta->atom;
  }

  xcb_keycode_t Tecla(xcb_keysym_t SimboloAux) {
    const xcb_setup_t* datos = xcb_get_setup(Conexion_);
    const auto cuantas = static_cast<std::uint8_t>(datos->max_keycode - datos->min_keycode + 1);
    const auto mapa = Tomar(xcb_get_keyboard_mapping_reply(
        Conexion_, xcb_get_keyboard_mapping(Conexion_, datos->min_keycode, cuantas), nullptr));
    const xcb_keysym_t* simbolos = xcb_get_keyboard_mapping_keysyms(mapa.get());
    for (int i = 0; i < cuantas; ++i) {
      if (simbolos[i * mapa->keysyms_per_keycode] == SimboloAux) {
        return static_cast<xcb_keycode_t>(datos->min_keycode + i);
      }
    }
    throw std::runtime_error("el teclado no tiene la tecla");
  }

  // The viewable child of the root window whose _NET_WM_PID is the process's.
  xcb_window_t VentanaDe(pid_t ProcesoAux) {
    const auto arbol =
        Tomar(xcb_query_tree_reply(Conexion_, xcb_query_tree(Conexion_, Raiz_), nullptr));
    const std::span hijas(xcb_query_tree_children(arbol.get()),
                          static_cast<std::size_t>(xcb_query_tree_children_length(arbol.get())));
    for (const xcb_window_t hija : hijas) {
      // A window gone meanwhile has no reply.
      const Respuesta<xcb_get_window_attributes_reply_t> atributos(
          xcb_get_window_attributes_reply(Conexion_, xcb_get_window_attributes(Conexion_, hija),
                                          nullptr),
          &std::free);
      if (!atributos || atributos->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      const Respuesta<xcb_get_property_reply_t> pid(
          xcb_get_property_reply(
              Conexion_, xcb_get_property(Conexion_, 0, hija, PidAtomo_, XCB_ATOM_CARDINAL, 0, 1),
              nullptr),
          &std::free);
      if (pid && xcb_get_property_value_length(pid.get()) == 4 &&
          *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get())) ==
              static_cast<std::uint32_t>(ProcesoAux)) {
        return hija;
      }
    }
    return XCB_NONE;
  }

  xcb_connection_t* Conexion_;
  xcb_window_t Raiz_ = XCB_NONE;
  std::uint8_t EventoDeDano_ = 0;
  xcb_atom_t PidAtomo_ = XCB_NONE;
  xcb_keycode_t Cinco_ = 0;
  xcb_keycode_t Retroceso_ = 0;
};

pid_t Lanzar(std::span<char*> OrdenAux) {
  std::vector<char*> orden(OrdenAux.begin(), OrdenAux.end());
  orden.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t hijo = 0;
  const int fallo = posix_spawnp(&hijo, orden[0], &acciones, nullptr, orden.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (fallo != 0) throw std::runtime_error(std::string("no se pudo ejecutar ") + orden[0]);
  return hijo;
}

// The value at a fraction of the sorted values (nearest rank): 0.5 is the median.
template <typename T>
T Cuantil(std::vector<T> ValoresAux, double FraccionAux) {
  std::sort(ValoresAux.begin(), ValoresAux.end());
  const auto rango = static_cast<std::size_t>(FraccionAux * static_cast<double>(ValoresAux.size()));
  return ValoresAux[std::min(rango, ValoresAux.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> argumentos(argv, static_cast<std::size_t>(argc));
  const auto separador = std::find(argumentos.begin(), argumentos.end(), std::string("--"));
  const int rondas = argc > 1 ? std::atoi(argv[1]) : 0;
  int ancho = 0;
  int alto = 0;
  if (rondas < 1 || argc < 3 || std::sscanf(argv[2], "%dx%d", &ancho, &alto) != 2 ||
      separador == argumentos.end() || separador - argumentos.begin() < 4 ||
      separador + 1 == argumentos.end()) {
    std::fputs("uso: velmaras_bench_tecla_x11 RONDAS ANCHOxALTO ORDEN_A... -- ORDEN_B...\n",
               stderr);
    return 2;
  }
  std::array<Programa, 2> programas;
  try {
    Servidor servidor;
    programas[0].Proceso = Lanzar({argumentos.begin() + 3, separador});
    programas[1].Proceso = Lanzar({separador + 1, argumentos.end()});
    // The value box's middle: in twips of a client area 4095 wide, scaled as the window is.
    const double escala = ancho / 4095.0;
    const int cajaX = static_cast<int>((1800 + 2055 / 2) * escala);
    const int cajaY = static_cast<int>((2040 + 375 / 2) * escala);
    for (std::size_t i = 0; i < programas.size(); ++i) {
      servidor.Esperar(programas[i]);
      servidor.Colocar(programas[i], static_cast<int>(i) * (ancho + 20), 0, cajaX, cajaY);
    }
    std::vector<double> cocientes;
    bool borrar = false;
    for (int ronda = 0; ronda < rondas; ++ronda) {
      for (std::size_t paso = 0; paso < 2; ++paso) {
        Programa& programa = programas[(paso + static_cast<std::size_t>(ronda)) % 2];
        servidor.Enfocar(programa);
        for (int tecla = 0; tecla < TeclasPorTurno; ++tecla) {
          servidor.Teclear(programa, borrar);
          borrar = !borrar;
        }
      }
      const auto medianaDeLaRonda = [](const Programa& ProgramaAux) {
        return Cuantil(std::vector<double>(ProgramaAux.Tiempos.end() - TeclasPorTurno,
                                           ProgramaAux.Tiempos.end()),
                       0.5);
      };
      cocientes.push_back(medianaDeLaRonda(programas[0]) / medianaDeLaRonda(programas[1]));
    }
    std::printf("%.1f %.1f %.4f %.4f %.4f %d %d\n", Cuantil(programas[0].Tiempos, 0.5),
                Cuantil(programas[1].Tiempos, 0.5), Cuantil(cocientes, 0.5),
                Cuantil(cocientes, 0.25), Cuantil(cocientes, 0.75),
                Cuantil(programas[0].Rectangulos, 0.5), Cuantil(programas[1].Rectangulos, 0.5));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmaras_bench_tecla_x11: %s\n", error.what());
    for (const Programa& programa : programas) {
      if (programa.Proceso > 0) kill(programa.Proceso, SIGTERM);
    }
    return 1;
  }
  for (const Programa& programa : programas) {
    kill(programa.Proceso, SIGTERM);
    waitpid(programa.Proceso, nullptr, 0);
  }
  return 0;
}
