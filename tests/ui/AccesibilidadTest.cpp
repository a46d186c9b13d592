// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// What a screen reader finds in the two windows: each control with its role, its name and its
// description, the lists and the value box tied to their captions, and the result line read as
// it is shown.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <vector>

#include "ui/frmAbout.h"
#include "ui/frmVelmaras.h"

namespace {

using velmaras::ui::frmAbout;
using velmaras::ui::frmVelmaras;

struct Control {
  const char* Objeto;
  QAccessible::Role Rol;
  QString Nombre;
  QString Descripcion;
  QString Rotulo;  // the caption that names it; empty for none
};

// The whole accessible tree under a window, by object name.
std::map<QString, QAccessibleInterface*> Arbol(QWidget& VentanaAux) {
  std::map<QString, QAccessibleInterface*> porObjeto;
  std::vector<QAccessibleInterface*> pendientes{QAccessible::queryAccessibleInterface(&VentanaAux)};
  while (!pendientes.empty()) {
    QAccessibleInterface* actual = pendientes.back();
    pendientes.pop_back();
    for (int i = 0; i < actual->childCount(); ++i) {
      QAccessibleInterface* hijo = actual->child(i);
      if (hijo == nullptr) continue;
      if (hijo->object() != nullptr && !hijo->object()->objectName().isEmpty()) {
        porObjeto[hijo->object()->objectName()] = hijo;
      }
      pendientes.push_back(hijo);
    }
  }
  return porObjeto;
}

std::vector<QAccessibleInterface*> Relacionados(QAccessibleInterface& ControlAux,
                                                QAccessible::Relation RelacionAux) {
  std::vector<QAccessibleInterface*> otros;
  for (const auto& [otro, relacion] : ControlAux.relations(RelacionAux)) otros.push_back(otro);
  return otros;
}

// Every row found in the accessibility tree as it reads; a captioned control is labelled by its
// caption alone, and the caption, in turn, labels that control.
void ComprobarArbol(QWidget& VentanaAux, const std::vector<Control>& ControlesAux) {
  const auto arbol = Arbol(VentanaAux);
  for (const Control& control : ControlesAux) {
    SCOPED_TRACE(control.Objeto);
    const auto hallado = arbol.find(control.Objeto);
    ASSERT_NE(hallado, arbol.end());
    QAccessibleInterface& interfaz = *hallado->second;
    EXPECT_EQ(interfaz.role(), control.Rol);
    EXPECT_EQ(interfaz.text(QAccessible::Name), control.Nombre);
    EXPECT_EQ(interfaz.text(QAccessible::Description), control.Descripcion);
    const auto rotulos = Relacionados(interfaz, QAccessible::Label);
    if (control.Rotulo.isEmpty()) {
      EXPECT_TRUE(rotulos.empty());
      continue;
    }
    ASSERT_EQ(rotulos.size(), 1u);
    EXPECT_EQ(rotulos[0]->role(), QAccessible::StaticText);
    EXPECT_EQ(rotulos[0]->text(QAccessible::Name), control.Rotulo);
    const auto nombrados = Relacionados(*rotulos[0], QAccessible::Labelled);
    ASSERT_EQ(nombrados.size(), 1u);
    EXPECT_EQ(nombrados[0]->object(), interfaz.object());
  }
}

// Whatever takes the focus, a screen reader can announce: it has a name, and a list or a box
// whose name is its contents has a caption besides.
void ComprobarFoco(QWidget& VentanaAux) {
  QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(&VentanaAux);
  for (int i = 0; i < ventana->childCount(); ++i) {
    QAccessibleInterface* hijo = ventana->child(i);
    if (!hijo->state().focusable) continue;
    SCOPED_TRACE(hijo->object()->objectName().toStdString());
    EXPECT_FALSE(hijo->text(QAccessible::Name).isEmpty());
    if (hijo->role() == QAccessible::ComboBox || hijo->role() == QAccessible::EditableText) {
      EXPECT_FALSE(hijo->relations(QAccessible::Label).isEmpty());
    }
  }
}

TEST(Accesibilidad, VentanaPrincipal) {
  frmVelmaras ventana;
  ventana.show();
  QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(&ventana);
  EXPECT_EQ(raiz->role(), QAccessible::Dialog);
  EXPECT_EQ(raiz->text(QAccessible::Name), "Velmaras metricas");
  // A list's name is its current item on Qt 6.4; its caption comes through the relation.
  ComprobarArbol(ventana,
                 {{"cboTipos", QAccessible::ComboBox, "Longitud",
                   "Tipo de las unidades entre las que se convierte", "Tipo de unidad:"},
                  {"cboVelmaras(0)", QAccessible::ComboBox, "m",
                   QString::fromUtf8("Unidad en la que está escrito el dato"), "Unidad dato:"},
                  {"cboVelmaras(1)", QAccessible::ComboBox, "m",
                   "Unidad a la que se convierte el dato", "Unidad a convertir:"},
                  {"Text1", QAccessible::EditableText, "Dato a convertir:",
                   "Valor que se convierte, escrito en la unidad dato", "Dato a convertir:"},
                  {"Label1", QAccessible::StaticText, "100 m -> 100 m",
                   QString::fromUtf8("Resultado de la conversión"), ""},
                  {"Label2(4)", QAccessible::StaticText, QString::fromUtf8("Conversión:"), "", ""},
                  {"Command1", QAccessible::Button, "Creditos",
                   QString::fromUtf8("Muestra los créditos del programa"), ""}});
  ComprobarFoco(ventana);
}

TEST(Accesibilidad, VentanaDeCreditos) {
  frmAbout ventana;
  ventana.show();
  QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(&ventana);
  EXPECT_EQ(raiz->role(), QAccessible::Dialog);
  EXPECT_EQ(raiz->text(QAccessible::Name), "Acerca de velmaras metricas");
  ComprobarArbol(ventana, {{"picIcon", QAccessible::Graphic, "Icono de Velmaras metricas", "", ""},
                           {"lblTitle", QAccessible::StaticText, "Velmaras metricas", "", ""},
                           {"lblVersion", QAccessible::StaticText,
                            QString::fromUtf8("Versión 2.0 (2003-2004)"), "", ""},
                           {"cmdOK", QAccessible::Button, "Aceptar",
                            QString::fromUtf8("Cierra la ventana de créditos"), ""}});
  ComprobarFoco(ventana);
}

// The result line's accessible name is its shown text after every edit of the value: no
// accessible name hides it.
TEST(Accesibilidad, ElResultadoSeLeeComoSeMuestra) {
  frmVelmaras ventana;
  ventana.show();
  auto* valor = ventana.findChild<QLineEdit*>("Text1");
  auto* resultado = ventana.findChild<QLabel*>("Label1");
  ASSERT_NE(valor, nullptr);
  ASSERT_NE(resultado, nullptr);
  QAccessibleInterface* lectura = QAccessible::queryAccessibleInterface(resultado);
  const struct {
    const char* Texto;
    bool EsNumero;
  } ediciones[] = {{"7", true}, {"abc", false}, {"2500", true}};
  for (const auto& edicion : ediciones) {
    SCOPED_TRACE(edicion.Texto);
    valor->setText(edicion.Texto);
    EXPECT_EQ(resultado->text().startsWith(QString(edicion.Texto) + " m -> "), edicion.EsNumero);
    EXPECT_EQ(lectura->text(QAccessible::Name), resultado->text());
  }
}

}  // namespace
