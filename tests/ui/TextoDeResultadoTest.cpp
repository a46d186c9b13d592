// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The result line as a user sees it: never cut off, whatever the result and the font, and
// copyable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <string>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "Pixeles.h"
#include "ResultadoEsperado.h"
#include "catalogue/Catalogo.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/controles/SelectorQt.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::TextoDeResultado;
using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;
namespace catalogo = velmaras::catalogo;

// The widest number forms: a sign, fifteen digits and a three-digit exponent, and the largest
// double, whose conversion to a smaller unit overflows into a message.
const char* const ValoresAnchos[] = {"-1.23456789012346E-100", "-1.23456789012346E+100",
                                     "-1.79769313486231E+308"};

// The ink of the result's text, inside its border with a pixel to spare on every side, and
// centred both ways.
void ComprobarQueSeVeEntero(TextoDeResultado& ResultadoAux) {
  const QImage imagen = pixeles::Captura(ResultadoAux);
  const QRect dentro = pixeles::EnPixeles(imagen, ResultadoAux.viewport()->geometry());
  const QRect tinta = pixeles::CajaDeTinta(imagen, dentro);
  ASSERT_FALSE(tinta.isEmpty()) << "no text drawn";
  EXPECT_GT(tinta.left(), dentro.left());
  EXPECT_LT(tinta.right(), dentro.right());
  EXPECT_GT(tinta.top(), dentro.top());
  EXPECT_LT(tinta.bottom(), dentro.bottom());
  const double escala = imagen.devicePixelRatio();
  const int margenIzquierdo = tinta.left() - dentro.left();
  const int margenDerecho = dentro.right() - tinta.right();
  EXPECT_LE(std::abs(margenIzquierdo - margenDerecho), 3 * escala);
  // Ascenders and descenders differ, so the vertical check is looser.
  const int margenSuperior = tinta.top() - dentro.top();
  const int margenInferior = dentro.bottom() - tinta.bottom();
  EXPECT_LE(std::abs(margenSuperior - margenInferior), 6 * escala);
}

struct Fuente {
  const char* Nombre;
  double Puntos;  // 0 for the toolkit's default font
};

struct Fila {
  std::string Nombre;
  std::int32_t Tipo;
  Fuente Letra;
};

// Sets the program's default font for the life of a test, as a desktop's settings would.
class FuenteDelPrograma {
 public:
  explicit FuenteDelPrograma(double PuntosAux) {
    if (PuntosAux <= 0) return;
    QFont fuente = anterior_;
    fuente.setPointSizeF(PuntosAux);
    QApplication::setFont(fuente);
  }
  ~FuenteDelPrograma() { QApplication::setFont(anterior_); }
  FuenteDelPrograma(const FuenteDelPrograma&) = delete;
  FuenteDelPrograma& operator=(const FuenteDelPrograma&) = delete;

 private:
  QFont anterior_ = QApplication::font();
};

class ResultadoEntero : public ::testing::TestWithParam<Fila> {
 protected:
  LocalidadFijada localidad{"C"};
  FuenteDelPrograma fuente{GetParam().Letra.Puntos};
  frmVelmaras ventana;
};

// The widest result of one type, among every pair of its units and the widest values, chosen
// through the real controls and measured on the label's pixels.
TEST_P(ResultadoEntero, SeVeEnteroDentroDelMarco) {
  const catalogo::Tipo& tipo = catalogo::Tipos[static_cast<std::size_t>(GetParam().Tipo)];
  ventana.show();
  auto& etiqueta = *ventana.findChild<TextoDeResultado*>("Label1");
  const QFontMetrics medidas(ventana.font());
  QString mayor;
  std::int32_t origen = 0;
  std::int32_t destino = 0;
  const char* valor = nullptr;
  for (std::int32_t a = tipo.PrimeraUnidad; a <= tipo.UltimaUnidad; ++a) {
    for (std::int32_t b = tipo.PrimeraUnidad; b <= tipo.UltimaUnidad; ++b) {
      for (const char* v : ValoresAnchos) {
        const QString texto = ResultadoEsperado(v, a, b);
        if (medidas.horizontalAdvance(texto) > medidas.horizontalAdvance(mayor)) {
          mayor = texto;
          origen = a;
          destino = b;
          valor = v;
        }
      }
    }
  }
  ventana.findChild<SelectorQt*>("cboTipos")->Seleccionar(tipo.Codigo);
  ventana.findChild<SelectorQt*>("cboVelmaras(0)")->Seleccionar(origen - tipo.PrimeraUnidad);
  ventana.findChild<SelectorQt*>("cboVelmaras(1)")->Seleccionar(destino - tipo.PrimeraUnidad);
  ventana.findChild<QLineEdit*>("Text1")->setText(valor);
  ASSERT_EQ(etiqueta.toPlainText(), mayor);
  SCOPED_TRACE(mayor.toStdString());
  ComprobarQueSeVeEntero(etiqueta);
}

std::vector<Fila> Filas() {
  const Fuente fuentes[] = {{"por_defecto", 0}, {"de_14_puntos", 14}};
  std::vector<Fila> filas;
  for (const Fuente& letra : fuentes) {
    for (const catalogo::Tipo& tipo : catalogo::Tipos) {
      std::string nombre;
      for (const char16_t c : tipo.Nombre) nombre += c < 0x80 ? static_cast<char>(c) : 'o';
      filas.push_back({nombre + "_" + letra.Nombre, tipo.Codigo, letra});
    }
  }
  return filas;
}

INSTANTIATE_TEST_SUITE_P(Etiqueta, ResultadoEntero, ::testing::ValuesIn(Filas()), NombreDeFila{});

// Where no two lines can hold a text, the label's font shrinks until they do, and grows back for
// the next text that fits.
TEST(Etiqueta, LetraMenorSoloCuandoNoCabe) {
  QWidget ventana;
  ventana.resize(400, 200);
  TextoDeResultado etiqueta(&ventana);
  etiqueta.setGeometry(24, 24, 233, 33);
  ventana.show();
  const QString largo = QString("-1.23456789012346E-100 Fanegadas -> ").repeated(2);
  etiqueta.Escribir(largo);
  EXPECT_LT(etiqueta.font().pointSizeF(), ventana.font().pointSizeF());
  EXPECT_GE(etiqueta.font().pointSizeF(), TextoDeResultado::Minimo);
  ComprobarQueSeVeEntero(etiqueta);
  etiqueta.Escribir("100 m -> 100 m");
  EXPECT_EQ(etiqueta.font(), ventana.font());
  ComprobarQueSeVeEntero(etiqueta);
}

// A later font of the window reaches the result, whose own font is the window's again once its
// text fits, after a text that made it shrink.
TEST(Etiqueta, SigueLaLetraDeLaVentana) {
  QWidget ventana;
  QFont propia = ventana.font();
  propia.setPointSizeF(9);
  ventana.setFont(propia);  // the window's own, as a window of the program has
  ventana.resize(400, 200);
  TextoDeResultado etiqueta(&ventana);
  etiqueta.setGeometry(24, 24, 233, 33);
  ventana.show();
  etiqueta.Escribir(QString("-1.23456789012346E-100 Fanegadas -> ").repeated(2));
  ASSERT_LT(etiqueta.font().pointSizeF(), ventana.font().pointSizeF());
  etiqueta.Escribir("1 m -> 1 m");
  for (const double puntos : {11.0, 8.0}) {
    QFont fuente = ventana.font();
    fuente.setPointSizeF(puntos);
    ventana.setFont(fuente);
    EXPECT_EQ(etiqueta.font().pointSizeF(), puntos);
  }
}

class Copiar : public ::testing::Test {
 protected:
  Copiar() {
    ventana.show();
    QApplication::clipboard()->setText("otra cosa");
  }

  // A right click on the result, left of its centre, as the window system delivers it.
  QMenu& MenuDelResultado() {
    QTest::mouseClick(ventana.windowHandle(), Qt::RightButton, {}, Clic());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) throw std::runtime_error("no menu");
    return *menu;
  }
  QPoint Clic() const { return etiqueta.geometry().center() - QPoint(etiqueta.width() / 4, 0); }
  static QAction& CopiarDe(QMenu& MenuAux) {
    auto* copiar = MenuAux.findChild<QAction*>("edit-copy");
    if (copiar == nullptr) throw std::runtime_error("no Copiar");
    return *copiar;
  }

  LocalidadFijada localidad{"C"};
  frmVelmaras ventana;
  TextoDeResultado& etiqueta = *ventana.findChild<TextoDeResultado*>("Label1");
  QWidget& vista = *etiqueta.viewport();
};

// Qt's menu, in Spanish, whose "Copiar" takes the whole line while nothing is selected.
TEST_F(Copiar, SinSeleccionCopiaLaLineaEntera) {
  QMenu& menu = MenuDelResultado();
  QAction& copiar = CopiarDe(menu);
  EXPECT_TRUE(copiar.text().startsWith("&Copiar")) << copiar.text().toStdString();
  EXPECT_TRUE(copiar.isEnabled());
  // Under the pointer, with no item chosen for the mouse.
  EXPECT_EQ(menu.pos(), ventana.mapToGlobal(Clic()));
  EXPECT_EQ(menu.activeAction(), nullptr);
  copiar.trigger();
  menu.close();
  EXPECT_EQ(QApplication::clipboard()->text(), "100 m -> 100 m");
}

// A drag over the text selects part of it, and only that part is copied.
TEST_F(Copiar, ConSeleccionCopiaLoSeleccionado) {
  const QRect dentro = vista.rect();
  const QPoint desde(dentro.left() + 2, dentro.center().y());
  QTest::mousePress(&vista, Qt::LeftButton, {}, desde);
  QTest::mouseMove(&vista, dentro.center());
  QTest::mouseRelease(&vista, Qt::LeftButton, {}, dentro.center());
  const QString elegido = etiqueta.textCursor().selectedText();
  ASSERT_FALSE(elegido.isEmpty());
  EXPECT_TRUE(QString("100 m -> 100 m").startsWith(elegido));
  EXPECT_LT(elegido.size(), 14);
  QMenu& menu = MenuDelResultado();
  CopiarDe(menu).trigger();
  menu.close();
  EXPECT_EQ(QApplication::clipboard()->text(), elegido);
}

// A click selects and takes no focus, Tab alone reaches the result, between the value and the
// button, and the window has no shortcut.
TEST_F(Copiar, ElRatonNoDaElFocoNiHayAtajos) {
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  QTest::mouseClick(&vista, Qt::LeftButton, {}, vista.rect().center());
  QTest::mouseDClick(&vista, Qt::LeftButton, {}, vista.rect().center());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "cboTipos");
  QStringList recorrido;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    recorrido << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(recorrido, (QStringList{"cboVelmaras(0)", "cboVelmaras(1)", "Text1", "Label1",
                                    "Command1", "cboTipos"}));
  EXPECT_TRUE(ventana.findChildren<QShortcut*>().isEmpty());
}

}  // namespace
