// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "ErrorDe.h"
#include "conversion/clsVelmaras.h"
#include "ui/controles/SelectorQt.h"
#include "ui/controles/TextoQt.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::ErrorVelmaras;
using velmaras::TipoError;
using velmaras::ui::SelectorQt;

// A selector that counts its selection events and what was selected at each.
class SelectorContado : public ::testing::Test {
 protected:
  SelectorContado() {
    combo.AlSeleccionar([this] { vistos.push_back(combo.IndiceSeleccionado()); });
  }
  SelectorQt combo;
  std::vector<int> vistos;
};

TEST_F(SelectorContado, LlenadoDeTiposPorElAdaptador) {
  clsVelmaras::llenarComboBoxTipos(combo);
  ASSERT_EQ(combo.count(), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(combo.itemText(i), velmaras::ui::AQString(clsVelmaras::TextoTipoUnidad(i)));
    EXPECT_EQ(combo.Etiqueta(i), i);
  }
  EXPECT_EQ(vistos, std::vector<int>{0});
}

TEST_F(SelectorContado, LlenadoDeUnidadesPorElAdaptador) {
  const clsVelmaras conversor;
  conversor.llenarComboBoxVelmaras(combo, 10);
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(2), "K");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(combo.Etiqueta(i), 74 + i);

  conversor.llenarComboBoxVelmaras(combo, 15);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), "m");
  EXPECT_EQ(combo.Etiqueta(0), 0);

  EXPECT_EQ(ErrorDe([&] { conversor.llenarComboBoxVelmaras(combo, 21); }),
            TipoError::IndiceFueraDeRango);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.IndiceSeleccionado(), -1);
  EXPECT_EQ(vistos, (std::vector<int>{0, 0}));
}

// QComboBox selects the first item added to an empty list, and signals list edits: the
// adaptor does neither.
TEST_F(SelectorContado, VaciarYAgregarNoSeleccionanNiAvisan) {
  combo.Agregar(u"uno");
  combo.Agregar(u"dos");
  EXPECT_EQ(combo.IndiceSeleccionado(), -1);
  combo.Seleccionar(1);
  combo.Agregar(u"tres");
  EXPECT_EQ(combo.IndiceSeleccionado(), 1);
  combo.Vaciar();
  EXPECT_EQ(combo.IndiceSeleccionado(), -1);
  combo.Agregar(u"cuatro");
  EXPECT_EQ(combo.IndiceSeleccionado(), -1);
  EXPECT_EQ(vistos, std::vector<int>{1});
}

TEST_F(SelectorContado, SeleccionarAvisaSiempreYEnElActo) {
  combo.Agregar(u"uno");
  combo.Agregar(u"dos");
  combo.Seleccionar(0);
  combo.Seleccionar(0);
  combo.Seleccionar(-1);
  EXPECT_EQ(vistos, (std::vector<int>{0, 0, -1}));
}

TEST_F(SelectorContado, PosicionFueraDeLaListaEsUnError) {
  combo.Agregar(u"uno");
  combo.Seleccionar(0);
  EXPECT_EQ(ErrorDe([&] { combo.Seleccionar(1); }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(ErrorDe([&] { combo.Seleccionar(-2); }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(ErrorDe([&] { combo.FijarEtiqueta(1, 5); }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(ErrorDe([&] { (void)combo.Etiqueta(-1); }), TipoError::IndiceFueraDeRango);
  EXPECT_EQ(combo.IndiceSeleccionado(), 0);
  EXPECT_EQ(vistos, std::vector<int>{0});
}

// Every way a user can choose on the closed list raises the event once.
TEST_F(SelectorContado, EleccionesDelUsuario) {
  clsVelmaras().llenarComboBoxVelmaras(combo, 0);
  vistos.clear();
  combo.show();
  QTest::keyClick(&combo, Qt::Key_Down);
  QTest::keyClick(&combo, Qt::Key_End);
  QTest::keyClick(&combo, Qt::Key_Up);
  QTest::keyClick(&combo, Qt::Key_Home);
  QTest::keyClick(&combo, Qt::Key_PageDown);  // one item on the closed list
  QTest::keyClicks(&combo, "k");              // type-ahead finds "km"
  QWheelEvent rueda(QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&combo, &rueda);
  EXPECT_EQ(vistos, (std::vector<int>{1, 13, 12, 0, 1, 7, 8}));
}

TEST_F(SelectorContado, EleccionConElRatonEnLaListaAbierta) {
  clsVelmaras().llenarComboBoxVelmaras(combo, 0);
  vistos.clear();
  combo.show();
  combo.showPopup();
  QAbstractItemView* vista = combo.view();
  QWidget* lista = vista->window();  // the open list is a window of its own
  const QPoint fila =
      vista->viewport()->mapTo(lista, vista->visualRect(vista->model()->index(3, 0)).center());
  const QPoint punto(lista->width() / 2, fila.y());
  // The open list ignores a release that comes sooner than a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseMove(lista->windowHandle(), punto);  // the item under the mouse becomes current
  QTest::mouseClick(lista->windowHandle(), Qt::LeftButton, {}, punto);
  EXPECT_EQ(vistos, std::vector<int>{3});
  EXPECT_EQ(combo.Etiqueta(combo.IndiceSeleccionado()), 3);
}

// The handler runs inside the selection and may refill its own list and another one.
TEST(SelectorQt, ManejadorQueRellenaListas) {
  const clsVelmaras conversor;
  SelectorQt tipos;
  SelectorQt unidades;
  int profundidad = 0;
  int maxima = 0;
  tipos.AlSeleccionar([&] {
    ++profundidad;
    maxima = std::max(maxima, profundidad);
    conversor.llenarComboBoxVelmaras(unidades, tipos.IndiceSeleccionado());
    if (tipos.IndiceSeleccionado() == 0 && profundidad == 1)
      clsVelmaras::llenarComboBoxTipos(tipos);
    --profundidad;
  });
  bool rellenada = false;
  unidades.AlSeleccionar([&] {
    if (!std::exchange(rellenada, true)) conversor.llenarComboBoxVelmaras(unidades, 12);
  });
  clsVelmaras::llenarComboBoxTipos(tipos);
  tipos.Seleccionar(8);
  EXPECT_EQ(maxima, 2);  // the refill from inside the handler ran nested
  ASSERT_EQ(unidades.count(), 2);
  EXPECT_EQ(unidades.itemText(0), "W");
  EXPECT_EQ(unidades.IndiceSeleccionado(), 0);
  EXPECT_EQ(tipos.count(), 13);
}

TEST(CuadroDeTexto, CadaCambioAvisa) {
  QLineEdit texto;
  int cambios = 0;
  QObject::connect(&texto, &QLineEdit::textChanged, [&] { ++cambios; });
  texto.setText("100");
  QTest::keyClicks(&texto, "5");
  texto.selectAll();
  texto.copy();
  texto.clear();
  texto.paste();
  texto.undo();
  EXPECT_EQ(cambios, 5);
  EXPECT_EQ(texto.text(), "");
}

}  // namespace
