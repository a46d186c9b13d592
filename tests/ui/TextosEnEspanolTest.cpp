// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Texts that the program does not write itself, in Spanish: Qt's own, in the value box's
// context menu, and each unit's full name behind its symbol in the unit lists.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "catalogue/Catalogo.h"
#include "ui/controles/SelectorQt.h"
#include "ui/controles/TextoQt.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::AQString;
using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;

// The menu that a right click in the value box opens, as its item texts without access keys
// and shortcuts.
TEST(TextosDeQt, MenuDelValorEnEspanol) {
  frmVelmaras ventana;
  ventana.show();
  auto* valor = ventana.findChild<QLineEdit*>("Text1");
  ASSERT_NE(valor, nullptr);
  const std::unique_ptr<QMenu> menu(valor->createStandardContextMenu());
  QStringList textos;
  for (const QAction* accion : menu->actions()) {
    if (accion->isSeparator()) continue;
    textos << accion->text().section('\t', 0, 0).remove('&');
  }
  EXPECT_EQ(textos, (QStringList{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar",
                                 "Seleccionar todo"}));
}

// In every type, each item of both unit lists shows its symbol and carries its unit's full name
// as tooltip, and the name with the symbol as its accessible name, which a screen reader speaks
// and shows on braille, in the open list and in the closed one.
TEST(NombresCompletos, EnCadaElementoDeAmbasListas) {
  for (const auto& tipo : velmaras::catalogo::Tipos) {
    // A window for each type: the accessible items of a list are made once, at the first query.
    frmVelmaras ventana;
    ventana.show();
    ventana.findChild<SelectorQt*>("cboTipos")->Seleccionar(tipo.Codigo);
    for (const char* nombre : {"cboVelmaras(0)", "cboVelmaras(1)"}) {
      auto& lista = *ventana.findChild<SelectorQt*>(nombre);
      ASSERT_EQ(lista.count(), tipo.UltimaUnidad - tipo.PrimeraUnidad + 1);
      QAccessibleInterface* vista = QAccessible::queryAccessibleInterface(lista.view());
      ASSERT_NE(vista, nullptr);
      for (int i = 0; i < lista.count(); ++i) {
        const std::int32_t unidad = tipo.PrimeraUnidad + i;
        SCOPED_TRACE(std::string(nombre) + " " + std::to_string(unidad));
        const QString completo = AQString(velmaras::catalogo::NombreCompletoDe(unidad));
        EXPECT_EQ(lista.itemText(i), AQString(velmaras::catalogo::SimboloDe(unidad)));
        EXPECT_EQ(lista.Etiqueta(i), unidad);
        EXPECT_EQ(lista.itemData(i, Qt::ToolTipRole).toString(), completo);
        QAccessibleInterface* elemento = vista->child(i);
        ASSERT_NE(elemento, nullptr);
        EXPECT_EQ(elemento->text(QAccessible::Name), completo + ", " + lista.itemText(i));
        EXPECT_EQ(elemento->text(QAccessible::Description), "");
      }
    }
  }
}

}  // namespace
