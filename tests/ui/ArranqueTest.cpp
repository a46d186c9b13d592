// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The real program, started where it cannot reach a display or under limits too small for a
// start: exit code 1, no abort, and the Spanish line that names what is missing ahead of Qt's own
// reason (ArranqueFallido.h).  Its command line answers there all the same.  The cases that need
// an X server are in EnX11Test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "NombreDeFila.h"
#include "ui/ArranqueFallido.h"

namespace {

// What Qt writes when no platform could start, after its warnings.
const QString SinPlataformaDeQt = QStringLiteral("no Qt platform plugin could be initialized");

// The program without a display, with some variables, arguments and a change to its descriptors.
SalidaDelPrograma Ejecutar(const std::vector<std::pair<QString, QString>>& VariablesAux,
                           const QStringList& ArgumentosAux = {},
                           const std::function<void()>& EnElHijoAux = {}) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  for (const char* variable :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    entorno.remove(variable);
  }
  for (const auto& [variable, valor] : VariablesAux) entorno.insert(variable, valor);
  QProcess programa;
  programa.setProcessEnvironment(entorno);
  if (EnElHijoAux) programa.setChildProcessModifier(EnElHijoAux);
  programa.start(QStringLiteral(VELMARAS_PROGRAMA), ArgumentosAux);
  programa.waitForStarted();
  // Not a measure of time: a program that opened its window after all would never end.
  if (!programa.waitForFinished(60000)) {
    programa.kill();
    programa.waitForFinished();
    ADD_FAILURE() << "el programa no terminó";
  }
  return {programa.exitStatus(), programa.exitCode(),
          QString::fromUtf8(programa.readAllStandardOutput()),
          QString::fromUtf8(programa.readAllStandardError())};
}

struct Entorno {
  const char* Nombre;
  std::vector<std::pair<QString, QString>> Variables;
  QString Falta;  // what the line must name
  QString Razon;  // what Qt says after it, if anything
  QStringList Argumentos = {};
  std::vector<std::pair<int, rlim_t>> Limites = {};  // resource, soft and hard limit
};

class Arranque : public ::testing::TestWithParam<Entorno> {};

TEST_P(Arranque, LaCausaAntesQueQt) {
  const Entorno& entorno = GetParam();
#ifdef VELMARAS_SANITIZADO
  // Their runtime opens descriptors of its own and reserves a vast address space before main.
  if (!entorno.Limites.empty()) GTEST_SKIP() << "con sanitizadores";
#endif
  ComprobarFallo(Ejecutar(entorno.Variables, entorno.Argumentos,
                          [&entorno] {
                            for (const auto& [recurso, valor] : entorno.Limites) {
                              const rlimit limite{valor, valor};
                              ::setrlimit(recurso, &limite);
                            }
                          }),
                 entorno.Falta, entorno.Razon);
}

INSTANTIATE_TEST_SUITE_P(
    SinPantalla, Arranque,
    ::testing::Values(
        Entorno{"sin_DISPLAY",
                {},
                QString::fromUtf8("no hay sesión gráfica: ni DISPLAY ni WAYLAND_DISPLAY"),
                SinPlataformaDeQt},
        Entorno{"DISPLAY_sin_servidor",
                {{"DISPLAY", ":127"}, {"XAUTHORITY", "/nonexistent"}},
                QString::fromUtf8("Qt no pudo conectarse a la sesión gráfica "
                                  "(DISPLAY=:127, XAUTHORITY=/nonexistent)"),
                SinPlataformaDeQt},
        Entorno{"DISPLAY_sin_sentido",
                {{"DISPLAY", "no:es:una:pantalla"}},
                "(DISPLAY=no:es:una:pantalla)",
                SinPlataformaDeQt},
        // Named whether Qt has its Wayland plugin (qt6-wayland) or not.
        Entorno{"WAYLAND_DISPLAY_sin_compositor",
                {{"WAYLAND_DISPLAY", "velmaras-sin-compositor"}},
                "(WAYLAND_DISPLAY=velmaras-sin-compositor)",
                SinPlataformaDeQt},
        Entorno{"plataforma_inexistente",
                {{"QT_QPA_PLATFORM", "inexistente"}},
                QString::fromUtf8("Qt no pudo iniciar la plataforma gráfica «inexistente»."),
                SinPlataformaDeQt},
        // The plugin is there, and a library of its is broken.
        Entorno{"biblioteca_rota",
                {{"QT_QPA_PLATFORM", "xcb"},
                 {"DISPLAY", ":127"},
                 {"LD_LIBRARY_PATH", VELMARAS_BIBLIOTECA_ROTA}},
                QString::fromUtf8("Qt no pudo iniciar la plataforma gráfica «xcb» (DISPLAY=:127)"),
                SinPlataformaDeQt},
        // Qt says nothing fatal of a platform without screens: the line alone says it.
        Entorno{"linuxfb_sin_framebuffer",
                {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/velmaras-sin-framebuffer"}},
                QString::fromUtf8("«linuxfb» no tiene ninguna pantalla."),
                {}},
        Entorno{"offscreen_sin_pantallas",
                {{"QT_QPA_PLATFORM", "offscreen:configfile=" VELMARAS_SIN_PANTALLA}},
                QString::fromUtf8("«offscreen» no tiene ninguna pantalla."),
                {}},
        // The only output switched off: one screen of 0x0, where no window shows.
        Entorno{"pantalla_de_0x0",
                {{"QT_QPA_PLATFORM", "offscreen:configfile=" VELMARAS_PANTALLA_NULA}},
                QString::fromUtf8("«offscreen» no tiene ninguna pantalla encendida"),
                {}},
        // Qt's own options reach Qt, with one dash or two, and name what was asked for.
        Entorno{"opcion_de_Qt",
                {},
                QString::fromUtf8("«offscreen» no tiene ninguna pantalla."),
                {},
                {"-platform", "offscreen:configfile=" VELMARAS_SIN_PANTALLA}},
        Entorno{"opcion_de_Qt_con_dos_guiones",
                {{"QT_QPA_PLATFORM", "offscreen"}},
                QString::fromUtf8("Qt no pudo iniciar la plataforma gráfica «inexistente» "
                                  "(-display :127)"),
                SinPlataformaDeQt,
                {"--platform", "inexistente", "--display", ":127"}},
        // Qt takes the last one given, as the line names it.
        Entorno{"la_ultima_plataforma_manda",
                {},
                QString::fromUtf8("«inexistente»."),
                SinPlataformaDeQt,
                {"-platform", "offscreen", "-platform", "inexistente"}},
        // An option of Qt's without its value is no value.
        Entorno{"opcion_de_Qt_sin_valor",
                {},
                QString::fromUtf8("no hay sesión gráfica"),
                SinPlataformaDeQt,
                {"-display"}},
        // The authorization alone is no session.
        Entorno{"solo_XAUTHORITY",
                {{"XAUTHORITY", "/nonexistent"}},
                QString::fromUtf8("no hay sesión gráfica: ni DISPLAY ni WAYLAND_DISPLAY"),
                SinPlataformaDeQt},
        // Not options: an operand, and all that follows "--".
        Entorno{"argumentos_que_no_son_opciones",
                {},
                QString::fromUtf8("no hay sesión gráfica"),
                SinPlataformaDeQt,
                {"archivo", "--", "--help", "--foo"}}),
    NombreDeFila{});

// Limits under which no start could succeed stop it before Qt runs, whatever the display.
INSTANTIATE_TEST_SUITE_P(
    SinRecursos, Arranque,
    ::testing::Values(
        Entorno{"poca_memoria",
                {{"QT_QPA_PLATFORM", "offscreen"}},
                QString::fromUtf8("su memoria se limita a 600 MiB y necesita"),
                {},
                {},
                {{RLIMIT_AS, rlim_t{600} << 20}}},
        // Without a limit, a thread's stack is taken as 8 MiB.
        Entorno{"pila_ilimitada",
                {{"QT_QPA_PLATFORM", "offscreen"}},
                QString::fromUtf8("necesita 1152 MiB, 1024 más 16 pilas de hilo de 8 MiB"),
                {},
                {},
                {{RLIMIT_STACK, RLIM_INFINITY}, {RLIMIT_AS, rlim_t{600} << 20}}},
        // Room for a start's libraries, none for the stacks of its threads.
        Entorno{"pilas_enormes",
                {{"QT_QPA_PLATFORM", "offscreen"}},
                QString::fromUtf8("16 pilas de hilo de 1500 MiB (ulimit -v, ulimit -s)"),
                {},
                {},
                {{RLIMIT_STACK, rlim_t{1500} << 20}, {RLIMIT_AS, rlim_t{4000} << 20}}}),
    NombreDeFila{});

// Ten descriptors free besides those that the program inherits: the line counts them.
TEST(ArranqueSinRecursos, CuentaLosDescriptoresLibres) {
#ifdef VELMARAS_SANITIZADO
  GTEST_SKIP() << "los sanitizadores abren descriptores propios";
#endif
  const SalidaDelPrograma salida = Ejecutar({{"QT_QPA_PLATFORM", "offscreen"}}, {}, [] {
    rlim_t heredados = 0;  // those that the program keeps across exec
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
      const int banderas = ::fcntl(descriptor, F_GETFD);
      if (banderas >= 0 && (banderas & FD_CLOEXEC) == 0) ++heredados;
    }
    const rlimit limite{heredados + 10, heredados + 10};
    ::setrlimit(RLIMIT_NOFILE, &limite);
  });
  ComprobarFallo(salida,
                 QString::fromUtf8("le quedan 10 descriptores de archivo libres y necesita 64 "
                                   "(ulimit -n)"),
                 {});
}

// A standard error that is a pipe nobody reads, or that is closed: still exit code 1.
TEST(ArranqueSinSalidaDeErrores, TerminaConElCodigo1) {
  for (const bool cerrada : {false, true}) {
    SCOPED_TRACE(cerrada ? "cerrada" : "tubo sin lector");
    const SalidaDelPrograma salida = Ejecutar({}, {}, [cerrada] {
      int tubo[2];
      if (!cerrada && ::pipe(tubo) == 0) {
        ::dup2(tubo[1], STDERR_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
      } else {
        ::close(STDERR_FILENO);
      }
    });
    EXPECT_EQ(salida.Estado, QProcess::NormalExit);
    EXPECT_EQ(salida.Codigo, 1);
  }
}

// The command line, answered before any platform starts: with no display, and a platform asked
// for that does not exist.
struct Orden {
  const char* Nombre;
  QStringList Argumentos;
  int Codigo;
  QString Salida;  // how standard output begins; empty for nothing at all
  QString Error;   // what standard error holds; empty for nothing at all
};

const QString Version =
    QStringLiteral("velmaras-metricas (Velmaras metricas) " VELMARAS_VERSION "\n");
const QString Uso = QString::fromUtf8("Uso: velmaras-metricas [OPCIÓN]...\n");
const QString PruebeLaAyuda =
    QString::fromUtf8("»\nPruebe «velmaras-metricas --help» para más información.\n");

class LineaDeOrdenes : public ::testing::TestWithParam<Orden> {};

TEST_P(LineaDeOrdenes, ComoUnProgramaDeGNU) {
  const SalidaDelPrograma salida =
      Ejecutar({{"QT_QPA_PLATFORM", "inexistente"}}, GetParam().Argumentos);
  EXPECT_EQ(salida.Estado, QProcess::NormalExit);
  EXPECT_EQ(salida.Codigo, GetParam().Codigo);
  EXPECT_TRUE(GetParam().Salida.isEmpty() ? salida.Salida.isEmpty()
                                          : salida.Salida.startsWith(GetParam().Salida))
      << salida.Salida.toStdString();
  EXPECT_TRUE(salida.Salida.isEmpty() || salida.Salida.endsWith(u'\n'));
  EXPECT_EQ(salida.Error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    GNU, LineaDeOrdenes,
    ::testing::Values(
        Orden{"version", {"--version"}, 0, Version, {}}, Orden{"ayuda", {"--help"}, 0, Uso, {}},
        Orden{"la_primera_manda", {"--version", "--help"}, 0, Version, {}},
        Orden{
            "tras_opciones_de_Qt", {"-platform", "inexistente", "-reverse", "--help"}, 0, Uso, {}},
        Orden{"opciones_de_Qt_con_dos_guiones",
              {"--style=fusion", "--reverse", "--stylesheet", "x.qss", "--version"},
              0,
              Version,
              {}},
        // A value of Qt's is never an option of the program, whatever it looks like.
        Orden{"valor_de_Qt_como_una_opcion", {"-qwindowtitle", "--foo", "--help"}, 0, Uso, {}},
        Orden{"desconocida",
              {"--foo"},
              1,
              {},
              QString::fromUtf8("velmaras-metricas: opción desconocida «--foo") + PruebeLaAyuda},
        Orden{"mal_escrita",
              {"--hlp"},
              1,
              {},
              QString::fromUtf8("velmaras-metricas: opción desconocida «--hlp") + PruebeLaAyuda},
        Orden{"con_un_valor",
              {"--version=2"},
              1,
              {},
              QString::fromUtf8("velmaras-metricas: opción desconocida «--version=2") +
                  PruebeLaAyuda},
        Orden{"desconocida_antes_de_la_ayuda",
              {"-platform", "offscreen", "--foo", "--help"},
              1,
              {},
              QString::fromUtf8("velmaras-metricas: opción desconocida «--foo") + PruebeLaAyuda}),
    NombreDeFila{});

// An answer that cannot be written is a failure, said on standard error, as GNU programs have it.
struct SinSalida {
  const char* Nombre;
  const char* Opcion;
  bool Cerrada;  // or /dev/full
  const char* Motivo;
};

class RespuestaSinSalida : public ::testing::TestWithParam<SinSalida> {};

TEST_P(RespuestaSinSalida, TerminaConElCodigo1) {
  const bool cerrada = GetParam().Cerrada;
  const SalidaDelPrograma salida = Ejecutar({}, {GetParam().Opcion}, [cerrada] {
    const int lleno = cerrada ? -1 : ::open("/dev/full", O_WRONLY);
    if (lleno >= 0) ::dup2(lleno, STDOUT_FILENO);
    if (cerrada) ::close(STDOUT_FILENO);
  });
  EXPECT_EQ(salida.Estado, QProcess::NormalExit);
  EXPECT_EQ(salida.Codigo, 1);
  EXPECT_EQ(salida.Error,
            QString::fromUtf8("velmaras-metricas: no puede escribir en la salida estándar (") +
                QString::fromUtf8(GetParam().Motivo) + ")\n");
}

INSTANTIATE_TEST_SUITE_P(
    GNU, RespuestaSinSalida,
    ::testing::Values(SinSalida{"version_en_dev_full", "--version", false, "no queda espacio"},
                      SinSalida{"ayuda_en_dev_full", "--help", false, "no queda espacio"},
                      SinSalida{"version_sin_salida", "--version", true, "está cerrada"},
                      SinSalida{"ayuda_sin_salida", "--help", true, "está cerrada"}),
    NombreDeFila{});

// Each option that --help lists has its entry in the manual page, Spanish and English.
TEST(Opciones, LasDeLaAyudaEstanEnLaPaginaDeManual) {
  const QString ayuda = Ejecutar({}, {"--help"}).Salida;
  const QRegularExpression opcion(QStringLiteral("^ +--([a-z-]+) "),
                                  QRegularExpression::MultilineOption);
  for (const char* ruta : {VELMARAS_PAGINA, VELMARAS_PAGINA_INGLESA}) {
    QFile pagina(QString::fromUtf8(ruta));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << ruta;
    const QString manual = QString::fromUtf8(pagina.readAll());
    int vistas = 0;
    for (const QRegularExpressionMatch& hallada : opcion.globalMatch(ayuda)) {
      const QString entrada = QStringLiteral(".B \\-\\-") + hallada.captured(1) + u'\n';
      EXPECT_TRUE(manual.contains(entrada)) << ruta << ": " << entrada.toStdString();
      ++vistas;
    }
    EXPECT_EQ(vistas, 2);
  }
}

// The two pages have the same sections and name the same files, in the same order.
TEST(Opciones, LasDosPaginasDeManualTienenLasMismasPartes) {
  const auto resumen = [](const char* RutaAux) {
    QFile pagina(QString::fromUtf8(RutaAux));
    EXPECT_TRUE(pagina.open(QIODevice::ReadOnly)) << RutaAux;
    const QString manual = QString::fromUtf8(pagina.readAll());
    QStringList partes;
    int secciones = 0;
    const QRegularExpression marca(QStringLiteral("^(\\.SH |\\.I (/usr/[^ \\n]*)$)"),
                                   QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& hallada : marca.globalMatch(manual)) {
      partes << (hallada.captured(2).isEmpty() ? QStringLiteral("sección %1").arg(++secciones)
                                               : hallada.captured(2));
    }
    return partes.join(u'\n').toStdString();
  };
  EXPECT_EQ(resumen(VELMARAS_PAGINA), resumen(VELMARAS_PAGINA_INGLESA));
}

}  // namespace
