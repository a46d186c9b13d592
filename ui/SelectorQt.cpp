// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/SelectorQt.h"

#include <QSignalBlocker>
#include <QVariant>

#include "errors/ErrorVelmaras.h"
#include "ui/TextoQt.h"

namespace velmaras::ui {

// A non-editable combo box whose handler, Manejador_, runs for the user's choices and for
// Seleccionar, while filling, clearing and tagging the list stay silent behind signal blockers.
// Each item carries a number under Qt::UserRole, and a position outside the list throws
// ErrorVelmaras.
SelectorQt::SelectorQt(QWidget* PadreAux) : QComboBox(PadreAux) {
  setEditable(false);
  // QComboBox emits `activated` for the user's choices only, also when the item stays the same.
  connect(this, &QComboBox::activated, this, [this] { Avisar(); });
}

void SelectorQt::Vaciar() {
  const QSignalBlocker sinSenales(this);
  clear();
}

void SelectorQt::Agregar(std::u16string_view TextoAux) {
  const QSignalBlocker sinSenales(this);
  // QComboBox selects the first item added to an empty list by itself; putting the old index back
  // keeps -1, so nothing is selected yet.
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
    setItemData(PosicionAux, descripcion, Qt::AccessibleDescriptionRole);
  }
}

std::int32_t SelectorQt::IndiceSeleccionado() const { return currentIndex(); }

// An item that was never tagged gives 0, which is what toInt makes of an invalid QVariant.
std::int32_t SelectorQt::Etiqueta(std::int32_t PosicionAux) const {
  ExigirPosicion(PosicionAux);
  return itemData(PosicionAux, Qt::UserRole).toInt();
}

// -1 skips the range check and clears the selection.
void SelectorQt::Seleccionar(std::int32_t IndiceAux) {
  if (IndiceAux != -1) ExigirPosicion(IndiceAux);
  {
    const QSignalBlocker sinSenales(this);
    setCurrentIndex(IndiceAux);
  }
  // Outside the blocker's scope, so signals raised by the handler's own changes get through; it
  // runs even if the index stays the same.
  Avisar();
}

void SelectorQt::ExigirPosicion(std::int32_t PosicionAux) const {
  if (PosicionAux < 0 || PosicionAux >= count()) {
    throw ErrorVelmaras(TipoError::IndiceFueraDeRango, "Posición fuera de la lista");
  }
}

void SelectorQt::Avisar() const {
  if (Manejador_) Manejador_();
}

}  // namespace velmaras::ui
