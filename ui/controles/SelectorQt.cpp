// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/SelectorQt.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVariant>
#include <algorithm>

#include "errors/ErrorVelmaras.h"
#include "ui/controles/DeQt.h"
#include "ui/controles/TextoQt.h"

namespace velmaras::ui {
namespace {

// Qt's own interface for a list, but named by its current item's spoken name (Qt names it by the
// shown text on Linux), and with a view made only when its items are asked for.  Its text is the
// current item's full name and symbol: a screen reader puts a list's text on the braille line
// beside its caption, and Qt 6.4 gives a closed list none.
class SelectorAccesible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SelectorAccesible(SelectorQt& SelectorAux)
      : QAccessibleWidget(&SelectorAux, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType TipoAux) override {
    return TipoAux == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                 : QAccessibleWidget::interface_cast(TipoAux);
  }

  QString text(int InicioAux, int FinAux) const override {
    return Selector().TextoActual().mid(InicioAux, FinAux - InicioAux);
  }
  int characterCount() const override { return static_cast<int>(Selector().TextoActual().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* InicioAux, int* FinAux) const override { *InicioAux = *FinAux = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int OffsetAux, int* InicioAux, int* FinAux) const override {
    *InicioAux = 0;
    *FinAux = std::max(OffsetAux, characterCount());
    return {};
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int IndiceAux) const override {
    return IndiceAux == 0 ? QAccessible::queryAccessibleInterface(&Selector().VistaAlDia())
                          : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* HijoAux) const override {
    const QAbstractItemView* vista = Selector().VistaHecha();
    return vista != nullptr && HijoAux->object() == vista ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text TextoAux) const override {
    QString texto;
    switch (TextoAux) {
      case QAccessible::Name:
        texto = Selector().TextoActual();
        break;
      case QAccessible::Value:
        texto = Selector().currentText();
        break;
      default:
        break;
    }
    return texto.isEmpty() ? QAccessibleWidget::text(TextoAux) : texto;
  }

  QAccessible::State state() const override {
    QAccessible::State estado = QAccessibleWidget::state();
    estado.expandable = true;
    estado.expanded = Abierta();
    return estado;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& AccionAux) override {
    if (!actionNames().contains(AccionAux)) return;
    if (Abierta()) {
      Selector().hidePopup();
    } else {
      Selector().showPopup();
    }
  }

 private:
  SelectorQt& Selector() const { return *static_cast<SelectorQt*>(widget()); }
  bool Abierta() const {
    const QAbstractItemView* vista = Selector().VistaHecha();
    return vista != nullptr && vista->isVisible();
  }
};

// The items' model, where type-ahead finds an item by its shown text or by its spoken name: the
// unit lists show symbols, and people look for a unit by its name.
class ModeloConNombres : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;

  QModelIndexList match(const QModelIndex& InicioAux, int RolAux, const QVariant& ValorAux,
                        int CuantosAux, Qt::MatchFlags OpcionesAux) const override {
    if (RolAux != Qt::DisplayRole || (OpcionesAux & Qt::MatchTypeMask) != Qt::MatchStartsWith) {
      return QStandardItemModel::match(InicioAux, RolAux, ValorAux, CuantosAux, OpcionesAux);
    }
    const Qt::CaseSensitivity mayusculas =
        OpcionesAux.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString buscado = ValorAux.toString();
    const int filas = rowCount(InicioAux.parent());
    const int vistas = OpcionesAux.testFlag(Qt::MatchWrap) ? filas : filas - InicioAux.row();
    QModelIndexList halladas;
    for (int i = 0; i < vistas && halladas.size() != CuantosAux; ++i) {
      const QModelIndex fila =
          index((InicioAux.row() + i) % filas, InicioAux.column(), InicioAux.parent());
      for (const int rol : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole)}) {
        if (fila.data(rol).toString().startsWith(buscado, mayusculas)) {
          halladas << fila;
          break;
        }
      }
    }
    return halladas;
  }
};

// Qt's own interface for a list's popup view, but read as a popup menu, Qt's nearest role to the
// menu that the desktop's toolkits make a drop-down list's popup: a screen reader then goes from
// the list to its item without presenting the popup on the way, where a list would be read out
// with its count before the first item.
class DesplegableAccesible : public DeQt {
 public:
  using DeQt::DeQt;

  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::PopupMenu; }
};

bool EsDesplegable(const QObject& ObjetoAux) {
  const QObject* marco = ObjetoAux.parent();
  return qobject_cast<const QAbstractItemView*>(&ObjetoAux) != nullptr && marco != nullptr &&
         dynamic_cast<const SelectorQt*>(marco->parent()) != nullptr;
}

QAccessibleInterface* ComoSelector(const QString&, QObject* ObjetoAux) {
  thread_local bool preguntando = false;
  if (preguntando || ObjetoAux == nullptr) return nullptr;
  if (auto* selector = dynamic_cast<SelectorQt*>(ObjetoAux))
    return new SelectorAccesible(*selector);
  if (!EsDesplegable(*ObjetoAux)) return nullptr;
  return EnvolverLaDeQt(ObjetoAux, preguntando, [](QAccessibleInterface& DeQtAux) -> DeQt* {
    return new DesplegableAccesible(DeQtAux);
  });
}

}  // namespace

SelectorQt::SelectorQt(QWidget* PadreAux) : QComboBox(PadreAux) {
  // Installed after QApplication's own factory, so that it is asked first.
  [[maybe_unused]] static const bool instalada = (QAccessible::installFactory(ComoSelector), true);
  setEditable(false);
  setModel(new ModeloConNombres(this));
  // QComboBox emits `activated` for the user's choices only, also when the item stays the same.
  connect(this, &QComboBox::activated, this, [this] { Avisar(); });
  // The user's changes in the closed list (arrows, Home, End, Page keys, wheel, type-ahead);
  // those made from code come with the signals blocked and follow by hand.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { SeguirAlActual(); });
}

void SelectorQt::Vaciar() {
  {
    const QSignalBlocker sinSenales(this);
    clear();
  }
  SeguirAlActual();
}

void SelectorQt::Agregar(std::u16string_view TextoAux) {
  const QSignalBlocker sinSenales(this);
  const int anterior = currentIndex();
  addItem(AQString(TextoAux));
  if (currentIndex() != anterior) setCurrentIndex(anterior);
}

void SelectorQt::FijarEtiqueta(std::int32_t PosicionAux, std::int32_t EtiquetaAux) {
  ExigirPosicion(PosicionAux);
  const QSignalBlocker sinSenales(this);
  setItemData(PosicionAux, EtiquetaAux, Qt::UserRole);
  if (Descripcion_) {
    const QString descripcion = Descripcion_(EtiquetaAux);
    setItemData(PosicionAux, descripcion, Qt::ToolTipRole);
    setItemData(PosicionAux, descripcion + ", " + itemText(PosicionAux), Qt::AccessibleTextRole);
  }
  if (Nombre_) setItemData(PosicionAux, Nombre_(EtiquetaAux), Qt::AccessibleTextRole);
  if (PosicionAux == currentIndex()) SeguirAlActual();
}

std::int32_t SelectorQt::IndiceSeleccionado() const { return currentIndex(); }

std::int32_t SelectorQt::Etiqueta(std::int32_t PosicionAux) const {
  ExigirPosicion(PosicionAux);
  return itemData(PosicionAux, Qt::UserRole).toInt();
}

void SelectorQt::Seleccionar(std::int32_t IndiceAux) {
  if (IndiceAux != -1) ExigirPosicion(IndiceAux);
  {
    const QSignalBlocker sinSenales(this);
    setCurrentIndex(IndiceAux);
  }
  SeguirAlActual();
  Avisar();
}

void SelectorQt::FijarProposito(const QString& PropositoAux) {
  Proposito_ = PropositoAux;
  SeguirAlActual();
}

// Browsing the open list moves the view's current row, and Esc leaves it there.  It is put back
// once the key is handled: Return closes the list before the list reads that row as the choice.
void SelectorQt::hidePopup() {
  QComboBox::hidePopup();
  QMetaObject::invokeMethod(
      this, [this] { SeguirAlActual(); }, Qt::QueuedConnection);
}

void SelectorQt::ExigirPosicion(std::int32_t PosicionAux) const {
  if (PosicionAux < 0 || PosicionAux >= count()) {
    throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Posición fuera de la lista");
  }
}

void SelectorQt::Avisar() const {
  if (Manejador_) Manejador_();
}

QAbstractItemView* SelectorQt::VistaHecha() const { return findChild<QAbstractItemView*>(); }

QAbstractItemView& SelectorQt::VistaAlDia() {
  const bool nueva = VistaHecha() == nullptr;
  QAbstractItemView& vista = *view();
  if (nueva) PonerFila(vista, true);  // in silence: the current item is not new
  return vista;
}

// Made here for the focused list alone: the others' views wait until they are needed.
void SelectorQt::SeguirAlActual() {
  if (QAbstractItemView* vista = hasFocus() ? view() : VistaHecha()) PonerFila(*vista, !hasFocus());
  const int actual = currentIndex();
  const QString hablado = actual == -1 ? QString() : Hablado(actual);
  const QString descripcion = hablado.isEmpty() || Proposito_.isEmpty()
                                  ? hablado + Proposito_
                                  : hablado + ". " + Proposito_;
  if (descripcion != accessibleDescription()) setAccessibleDescription(descripcion);
}

// On Qt 6.4 a closed list tells a screen reader of a new item only through a name change that
// Orca drops as redundant.  With the view's current row on that item, Qt reports it as the
// focused item.  A list without the focus, refilled by another's handler, moves its row in
// silence: Orca would read that list's item in place of the focused one.  The description is read
// whenever the box takes the focus.
void SelectorQt::PonerFila(QAbstractItemView& VistaAux, bool EnSilencioAux) {
  const QModelIndex fila = model()->index(currentIndex(), modelColumn(), rootModelIndex());
  QItemSelectionModel& seleccion = *VistaAux.selectionModel();
  if (seleccion.currentIndex() != fila || (fila.isValid() && !seleccion.isSelected(fila))) {
    const QSignalBlocker sinAvisos(EnSilencioAux ? &seleccion : nullptr);
    VistaAux.setCurrentIndex(fila);
  }
}

QString SelectorQt::TextoActual() const {
  return currentIndex() == -1 ? QString() : Hablado(currentIndex());
}

QString SelectorQt::Hablado(int PosicionAux) const {
  const QString nombre = itemData(PosicionAux, Qt::AccessibleTextRole).toString();
  return nombre.isEmpty() ? itemText(PosicionAux) : nombre;
}

}  // namespace velmaras::ui
