// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "VentanaModal.h"
#include "catalogue/Catalogo.h"
#include "platform/ServiciosNumericos.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/controles/SelectorQt.h"
#include "ui/controles/TextoQt.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::TextoDeResultado;
using velmaras::ui::frmAbout;
using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;

const QString Ordinal = QString(QChar(0x00BA));

// The main window, shown, with its controls found by name as a user would find them by sight.
class VentanaPrincipal : public ::testing::Test {
 protected:
  VentanaPrincipal() { ventana.show(); }
  void Localidad(const char* NombreAux) { localidad_.Fijar(NombreAux); }

  template <typename Control>
  Control& Hallar(const char* NombreAux) {
    auto* control = ventana.findChild<Control*>(NombreAux);
    if (control == nullptr) throw std::runtime_error(std::string("no hay ") + NombreAux);
    return *control;
  }
  SelectorQt& Tipos() { return Hallar<SelectorQt>("cboTipos"); }
  SelectorQt& Origen() { return Hallar<SelectorQt>("cboVelmaras(0)"); }
  SelectorQt& Destino() { return Hallar<SelectorQt>("cboVelmaras(1)"); }
  QLineEdit& Valor() { return Hallar<QLineEdit>("Text1"); }
  QString Resultado() { return Hallar<QTextEdit>("Label1").toPlainText(); }
  static QStringList Textos(const SelectorQt& ComboAux) {
    QStringList textos;
    for (int i = 0; i < ComboAux.count(); ++i) textos << ComboAux.itemText(i);
    return textos;
  }

 private:
  LocalidadFijada localidad_{"C"};  // before the window, which reads it when it loads

 protected:
  frmVelmaras ventana;
};

TEST_F(VentanaPrincipal, EstadoInicial) {
  const QStringList longitudes{"m",  "cm", "mm",   "yd",   "ft", "in", "lyr",
                               "km", "mi", "miUS", "ftUS", "u",  "A",  "fermi"};
  EXPECT_EQ(ventana.windowTitle(), "Velmaras metricas");
  EXPECT_EQ(Tipos().count(), 13);
  EXPECT_EQ(Tipos().currentText(), "Longitud");
  EXPECT_EQ(Textos(Origen()), longitudes);
  EXPECT_EQ(Textos(Destino()), longitudes);
  EXPECT_EQ(Origen().currentText(), "m");
  EXPECT_EQ(Destino().currentText(), "m");
  EXPECT_EQ(Valor().text(), "100");
  EXPECT_EQ(Resultado(), "100 m -> 100 m");
  EXPECT_EQ(ventana.focusWidget(), &Tipos());
}

// The layout in pixels at the screen's DPI: the right edges shared by the controls, the
// captions to the left of the controls they name, the labels sized to their text.
TEST_F(VentanaPrincipal, Disposicion) {
  const int derecha = Tipos().geometry().right();
  for (QWidget* control :
       {static_cast<QWidget*>(&Origen()), static_cast<QWidget*>(&Destino()),
        static_cast<QWidget*>(&Valor()), static_cast<QWidget*>(&Hallar<QTextEdit>("Label1")),
        static_cast<QWidget*>(&Hallar<QPushButton>("Command1"))}) {
    EXPECT_EQ(control->geometry().right(), derecha) << control->objectName().toStdString();
  }
  const char* const rotulos[] = {"Label2(0)", "Label2(1)", "Label2(2)", "Label2(3)"};
  QWidget* const nombrados[] = {&Tipos(), &Origen(), &Destino(), &Valor()};
  for (int i = 0; i < 4; ++i) {
    const QLabel& rotulo = Hallar<QLabel>(rotulos[i]);
    EXPECT_LT(rotulo.geometry().right(), nombrados[i]->geometry().left()) << rotulos[i];
    EXPECT_EQ(rotulo.size(), rotulo.sizeHint()) << rotulos[i];
  }
  EXPECT_EQ(Hallar<QLabel>("Label2(4)").text(), QString::fromUtf8("Conversión:"));
  EXPECT_FALSE(Hallar<QPushButton>("Command1").isDefault());
}

struct Caso {
  const char* Nombre;
  const char* Localidad;
  int Tipo;
  int Origen;
  int Destino;
  const char* Valor;
  QString Esperado;
};

class Conversiones : public VentanaPrincipal, public ::testing::WithParamInterface<Caso> {};

// Each choice and each edit goes through the selection and change events, as a user's would.
TEST_P(Conversiones, MuestraElResultado) {
  const Caso& caso = GetParam();
  Localidad(caso.Localidad);
  Tipos().Seleccionar(caso.Tipo);
  Origen().Seleccionar(caso.Origen);
  Destino().Seleccionar(caso.Destino);
  Valor().setText(QString::fromUtf8(caso.Valor));
  EXPECT_EQ(Resultado(), caso.Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    VentanaPrincipal, Conversiones,
    ::testing::Values(
        Caso{"cm_a_m", "C", 0, 1, 0, "100", "100 cm -> 1 m"},
        Caso{"destino_elegido_despues", "C", 0, 0, 7, "2500", "2500 m -> 2.5 km"},
        Caso{"dolar_con_la_tasa_de_inicio", "C", 12, 1, 0, "100", "100 U$ -> 285000 $"},
        Caso{"euro_con_la_tasa_de_inicio", "C", 12, 2, 0, "100", "100 E$ -> 330000 $"},
        Caso{"presion_en_la_posicion_9", "C", 9, 0, 1, "1", "1 Pa -> 9.86923266716013E-06 atm"},
        Caso{"temperatura", "C", 10, 0, 1, "100", "100 " + Ordinal + "C -> 212 " + Ordinal + "F"},
        Caso{"cero_a_la_izquierda", "C", 0, 0, 0, "0100", "100 m -> 100 m"},
        Caso{"signo_mas", "C", 0, 0, 0, " +5 ", "5 m -> 5 m"}, Caso{"vacio", "C", 0, 0, 0, "", ""},
        Caso{"letras", "C", 0, 0, 0, "abc", ""},
        Caso{"coma_decimal", "es_CO.UTF-8", 0, 7, 0, "2,5", "2,5 km -> 2500 m"},
        Caso{"punto_que_no_es_decimal", "es_CO.UTF-8", 0, 0, 0, "1.5", ""},
        Caso{"conversion_fuera_de_rango", "C", 0, 7, 13, "1E308", "1E+308 km -> fuera de rango"},
        Caso{"valor_fuera_de_rango", "C", 0, 0, 0, "1e400", "Valor fuera de rango"},
        Caso{"salto_de_linea_detras", "C", 0, 0, 0, "12\n", "12 m -> 12 m"},
        Caso{"espacio_de_grupo_fr_FR", "fr_FR.UTF-8", 0, 0, 0, "1 234,5", "1234,5 m -> 1234,5 m"},
        Caso{"apostrofo_de_grupo_de_CH", "de_CH.UTF-8", 0, 0, 0, "1'234.5", "1234.5 m -> 1234.5 m"},
        Caso{"ancho_completo", "C", 0, 0, 0, "\uFF0D\uFF11\uFF0E\uFF15", "-1.5 m -> -1.5 m"},
        Caso{"selector_de_variacion", "C", 0, 0, 0, "5\uFE0F", "5 m -> 5 m"},
        Caso{"union_de_grafemas", "C", 0, 0, 0, "5\u034F", "5 m -> 5 m"},
        Caso{"selector_mongol", "C", 0, 0, 0, "5\u180B", "5 m -> 5 m"},
        // Qt draws a soft hyphen that ends the text as "-", which no number could end with.
        Caso{"guion_suave_al_final", "C", 0, 0, 0, "5\u00AD", "5 m -> 5 m"},
        Caso{"marca_de_numero_arabe", "C", 0, 0, 0, "\u06005", ""}),
    NombreDeFila{});

// The value is the number the box shows: a character it draws as nothing leaves both the box's
// pixels and the result as they are without it; one with a glyph changes both.
TEST_F(VentanaPrincipal, ElValorEsElQueLaCajaMuestra) {
  const struct {
    const char* Nombre;
    QString Visible;
    QString Escrito;
  } textos[] = {
      {"selector_de_variacion", "5", QString::fromUtf8("5\uFE0F")},
      {"union_de_grafemas", "5", QString::fromUtf8("5\u034F")},
      {"selector_mongol", "5", QString::fromUtf8("5\u180B")},
      {"espacio_de_ancho_cero", "5", QString::fromUtf8("\u200B5")},
      {"etiqueta", "5", QString::fromUtf8("5\U000E0001")},
      {"guion_suave_dentro", "1000", QString::fromUtf8("1\u00AD000")},
  };
  for (const auto& texto : textos) {
    SCOPED_TRACE(texto.Nombre);
    Valor().setText(texto.Visible);
    const QImage visto = Valor().grab().toImage();
    const QString resultado = Resultado();
    Valor().setText(texto.Escrito);
    EXPECT_EQ(Valor().grab().toImage(), visto) << "la caja dibuja algo";
    EXPECT_EQ(Resultado(), resultado);
  }
  Valor().setText("5");
  const QImage cinco = Valor().grab().toImage();
  Valor().setText(QString::fromUtf8("\u06005"));
  EXPECT_NE(Valor().grab().toImage(), cinco);
  EXPECT_EQ(Resultado(), "");
}

// A pasted spreadsheet cell brings its line end: the box keeps it, the value drops it.
TEST_F(VentanaPrincipal, CeldaPegada) {
  QGuiApplication::clipboard()->setText("\t12\r\n");
  Valor().selectAll();
  QTest::keyClick(&Valor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Valor().text(), "\t12\r\n");
  EXPECT_EQ(Resultado(), "12 m -> 12 m");
}

struct Tecla {
  const char* Nombre;
  const char* Localidad;
  Qt::Key Codigo;
  const char* Texto;
  Qt::KeyboardModifiers Modificadores;
  const char* EnLaCaja;
  const char* Esperado;
};

class TeclaDecimal : public VentanaPrincipal, public ::testing::WithParamInterface<Tecla> {};

// "2", the key as X11 sends it, "5": the keypad's decimal key types the locale's separator,
// whatever mark its layout gives it; every other key types what it shows.
TEST_P(TeclaDecimal, EscribeElSeparadorDeLaLocalidad) {
  const Tecla& tecla = GetParam();
  Localidad(tecla.Localidad);
  Valor().clear();
  QTest::keyClicks(&Valor(), "2");
  QTest::sendKeyEvent(QTest::Click, &Valor(), tecla.Codigo, QString(tecla.Texto),
                      tecla.Modificadores);
  QTest::keyClicks(&Valor(), "5");
  EXPECT_EQ(Valor().text(), QString::fromUtf8(tecla.EnLaCaja));
  EXPECT_EQ(Resultado(), QString::fromUtf8(tecla.Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    VentanaPrincipal, TeclaDecimal,
    ::testing::Values(Tecla{"es_ES_punto_del_teclado", "es_ES.UTF-8", Qt::Key_Period, ".",
                            Qt::KeypadModifier, "2,5", "2,5 m -> 2,5 m"},
                      Tecla{"es_ES_coma_del_teclado", "es_ES.UTF-8", Qt::Key_Comma, ",",
                            Qt::KeypadModifier, "2,5", "2,5 m -> 2,5 m"},
                      Tecla{"de_CH_coma_del_teclado", "de_CH.UTF-8", Qt::Key_Comma, ",",
                            Qt::KeypadModifier, "2.5", "2.5 m -> 2.5 m"},
                      Tecla{"C_punto_del_teclado", "C", Qt::Key_Period, ".", Qt::KeypadModifier,
                            "2.5", "2.5 m -> 2.5 m"},
                      Tecla{"es_ES_punto_principal", "es_ES.UTF-8", Qt::Key_Period, ".",
                            Qt::NoModifier, "2.5", ""},
                      Tecla{"de_CH_coma_principal", "de_CH.UTF-8", Qt::Key_Comma, ",",
                            Qt::NoModifier, "2,5", ""},
                      // Num Lock off: the same key is Delete, which deletes nothing at the end.
                      Tecla{"es_ES_suprimir_del_teclado", "es_ES.UTF-8", Qt::Key_Delete, "",
                            Qt::KeypadModifier, "25", "25 m -> 25 m"},
                      Tecla{"es_ES_signo_menos_del_teclado", "es_ES.UTF-8", Qt::Key_Minus, "-",
                            Qt::KeypadModifier, "2-5", ""}),
    NombreDeFila{});

// Between the two fills the target list still holds the old type: the left side alone, then
// both sides, within the one selection event.
TEST_F(VentanaPrincipal, CascadaAlCambiarDeTipo) {
  QSignalSpy mostrados(ventana.findChild<TextoDeResultado*>("Label1"),
                       &TextoDeResultado::Escrito);
  Tipos().Seleccionar(1);
  ASSERT_EQ(mostrados.size(), 2);
  EXPECT_EQ(mostrados[0][0].toString(), "100 m^2 -> ");
  EXPECT_EQ(mostrados[1][0].toString(), "100 m^2 -> 100 m^2");
  EXPECT_EQ(Origen().count(), 11);
  EXPECT_EQ(Destino().currentText(), "m^2");
}

TEST_F(VentanaPrincipal, EdicionesDelValorConservanLasUnidades) {
  Origen().Seleccionar(1);
  Valor().setText("");
  EXPECT_EQ(Resultado(), "");
  QTest::keyClick(&Valor(), Qt::Key_5);
  EXPECT_EQ(Resultado(), "5 cm -> 0.05 m");
  QTest::keyClick(&Valor(), Qt::Key_X);
  EXPECT_EQ(Resultado(), "");
  QTest::keyClick(&Valor(), Qt::Key_Backspace);
  EXPECT_EQ(Resultado(), "5 cm -> 0.05 m");
}

TEST_F(VentanaPrincipal, CambioDeTipoConTextoQueNoEsNumero) {
  Valor().setText("abc");
  Tipos().Seleccionar(10);
  EXPECT_EQ(Resultado(), "");
  EXPECT_EQ(Origen().count(), 4);
  EXPECT_EQ(Origen().IndiceSeleccionado(), 0);
  EXPECT_EQ(Destino().IndiceSeleccionado(), 0);
  Valor().setText("0");
  EXPECT_EQ(Resultado(), "0 " + Ordinal + "C -> 0 " + Ordinal + "C");
}

// After an error the next good input shows its result: nothing stays stale.
TEST_F(VentanaPrincipal, TrasUnErrorSigueFuncionando) {
  Origen().Seleccionar(7);
  Destino().Seleccionar(13);
  Valor().setText("1E308");
  EXPECT_EQ(Resultado(), "1E+308 km -> fuera de rango");
  Valor().setText("1");
  EXPECT_EQ(Resultado(), "1 km -> 1E+18 fermi");
  Valor().setText("1e999");
  EXPECT_EQ(Resultado(), "Valor fuera de rango");
  Tipos().Seleccionar(2);
  EXPECT_EQ(Resultado(), "Valor fuera de rango");
  EXPECT_EQ(Destino().currentText(), "m^3");
}

// Neither Esc nor Enter does anything in the main window: no button is default or cancel.  A
// window that either opened would run its own event loop, where this timer finds it.
TEST_F(VentanaPrincipal, EscYEnterNoHacenNada) {
  QStringList abiertas;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      abiertas << modal->windowTitle();
      modal->hide();  // ends its exec() even if it refuses to close
    }
  });
  vigia.start(0);
  QTest::keyClick(&Valor(), Qt::Key_Return);
  QTest::keyClick(&Valor(), Qt::Key_Enter);
  QTest::keyClick(&ventana, Qt::Key_Escape);
  QApplication::processEvents();
  vigia.stop();
  EXPECT_TRUE(abiertas.isEmpty()) << "se abrió: " << abiertas.join(", ").toStdString();
  QWidgetList visibles;
  for (QWidget* otra : QApplication::topLevelWidgets()) {
    if (otra->isVisible()) visibles << otra;
  }
  EXPECT_EQ(visibles, QWidgetList{&ventana});
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_EQ(Resultado(), "100 m -> 100 m");
}

int VentanasDeCreditos() {
  int cuantas = 0;
  for (QWidget* ventana : QApplication::topLevelWidgets()) {
    cuantas += dynamic_cast<frmAbout*>(ventana) != nullptr ? 1 : 0;
  }
  return cuantas;
}

struct Cierre {
  const char* Nombre;
  std::function<void(frmAbout&)> Cerrar;
};

class Creditos : public VentanaPrincipal, public ::testing::WithParamInterface<Cierre> {};

// "Creditos" opens the credits window modally, built afresh, centred, with the focus on its
// button; each way of closing it returns to the main window as it was.
TEST_P(Creditos, AbreModalYCierra) {
  Tipos().Seleccionar(12);
  Valor().setText("7");
  const QString antes = Resultado();
  QPushButton& boton = Hallar<QPushButton>("Command1");
  for (int vez = 0; vez < 2; ++vez) {
    const auto dentro = [&](QWidget& ModalAux) {
      auto* acerca = dynamic_cast<frmAbout*>(&ModalAux);
      ASSERT_NE(acerca, nullptr);
      EXPECT_EQ(acerca->windowTitle(), "Acerca de velmaras metricas");
      EXPECT_EQ(acerca->focusWidget(), acerca->findChild<QPushButton*>("cmdOK"));
      const QRect zona = acerca->screen()->availableGeometry();
      EXPECT_LE((acerca->geometry().center() - zona.center()).manhattanLength(), 2);
      // Meanwhile the main window takes no input: a click on the type list would open it, and
      // Home would choose its first type.
      QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, Tipos().geometry().center());
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "la lista de tipos se abrió";
      if (QApplication::activePopupWidget() != nullptr) Tipos().hidePopup();
      Tipos().setFocus();
      QTest::keyClick(ventana.windowHandle(), Qt::Key_Home);
      EXPECT_EQ(Tipos().currentText(), "Moneda");
      EXPECT_EQ(Resultado(), antes);
      acerca->move(0, 0);  // the next showing must be centred again
      GetParam().Cerrar(*acerca);
    };
    const SalidaModal salida =
        ConVentanaModal([&] { QTest::mouseClick(&boton, Qt::LeftButton); }, dentro);
    EXPECT_TRUE(salida.Abierta);
    EXPECT_FALSE(salida.Forzada) << "la ventana de créditos no se cerró";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(VentanasDeCreditos(), 0) << "destroyed when closed";
  }
  EXPECT_EQ(Resultado(), antes);
  EXPECT_EQ(Tipos().currentText(), "Moneda");
  EXPECT_EQ(Valor().text(), "7");
}

INSTANTIATE_TEST_SUITE_P(
    VentanaPrincipal, Creditos,
    ::testing::Values(Cierre{"Aceptar",
                             [](frmAbout& a) {
                               QTest::mouseClick(a.findChild<QPushButton*>("cmdOK"),
                                                 Qt::LeftButton);
                             }},
                      Cierre{"Enter", [](frmAbout& a) { QTest::keyClick(&a, Qt::Key_Return); }},
                      Cierre{"Esc", [](frmAbout& a) { QTest::keyClick(&a, Qt::Key_Escape); }},
                      Cierre{"caja_de_cierre", [](frmAbout& a) { a.close(); }}),
    NombreDeFila{});

TEST(VentanaDeCreditos, Contenido) {
  frmAbout acerca;
  const auto texto = [&](const char* NombreAux) {
    return acerca.findChild<QLabel*>(NombreAux)->text();
  };
  EXPECT_EQ(texto("lblTitle"), "Velmaras metricas");
  EXPECT_EQ(texto("lblVersion"), QString::fromUtf8("Versión 2.0 (2003-2004)"));
  EXPECT_FALSE(texto("lblDescription").isEmpty());
  EXPECT_FALSE(texto("lblDisclaimer").isEmpty());
  EXPECT_EQ(acerca.findChild<QPushButton*>("cmdOK")->text(), "Aceptar");
  const QPixmap icono = velmaras::ui::IconoDelPrograma();
  EXPECT_EQ(icono.size(), QSize(32, 32));
  // The separator: a grey line of one pixel right over a white one of two.
  const QWidget* gris = acerca.findChild<QWidget*>("Line1(1)");
  const QWidget* blanca = acerca.findChild<QWidget*>("Line1(0)");
  ASSERT_NE(gris, nullptr);
  ASSERT_NE(blanca, nullptr);
  const QImage imagen = acerca.grab().toImage();
  const int x = blanca->geometry().center().x();
  EXPECT_EQ(imagen.pixelColor(x, gris->y()), QColor(128, 128, 128));
  EXPECT_EQ(imagen.pixelColor(x, gris->y() + 1), QColor(Qt::white));
  EXPECT_EQ(imagen.pixelColor(x, gris->y() + 2), QColor(Qt::white));
}

// Every showing takes the same picture and icon, built once: one built afresh at each showing
// would leave a copy more in Qt's pixmap cache each time.
TEST(VentanaDeCreditos, CadaMuestraUsaLaMismaImagen) {
  const frmVelmaras principal;
  const frmAbout primera;
  const frmAbout segunda;
  const auto imagen = [](const frmAbout& AcercaAux) {
    return AcercaAux.findChild<QLabel*>("picIcon")->pixmap().cacheKey();
  };
  EXPECT_EQ(imagen(primera), imagen(segunda));
  EXPECT_EQ(primera.windowIcon().cacheKey(), segunda.windowIcon().cacheKey());
  EXPECT_EQ(primera.windowIcon().cacheKey(), principal.windowIcon().cacheKey());
}

// The credit text gives the catalogue's own figures: its count of units and of types, and the
// name of every type, compared without case or accents (the catalogue writes "Area", the text
// "área").
TEST(VentanaDeCreditos, DescribeElCatalogo) {
  namespace catalogo = velmaras::catalogo;
  const auto plano = [](const QString& TextoAux) {
    QString sinMarcas;
    for (const QChar letra : TextoAux.normalized(QString::NormalizationForm_D)) {
      if (letra.category() != QChar::Mark_NonSpacing) sinMarcas += letra;
    }
    return sinMarcas.toLower();
  };
  frmAbout acerca;
  const QString texto = plano(acerca.findChild<QLabel*>("lblDescription")->text());
  EXPECT_TRUE(texto.contains(QString("%1 unidades de medida de %2 tipos")
                                 .arg(catalogo::Unidades.size())
                                 .arg(catalogo::Tipos.size())))
      << texto.toStdString();
  for (const catalogo::Tipo& tipo : catalogo::Tipos) {
    EXPECT_TRUE(texto.contains(plano(velmaras::ui::AQString(tipo.Nombre))))
        << velmaras::ui::AQString(tipo.Nombre).toStdString();
  }
}

}  // namespace
