// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The real program, started where it cannot reach a display: exit code 1, no abort, and the
// Spanish line that names what is missing ahead of Qt's own reason (ArranqueFallido.h), where each
// of the words of Qt's that the start-up watch reads must still be Qt's.  --help and --version
// answer there all the same.  The cases that need an X server are in EnX11Test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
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
#include "ui/arranque/DichosDeQt.h"

namespace {

namespace dichos = velmaras::ui::dichos;

// "qt.qpa.plugin: Could not find ...", as Qt's default message pattern writes it.
QString Escrito(const dichos::DichoDeQt& DichoAux) {
  return QString::fromLatin1(DichoAux.Categoria.data(), qsizetype(DichoAux.Categoria.size())) +
         QStringLiteral(": ") +
         QString::fromLatin1(DichoAux.Comienzo.data(), qsizetype(DichoAux.Comienzo.size()));
}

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
};

class Arranque : public ::testing::TestWithParam<Entorno> {};

TEST_P(Arranque, LaCausaAntesQueQt) {
  ComprobarFallo(Ejecutar(GetParam().Variables, GetParam().Argumentos), GetParam().Falta,
                 GetParam().Razon);
}

INSTANTIATE_TEST_SUITE_P(
    SinPantalla, Arranque,
    ::testing::Values(Entorno{"sin_DISPLAY",
                              {},
                              QString::fromUtf8("DISPLAY no está definida"),
                              "qt.qpa.xcb: could not connect to display"},
                      Entorno{"DISPLAY_sin_servidor",
                              {{"DISPLAY", ":127"}},
                              QString::fromUtf8("no responde ningún servidor X en DISPLAY=:127"),
                              "could not connect to display :127"},
                      Entorno{"DISPLAY_sin_sentido",
                              {{"DISPLAY", "no:es:una:pantalla"}},
                              "DISPLAY=no:es:una:pantalla",
                              "could not connect to display no:es:una:pantalla"},
                      // Named whether Qt has its Wayland plugin (qt6-wayland) or not.
                      Entorno{"WAYLAND_DISPLAY_sin_compositor",
                              {{"WAYLAND_DISPLAY", "velmaras-sin-compositor"}},
                              "wayland",
                              "platform plugin \"wayland\""},
                      Entorno{"plataforma_inexistente",
                              {{"QT_QPA_PLATFORM", "inexistente"}},
                              QString::fromUtf8("Qt no tiene la plataforma gráfica «inexistente»"),
                              Escrito(dichos::PlataformaAusente) + "inexistente\""},
                      // The plugin is there: a library of its is to blame, in the loader's words.
                      Entorno{"biblioteca_rota",
                              {{"QT_QPA_PLATFORM", "xcb"},
                               {"LD_LIBRARY_PATH", VELMARAS_BIBLIOTECA_ROTA}},
                              QString::fromUtf8("Qt no pudo cargar la plataforma gráfica «xcb» "
                                                "(" VELMARAS_BIBLIOTECA_ROTA "/libxcb-icccm.so.4"),
                              Escrito(dichos::PlataformaHallada) + "xcb\""},
                      Entorno{"linuxfb_sin_framebuffer",
                              {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/velmaras-sin-framebuffer"}},
                              QString::fromUtf8("«linuxfb» no tiene ninguna pantalla"),
                              "/dev/velmaras-sin-framebuffer"},
                      // Qt says nothing of a platform without screens: the line alone says it.
                      Entorno{"offscreen_sin_pantallas",
                              {{"QT_QPA_PLATFORM", "offscreen:configfile=" VELMARAS_SIN_PANTALLA}},
                              QString::fromUtf8("«offscreen» no tiene ninguna pantalla"),
                              {}},
                      // The only output switched off: one screen of 0x0, where no window shows.
                      Entorno{"pantalla_de_0x0",
                              {{"QT_QPA_PLATFORM", "offscreen:configfile=" VELMARAS_PANTALLA_NULA}},
                              QString::fromUtf8("«offscreen» no tiene ninguna pantalla encendida"),
                              {}},
                      // Qt's own options still reach Qt; any other argument changes nothing.
                      Entorno{"opcion_de_Qt",
                              {},
                              QString::fromUtf8("«offscreen» no tiene ninguna pantalla"),
                              {},
                              {"-platform", "offscreen:configfile=" VELMARAS_SIN_PANTALLA}},
                      Entorno{"argumento_ajeno",
                              {},
                              QString::fromUtf8("DISPLAY no está definida"),
                              "qt.qpa.xcb: could not connect to display",
                              {"--versiones", "--", "--help"}}),
    NombreDeFila{});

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

struct Opcion {
  const char* Nombre;
  QString Comienzo;  // of what it writes on standard output
};

class Opciones : public ::testing::TestWithParam<Opcion> {};

// Before any platform starts: with no display, and a platform asked for that does not exist.
TEST_P(Opciones, RespondenSinPantalla) {
  const SalidaDelPrograma salida = Ejecutar({{"QT_QPA_PLATFORM", "inexistente"}},
                                            {"-platform", "inexistente", GetParam().Nombre});
  EXPECT_EQ(salida.Estado, QProcess::NormalExit);
  EXPECT_EQ(salida.Codigo, 0);
  EXPECT_TRUE(salida.Error.isEmpty()) << salida.Error.toStdString();
  EXPECT_TRUE(salida.Salida.startsWith(GetParam().Comienzo)) << salida.Salida.toStdString();
  EXPECT_TRUE(salida.Salida.endsWith(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(
    GNU, Opciones,
    ::testing::Values(Opcion{"--version",
                             "velmaras-metricas (Velmaras metricas) " VELMARAS_VERSION "\n"},
                      Opcion{"--help", QString::fromUtf8("Uso: velmaras-metricas [OPCIÓN]...\n")}),
    [](const ::testing::TestParamInfo<Opcion>& InfoAux) {
      return std::string(InfoAux.param.Nombre + 2);
    });

// An answer that cannot be written is a failure, as GNU programs have it.
TEST(Opciones, SinDondeEscribirTerminanConElCodigo1) {
  for (const char* opcion : {"--version", "--help"}) {
    SCOPED_TRACE(opcion);
    const SalidaDelPrograma salida = Ejecutar({}, {opcion}, [] {
      const int lleno = ::open("/dev/full", O_WRONLY);
      if (lleno >= 0) ::dup2(lleno, STDOUT_FILENO);
    });
    EXPECT_EQ(salida.Estado, QProcess::NormalExit);
    EXPECT_EQ(salida.Codigo, 1);
  }
}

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
