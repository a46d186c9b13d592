// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// What a screen reader finds in the two windows: each control with its role, its name and its
// description, the lists, the value box and the result tied to their captions, the result line
// read as it is shown, each list's current item heard at every change, and the spoken names with
// their accents.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LocalidadFijada.h"
#include "NombreDeFila.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/controles/SelectorQt.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::frmAbout;
using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;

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
  const LocalidadFijada localidad("C");  // the value box's description names the decimal point
  frmVelmaras ventana;
  ventana.show();
  (void)ventana.grab();  // the value box's description follows its first paint
  QCoreApplication::processEvents();
  QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(&ventana);
  EXPECT_EQ(raiz->role(), QAccessible::Dialog);
  EXPECT_EQ(raiz->text(QAccessible::Name), QString::fromUtf8("Velmaras métricas"));
  // A list's name is its current item's spoken name; its caption comes through the relation, and
  // its description begins with that name.
  ComprobarArbol(
      ventana,
      {{"cboTipos", QAccessible::ComboBox, "Longitud",
        "Longitud. Tipo de las unidades entre las que se convierte", "Tipo de unidad:"},
       {"cboVelmaras(0)", QAccessible::ComboBox, "metro, m",
        QString::fromUtf8("metro, m. Unidad en la que está escrito el dato"), "Unidad dato:"},
       {"cboVelmaras(1)", QAccessible::ComboBox, "metro, m",
        "metro, m. Unidad a la que se convierte el dato", "Unidad a convertir:"},
       {"Text1", QAccessible::EditableText, "Dato a convertir:",
        "Valor que se convierte, escrito en la unidad dato; use el punto decimal",
        "Dato a convertir:"},
       {"Label1", QAccessible::StaticText, "100 metros -> 100 metros",
        QString::fromUtf8("Resultado de la conversión"),
        QString::fromUtf8("Conversión:")},
       {"Label2(4)", QAccessible::StaticText, QString::fromUtf8("Conversión:"), "", ""},
       {"Command1", QAccessible::Button, QString::fromUtf8("Créditos"),
        QString::fromUtf8("Muestra los créditos del programa"), ""}});
  ComprobarFoco(ventana);
  // A list has no key of its own for where-am-I to read out.
  for (const char* lista : {"cboTipos", "cboVelmaras(0)", "cboVelmaras(1)"}) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ventana.findChild<SelectorQt*>(lista))
                  ->text(QAccessible::Accelerator),
              "")
        << lista;
  }
}

TEST(Accesibilidad, VentanaDeCreditos) {
  frmAbout ventana;
  ventana.show();
  QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(&ventana);
  EXPECT_EQ(raiz->role(), QAccessible::Dialog);
  EXPECT_EQ(raiz->text(QAccessible::Name), QString::fromUtf8("Acerca de velmaras métricas"));
  ComprobarArbol(ventana, {{"picIcon", QAccessible::Graphic, "", "", ""},
                           {"Line1(0)", QAccessible::Separator, "", "", ""},
                           {"Line1(1)", QAccessible::Separator, "", "", ""},
                           {"lblTitle", QAccessible::StaticText,
                            QString::fromUtf8("Velmaras métricas"), "", ""},
                           {"lblVersion", QAccessible::StaticText,
                            QString::fromUtf8("Versión 2.0 (2003-2004)"), "", ""},
                           {"cmdOK", QAccessible::Button, "Aceptar",
                            QString::fromUtf8("Cierra la ventana de créditos"), ""}});
  ComprobarFoco(ventana);
  // The etched separator is two lines drawn as one, and heard as one.
  const auto arbol = Arbol(ventana);
  EXPECT_FALSE(arbol.at("Line1(1)")->state().invisible);
  EXPECT_TRUE(arbol.at("Line1(0)")->state().invisible);
}

// The result line is read as it is shown, its units by their names, after every edit of the
// value; an empty line is read as such, never as its caption.
TEST(Accesibilidad, ElResultadoSeLeeComoSeMuestra) {
  frmVelmaras ventana;
  ventana.show();
  auto* valor = ventana.findChild<QLineEdit*>("Text1");
  auto* resultado = ventana.findChild<QTextEdit*>("Label1");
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
    EXPECT_EQ(resultado->toPlainText().startsWith(QString(edicion.Texto) + " m -> "),
              edicion.EsNumero);
    EXPECT_EQ(lectura->text(QAccessible::Name),
              edicion.EsNumero ? resultado->toPlainText().replace(" m", " metros")
                               : QString("sin resultado"));
  }
}

// A shown main window with the keyboard focus in it.
class VentanaActiva : public ::testing::Test {
 protected:
  VentanaActiva() {
    ventana.show();
    ventana.activateWindow();
    if (!QTest::qWaitForWindowActive(&ventana)) throw std::runtime_error("ventana inactiva");
  }

  SelectorQt& Lista(const char* NombreAux) { return *ventana.findChild<SelectorQt*>(NombreAux); }

  frmVelmaras ventana;
};

struct Cambio {
  const char* Nombre;
  const char* Lista;
  std::function<void(SelectorQt&)> Accion;
  int Actual;
  const char* Descripcion;
};

class ListaQueHabla : public VentanaActiva, public ::testing::WithParamInterface<Cambio> {};

// Whatever moves the focused list's current item, its description begins with the item's full
// name, and the popup view's current row, selected, is that item: Qt reports it as the focused
// item.
TEST_P(ListaQueHabla, DiceSuElementoActual) {
  const Cambio& caso = GetParam();
  SelectorQt& lista = Lista(caso.Lista);
  lista.setFocus();
  ASSERT_TRUE(lista.hasFocus());
  caso.Accion(lista);
  QCoreApplication::processEvents();
  EXPECT_FALSE(lista.view()->isVisible());
  EXPECT_EQ(lista.currentIndex(), caso.Actual);
  QAccessibleInterface& lectura = *QAccessible::queryAccessibleInterface(&lista);
  EXPECT_EQ(lectura.text(QAccessible::Description), QString::fromUtf8(caso.Descripcion));
  // Braille shows the list's text beside its caption: the item, as the description begins.
  QAccessibleTextInterface* texto = lectura.textInterface();
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->text(0, texto->characterCount()) + ". ",
            QString::fromUtf8(caso.Descripcion).section(". ", 0, 0) + ". ");
  EXPECT_EQ(lista.view()->currentIndex().row(), caso.Actual);
  EXPECT_TRUE(lista.view()->selectionModel()->isSelected(lista.view()->currentIndex()));
}

void Teclas(SelectorQt& ListaAux, std::initializer_list<Qt::Key> TeclasAux) {
  for (const Qt::Key tecla : TeclasAux) QTest::keyClick(&ListaAux, tecla);
}

// The open list, browsed one item down and left by a key.
void AbiertaYCerradaCon(SelectorQt& ListaAux, Qt::Key TeclaAux) {
  ListaAux.showPopup();
  QTest::keyClick(ListaAux.view(), Qt::Key_Down);
  QTest::keyClick(ListaAux.view(), TeclaAux);
}

INSTANTIATE_TEST_SUITE_P(
    Accesibilidad, ListaQueHabla,
    ::testing::Values(
        Cambio{"desde_el_codigo", "cboVelmaras(0)", [](SelectorQt& l) { l.Seleccionar(7); }, 7,
               "kilómetro, km. Unidad en la que está escrito el dato"},
        Cambio{"flecha_abajo", "cboVelmaras(0)", [](SelectorQt& l) { Teclas(l, {Qt::Key_Down}); },
               1, "centímetro, cm. Unidad en la que está escrito el dato"},
        Cambio{"fin", "cboVelmaras(0)", [](SelectorQt& l) { Teclas(l, {Qt::Key_End}); }, 13,
               "fermi (femtómetro), fermi. Unidad en la que está escrito el dato"},
        Cambio{"inicio", "cboVelmaras(0)",
               [](SelectorQt& l) {
                 Teclas(l, {Qt::Key_End, Qt::Key_Home});
               },
               0, "metro, m. Unidad en la que está escrito el dato"},
        Cambio{"pagina_abajo", "cboVelmaras(0)",
               [](SelectorQt& l) { Teclas(l, {Qt::Key_PageDown}); }, 1,
               "centímetro, cm. Unidad en la que está escrito el dato"},
        Cambio{"por_la_inicial", "cboVelmaras(0)", [](SelectorQt& l) { QTest::keyClicks(&l, "k"); },
               7, "kilómetro, km. Unidad en la que está escrito el dato"},
        Cambio{"por_el_nombre", "cboVelmaras(0)", [](SelectorQt& l) { QTest::keyClicks(&l, "p"); },
               4, "pie, ft. Unidad en la que está escrito el dato"},
        Cambio{"por_el_nombre_mas_largo", "cboVelmaras(0)",
               [](SelectorQt& l) { QTest::keyClicks(&l, "pu"); }, 5,
               "pulgada, in. Unidad en la que está escrito el dato"},
        Cambio{"por_el_nombre_en_la_lista_abierta", "cboVelmaras(1)",
               [](SelectorQt& l) {
                 l.showPopup();
                 QTest::keyClicks(l.view(), "mili");
                 QTest::keyClick(l.view(), Qt::Key_Return);
               },
               2, "milímetro, mm. Unidad a la que se convierte el dato"},
        Cambio{"lista_abierta_e_intro", "cboVelmaras(0)",
               [](SelectorQt& l) { AbiertaYCerradaCon(l, Qt::Key_Return); }, 1,
               "centímetro, cm. Unidad en la que está escrito el dato"},
        Cambio{"lista_abierta_y_esc", "cboVelmaras(0)",
               [](SelectorQt& l) { AbiertaYCerradaCon(l, Qt::Key_Escape); }, 0,
               "metro, m. Unidad en la que está escrito el dato"},
        Cambio{"destino_flecha_arriba", "cboVelmaras(1)",
               [](SelectorQt& l) {
                 Teclas(l, {Qt::Key_End, Qt::Key_Up});
               },
               12, "ángstrom, A. Unidad a la que se convierte el dato"},
        Cambio{"tipo_flecha_abajo", "cboTipos", [](SelectorQt& l) { Teclas(l, {Qt::Key_Down}); }, 1,
               "Área. Tipo de las unidades entre las que se convierte"},
        Cambio{"tipo_desde_el_codigo", "cboTipos", [](SelectorQt& l) { l.Seleccionar(11); }, 11,
               "Ángulo. Tipo de las unidades entre las que se convierte"}),
    NombreDeFila{});

// A new type refills both unit lists: only the focused type list moves its view's current row to
// an item aloud (the selection model's signal, from which the view reports its focused item to a
// screen reader), so that a screen reader reads the type and not a unit list's first unit.  The
// unit lists' rows follow their current items all the same, in silence.
TEST_F(VentanaActiva, SoloHablaLaListaEnfocada) {
  SelectorQt& tipos = Lista("cboTipos");
  ASSERT_TRUE(tipos.hasFocus());
  std::map<std::string, std::unique_ptr<QSignalSpy>> espias;
  for (const char* nombre : {"cboTipos", "cboVelmaras(0)", "cboVelmaras(1)"}) {
    espias[nombre] = std::make_unique<QSignalSpy>(Lista(nombre).view()->selectionModel(),
                                                  &QItemSelectionModel::currentChanged);
  }
  QTest::keyClick(&tipos, Qt::Key_Down);
  ASSERT_EQ(espias["cboTipos"]->count(), 1);
  EXPECT_EQ(espias["cboTipos"]->front().front().toModelIndex().row(), 1);
  for (const char* nombre : {"cboVelmaras(0)", "cboVelmaras(1)"}) {
    SCOPED_TRACE(nombre);
    // Emptying the list leaves it without a row, which names no item.
    for (const QList<QVariant>& aviso : *espias[nombre]) {
      EXPECT_FALSE(aviso.front().toModelIndex().isValid());
    }
    EXPECT_EQ(Lista(nombre).itemText(0), "m^2");
    EXPECT_EQ(Lista(nombre).view()->currentIndex().row(), 0);
  }
}

// A list's popup view, if it has been made.
QAbstractItemView* VistaDe(SelectorQt& ListaAux) {
  return ListaAux.findChild<QAbstractItemView*>();
}

// The view's current row, selected, is the list's current item.
void ComprobarFila(SelectorQt& ListaAux) {
  QAbstractItemView* vista = VistaDe(ListaAux);
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(vista->currentIndex().row(), ListaAux.currentIndex());
  EXPECT_TRUE(vista->selectionModel()->isSelected(vista->currentIndex()));
}

// No list makes its popup view at start, nor when another's handler refills it; a list makes it
// at its first change with the focus, at its first opening or when a screen reader asks for its
// items, each with its row on the current item, which it follows from then on.
TEST_F(VentanaActiva, CadaVistaSeHaceCuandoHaceFalta) {
  SelectorQt& tipos = Lista("cboTipos");
  SelectorQt& origen = Lista("cboVelmaras(0)");
  SelectorQt& destino = Lista("cboVelmaras(1)");
  ASSERT_TRUE(tipos.hasFocus());
  QCoreApplication::processEvents();
  for (SelectorQt* lista : {&tipos, &origen, &destino}) EXPECT_EQ(VistaDe(*lista), nullptr);

  // Asked for, the focused list's view takes its row in silence: the item is not new.
  QSignalSpy resaltados(&tipos, &QComboBox::highlighted);
  ASSERT_NE(QAccessible::queryAccessibleInterface(&tipos)->child(0), nullptr);
  ComprobarFila(tipos);
  EXPECT_EQ(resaltados.count(), 0);
  QTest::keyClick(&tipos, Qt::Key_Down);
  ComprobarFila(tipos);
  EXPECT_EQ(resaltados.count(), 1);
  EXPECT_EQ(VistaDe(origen), nullptr);
  EXPECT_EQ(VistaDe(destino), nullptr);

  QAccessibleInterface* lectura = QAccessible::queryAccessibleInterface(&origen);
  EXPECT_EQ(lectura->text(QAccessible::Name), "metro cuadrado, m^2");
  EXPECT_TRUE(lectura->state().expandable);
  EXPECT_FALSE(lectura->state().expanded);
  EXPECT_EQ(lectura->childCount(), 1);  // a screen reader asks for the child it is told of
  EXPECT_EQ(VistaDe(origen), nullptr);  // its name, its state and its count need no view
  origen.Seleccionar(3);
  ASSERT_NE(lectura->child(0), nullptr);
  EXPECT_EQ(lectura->child(0)->object(), VistaDe(origen));
  EXPECT_EQ(lectura->indexOfChild(lectura->child(0)), 0);
  ComprobarFila(origen);
  origen.Seleccionar(5);
  ComprobarFila(origen);

  destino.Seleccionar(2);
  destino.showPopup();
  ComprobarFila(destino);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&destino)->state().expanded);
  destino.hidePopup();
}

// A list's popup reads as a popup menu, its items' parent and its list's child, so that a screen
// reader goes from the list to an item with no list presented in between; Qt's own table still
// answers for it, and each item is read by its spoken name.
TEST_F(VentanaActiva, ElDesplegableSeLeeComoMenu) {
  SelectorQt& origen = Lista("cboVelmaras(0)");
  origen.setFocus();
  QTest::keyClick(&origen, Qt::Key_Down);
  QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(&origen);
  QAccessibleInterface* desplegable = lista->child(0);
  ASSERT_NE(desplegable, nullptr);
  EXPECT_EQ(desplegable, QAccessible::queryAccessibleInterface(origen.view()));
  EXPECT_EQ(desplegable->role(), QAccessible::PopupMenu);
  EXPECT_EQ(desplegable->parent(), lista);
  ASSERT_NE(desplegable->tableInterface(), nullptr);
  EXPECT_EQ(desplegable->tableInterface()->rowCount(), origen.count());
  EXPECT_EQ(desplegable->tableInterface()->selectedCellCount(), 1);
  QAccessibleInterface* elemento = desplegable->child(1);
  ASSERT_NE(elemento, nullptr);
  EXPECT_EQ(elemento->role(), QAccessible::ListItem);
  EXPECT_EQ(elemento->parent(), desplegable);
  EXPECT_EQ(desplegable->indexOfChild(elemento), 1);
  EXPECT_EQ(elemento->text(QAccessible::Name), QString::fromUtf8("centímetro, cm"));
  EXPECT_TRUE(elemento->state().focused);
}

// The focus starts in cboTipos, and the result stands between the value and the button.
TEST_F(VentanaActiva, ElResultadoEstaAUnTab) {
  ASSERT_EQ(QApplication::focusWidget(), &Lista("cboTipos"));
  QStringList cadena;
  QWidget* control = QApplication::focusWidget();
  do {
    cadena << control->objectName();
    do control = control->nextInFocusChain();
    while ((control->focusPolicy() & Qt::TabFocus) == 0 || !control->isVisibleTo(&ventana));
  } while (control != QApplication::focusWidget());
  EXPECT_EQ(cadena, (QStringList{"cboTipos", "cboVelmaras(0)", "cboVelmaras(1)", "Text1", "Label1",
                                 "Command1"}));
}

// The focus ring shows on cboTipos from the start, as it does once a round of Tab brings the focus
// back there, and as it does not on a list that has lost the focus.
TEST_F(VentanaActiva, ElFocoSeVeDesdeElInicio) {
  SelectorQt& tipos = Lista("cboTipos");
  ASSERT_TRUE(tipos.hasFocus());
  const QImage alInicio = tipos.grab().toImage();
  ventana.findChild<QPushButton*>("Command1")->setFocus(Qt::OtherFocusReason);
  const QImage sinFoco = tipos.grab().toImage();
  for (int i = 0; i < 6 && !tipos.hasFocus(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_TRUE(tipos.hasFocus());
  EXPECT_NE(alInicio, sinFoco);
  EXPECT_EQ(alInicio, tipos.grab().toImage());
}

struct Hablado {
  const char* Objeto;  // empty for the window itself
  std::function<QString(QWidget&)> Mostrado;
  const char* Mostrar;
  const char* Decir;
};

// Each shown text as given, and what a screen reader says for it.
void ComprobarHablados(QWidget& VentanaAux, const std::vector<Hablado>& HabladosAux) {
  for (const Hablado& hablado : HabladosAux) {
    SCOPED_TRACE(hablado.Objeto);
    QWidget* control =
        *hablado.Objeto == '\0' ? &VentanaAux : VentanaAux.findChild<QWidget*>(hablado.Objeto);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(hablado.Mostrado(*control), QString::fromUtf8(hablado.Mostrar));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
              QString::fromUtf8(hablado.Decir));
  }
}

QString Titulo(QWidget& VentanaAux) { return VentanaAux.windowTitle(); }
QString TextoDeEtiqueta(QWidget& ControlAux) { return static_cast<QLabel&>(ControlAux).text(); }

// The spoken names carry the accents that the shown texts lack.
TEST(Accesibilidad, NombresConAcentos) {
  frmVelmaras ventana;
  ventana.show();
  ComprobarHablados(ventana,
                    {{"", Titulo, "Velmaras metricas", "Velmaras métricas"},
                     {"Command1", [](QWidget& c) { return static_cast<QPushButton&>(c).text(); },
                      "Creditos", "Créditos"}});
  auto& tipos = *ventana.findChild<SelectorQt*>("cboTipos");
  QAccessibleInterface* vista = QAccessible::queryAccessibleInterface(tipos.view());
  ASSERT_EQ(tipos.count(), 13);
  QStringList mostrados;
  QStringList dichos;
  QStringList nombresDeLaLista;  // what braille and a flat review show for the closed list
  for (int i = 0; i < tipos.count(); ++i) {
    mostrados << tipos.itemText(i);
    dichos << vista->child(i)->text(QAccessible::Name);
    tipos.Seleccionar(i);
    nombresDeLaLista << QAccessible::queryAccessibleInterface(&tipos)->text(QAccessible::Name);
  }
  EXPECT_EQ(mostrados, (QStringList{"Longitud", "Area", "Volumen", "Tiempo", "Velocidad", "Masa",
                                    "Fuerza", "Energia", "Potencia", QString::fromUtf8("Presión"),
                                    "Temperatura", "Angulo", "Moneda"}));
  EXPECT_EQ(dichos, QString::fromUtf8("Longitud,Área,Volumen,Tiempo,Velocidad,Masa,Fuerza,Energía,"
                                      "Potencia,Presión,Temperatura,Ángulo,Moneda")
                        .split(','));
  EXPECT_EQ(nombresDeLaLista, dichos);

  frmAbout acerca;
  acerca.show();
  ComprobarHablados(acerca,
                    {{"", Titulo, "Acerca de velmaras metricas", "Acerca de velmaras métricas"},
                     {"lblTitle", TextoDeEtiqueta, "Velmaras metricas", "Velmaras métricas"}});
  const QString credito = acerca.findChild<QLabel*>("lblDescription")->text();
  EXPECT_TRUE(credito.startsWith("Velmaras metricas convierte"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(acerca.findChild<QLabel*>("lblDescription"))
                ->text(QAccessible::Name),
            QString(credito).replace("metricas", QString::fromUtf8("métricas")));
}

// An active window heard as assistive technology hears it: Qt announces only while a bridge to it
// is up: on X, with an accessibility bus (ConBusDeAccesibilidad.sh).
class EnElPuente : public ::testing::Test {
 protected:
  // The window shown and active, with the focus on FocoAux; where there is no bridge, the case
  // is skipped.
  void Abrir(QWidget& FocoAux) {
    if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "sin puente";
    for (int i = 0; i < 100 && !QAccessible::isActive(); ++i) QTest::qWait(20);
    if (!QAccessible::isActive()) GTEST_SKIP() << "sin bus de accesibilidad";
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    FocoAux.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(FocoAux.hasFocus());
  }
  void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

  LocalidadFijada localidad{"C"};
  frmVelmaras ventana;
};

// The result as assistive technology meets it: heard with its units' full names, read by braille
// as it is shown, and empty as it is heard; its return from the menu announced.
namespace resultado {

using velmaras::ui::TextoDeResultado;

struct Lectura {
  const char* Nombre;
  int Tipo;
  int Origen;
  int Destino;
  const char* Valor;
  const char* Mostrado;
  const char* Dicho;
  const char* Braille;  // the text braille builds its line from

  friend void PrintTo(const Lectura& LecturaAux, std::ostream* SalidaAux) {
    *SalidaAux << LecturaAux.Nombre;
  }
};

class ResultadoLeido : public ::testing::TestWithParam<Lectura> {
 protected:
  ResultadoLeido() { ventana.show(); }

  LocalidadFijada localidad{"C"};
  frmVelmaras ventana;
  TextoDeResultado& etiqueta = *ventana.findChild<TextoDeResultado*>("Label1");
};

TEST_P(ResultadoLeido, OidoConNombresLeidoComoSeMuestra) {
  const Lectura& caso = GetParam();
  ventana.findChild<SelectorQt*>("cboTipos")->Seleccionar(caso.Tipo);
  ventana.findChild<SelectorQt*>("cboVelmaras(0)")->Seleccionar(caso.Origen);
  ventana.findChild<SelectorQt*>("cboVelmaras(1)")->Seleccionar(caso.Destino);
  ventana.findChild<QLineEdit*>("Text1")->setText(caso.Valor);
  ASSERT_EQ(etiqueta.toPlainText(), QString::fromUtf8(caso.Mostrado));
  QAccessibleInterface& lectura = *QAccessible::queryAccessibleInterface(&etiqueta);
  EXPECT_EQ(lectura.text(QAccessible::Name), QString::fromUtf8(caso.Dicho));
  QAccessibleTextInterface* texto = lectura.textInterface();
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->text(0, texto->characterCount()), QString::fromUtf8(caso.Braille));
}

INSTANTIATE_TEST_SUITE_P(
    Resultado, ResultadoLeido,
    ::testing::Values(Lectura{"temperatura", 10, 0, 1, "100", "100 \u00baC -> 212 \u00baF",
                              "100 grados Celsius -> 212 grados Fahrenheit",
                              "100 \u00baC -> 212 \u00baF"},
                      Lectura{"area", 1, 0, 1, "1", "1 m^2 -> 10000 cm^2",
                              "1 metro cuadrado -> 10000 centímetros cuadrados",
                              "1 m^2 -> 10000 cm^2"},
                      Lectura{"fuera_de_rango", 0, 7, 13, "1e308", "1E+308 km -> fuera de rango",
                              "1E+308 kilómetros -> fuera de rango",
                              "1E+308 km -> fuera de rango"},
                      Lectura{"sin_numero", 0, 0, 0, "abc", "", "sin resultado", "sin resultado"}),
    NombreDeFila{});

// The open menu of the value box or of the result, a window of its own, is found under the
// control it names as its parent, where a screen reader looks for it before it reads the menu
// around its item; closed, it is gone from there.
TEST(Resultado, ElMenuAbiertoEsHijoDeSuControl) {
  frmVelmaras ventana;
  ventana.show();
  for (const char* nombre : {"Label1", "Text1"}) {
    SCOPED_TRACE(nombre);
    auto& control = *ventana.findChild<QWidget*>(nombre);
    QAccessibleInterface& lectura = *QAccessible::queryAccessibleInterface(&control);
    const int hijos = lectura.childCount();
    QContextMenuEvent pedido(QContextMenuEvent::Keyboard, control.rect().center(),
                             control.mapToGlobal(control.rect().center()));
    QApplication::sendEvent(&control, &pedido);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface& delMenu = *QAccessible::queryAccessibleInterface(menu);
    ASSERT_EQ(delMenu.parent(), &lectura);
    EXPECT_EQ(lectura.indexOfChild(&delMenu), hijos);
    EXPECT_EQ(lectura.childCount(), hijos + 1);
    EXPECT_EQ(lectura.child(hijos), &delMenu);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(lectura.childCount(), hijos);
  }
}

std::vector<QString>* Anunciados = nullptr;
TextoDeResultado* Anunciante = nullptr;

// What the result announces, as "cursor N", "seleccion I-F" or "foco".
void Anotar(QAccessibleEvent* EventoAux) {
  if (EventoAux->object() != Anunciante) return;
  if (EventoAux->type() == QAccessible::TextCaretMoved) {
    const auto* cursor = static_cast<QAccessibleTextCursorEvent*>(EventoAux);
    Anunciados->push_back(QString("cursor %1").arg(cursor->cursorPosition()));
  } else if (EventoAux->type() == QAccessible::TextSelectionChanged) {
    const auto* seleccion = static_cast<QAccessibleTextSelectionEvent*>(EventoAux);
    Anunciados->push_back(
        QString("seleccion %1-%2").arg(seleccion->selectionStart()).arg(seleccion->selectionEnd()));
  } else if (EventoAux->type() == QAccessible::Focus) {
    Anunciados->push_back("foco");
  }
}

// Its focused result.
class Anuncios : public EnElPuente {
 protected:
  void SetUp() override {
    Abrir(etiqueta);
    if (IsSkipped() || HasFatalFailure()) return;
    Anunciados = &anunciados_;
    Anunciante = &etiqueta;
    QAccessible::installUpdateHandler(&Anotar);
  }
  void TearDown() override {
    EnElPuente::TearDown();
    Anunciados = nullptr;
  }

  std::vector<QString> Tomar() { return std::exchange(anunciados_, {}); }

  TextoDeResultado& etiqueta = *ventana.findChild<TextoDeResultado*>("Label1");

 private:
  std::vector<QString> anunciados_;
};

// Closing the menu, by Escape or by its item, gives the focus back to the result aloud; its
// "Copiar", with nothing selected, selects the whole line it copies, and that is heard first.
TEST_F(Anuncios, TrasElMenuElFocoVuelveAlResultado) {
  for (const bool elegir : {false, true}) {
    SCOPED_TRACE(elegir ? "Copiar" : "Escape");
    QTest::keyClick(&etiqueta, Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QCoreApplication::processEvents();
    Tomar();
    QTest::keyClick(menu, elegir ? Qt::Key_Return : Qt::Key_Escape);
    QCoreApplication::processEvents();
    const std::vector<QString> esperados =
        elegir ? std::vector<QString>{"seleccion 0-14", "foco"} : std::vector<QString>{"foco"};
    EXPECT_EQ(Tomar(), esperados);
    EXPECT_TRUE(etiqueta.hasFocus());
  }
}

// Opened by the mouse while the focus is in the value box, the menu leaves it there in silence.
TEST_F(Anuncios, TrasElMenuDelRatonElFocoSigueDondeEstaba) {
  auto& valor = *ventana.findChild<QLineEdit*>("Text1");
  valor.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(valor.hasFocus());
  QTest::mouseClick(ventana.windowHandle(), Qt::RightButton, {}, etiqueta.geometry().center());
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QCoreApplication::processEvents();
  Tomar();
  QTest::keyClick(menu, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(Tomar(), std::vector<QString>{});
  EXPECT_TRUE(valor.hasFocus());
}

}  // namespace resultado

// What the window tells as a notification, a screen reader speaking it wherever the focus is.
namespace dato {

std::vector<QString>* Notificados = nullptr;

void AnotarNotificacion(QAccessibleEvent* EventoAux) {
  QAccessibleInterface* interfaz = EventoAux->accessibleInterface();
  if (EventoAux->type() == QAccessible::ObjectShow && interfaz != nullptr &&
      interfaz->role() == QAccessible::Notification) {
    // What a screen reader reads of it: its name, then its labels, within a status bar the hidden
    // ones too, which a reading of the window passes by.
    EXPECT_EQ(interfaz->parent()->role(), QAccessible::StatusBar);
    QString leido = interfaz->text(QAccessible::Name);
    for (int i = 0; i < interfaz->childCount(); ++i) {
      QAccessibleInterface* hijo = interfaz->child(i);
      if (hijo->role() != QAccessible::StaticText) continue;
      EXPECT_TRUE(hijo->state().invisible);
      leido += hijo->text(QAccessible::Name);
    }
    Notificados->push_back(leido);
  }
}

// The focused value box of an active window, heard through Qt's bridge, as Anuncios.
class AnunciosDelDato : public EnElPuente {
 protected:
  void SetUp() override {
    Abrir(valor);
    if (IsSkipped() || HasFatalFailure()) return;
    valor.selectAll();
    Notificados = &notificados_;
    QAccessible::installUpdateHandler(&AnotarNotificacion);
  }
  void TearDown() override {
    EnElPuente::TearDown();
    Notificados = nullptr;
  }

  // What was told during a pause of a second, well past the half second the window waits.
  std::vector<QString> TrasUnaPausa() {
    QTest::qWait(1000);
    return std::exchange(notificados_, {});
  }

  QLineEdit& valor = *ventana.findChild<QLineEdit*>("Text1");
  QTextEdit& resultado = *ventana.findChild<QTextEdit*>("Label1");
  std::vector<QString> notificados_;
};

// While the user types nothing is told; after a pause, the result line as heard, once; for a text
// that is no number, why, while the line stays empty.
TEST_F(AnunciosDelDato, ElResultadoTrasUnaPausa) {
  // Each key starts the pause again.
  QTest::keyClicks(&valor, "1");
  QTest::qWait(300);
  QTest::keyClicks(&valor, "2");
  QTest::qWait(300);
  EXPECT_EQ(notificados_, std::vector<QString>{});
  const QImage esquina = ventana.grab(QRect(0, 0, 8, 8)).toImage();  // where the notification is
  EXPECT_EQ(TrasUnaPausa(), std::vector<QString>{"12 metros -> 12 metros"});
  EXPECT_EQ(ventana.grab(QRect(0, 0, 8, 8)).toImage(), esquina) << "la notificación se ve";
  EXPECT_EQ(TrasUnaPausa(), std::vector<QString>{});

  QTest::keyClick(&valor, Qt::Key_Backspace);
  EXPECT_EQ(TrasUnaPausa(), std::vector<QString>{"1 metro -> 1 metro"});
  QTest::keyClicks(&valor, "a");
  EXPECT_EQ(TrasUnaPausa(),
            std::vector<QString>{QString::fromUtf8("No es un número; use el punto decimal")});
  EXPECT_EQ(resultado.toPlainText(), "");

  // The same line again, after edits in between without a pause, is not told twice.
  QTest::keyClick(&valor, Qt::Key_Backspace);
  QTest::keyClicks(&valor, "b");
  EXPECT_EQ(TrasUnaPausa(), std::vector<QString>{});
}

// Nothing is told of a value set from code, nor once the focus has left the box.
TEST_F(AnunciosDelDato, SoloLoQueElUsuarioEscribeEnLaCaja) {
  valor.setText("7");
  EXPECT_EQ(TrasUnaPausa(), std::vector<QString>{});
  QTest::keyClicks(&valor, "5");
  ventana.findChild<QPushButton*>("Command1")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(TrasUnaPausa(), std::vector<QString>{});
}

}  // namespace dato

}  // namespace
