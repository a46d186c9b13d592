// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <functional>

#include "conversion/Selector.h"

// A drop-down list over QComboBox with the rules the fills and the windows rely on, where Qt's
// own differ:
// - the selection event comes for every user choice (mouse, keys, wheel, type-ahead) and for
//   every selection made from code, synchronously, even when the index does not change;
// - emptying and appending raise nothing and leave the selection alone (QComboBox selects the
//   first item by itself when one is added to an empty list);
// - an index outside the list raises IndiceFueraDeRango (QComboBox quietly makes it -1);
// - a screen reader hears the current item at every change: the popup view's current row follows
//   it, and the box's accessible description begins with the item's spoken name; the box's
//   accessible name is that item's spoken name, else its text;
// - the popup view reads as a popup menu, as a drop-down list's popup does in the desktop's
//   toolkits, so that a screen reader goes from the list to its item with nothing in between;
// - the popup view is made only when it is needed, at the first change while the list has the
//   focus, at the first opening, or when a screen reader asks for the items.
namespace velmaras::ui {

class SelectorQt : public QComboBox, public Selector {
 public:
  explicit SelectorQt(QWidget* PadreAux = nullptr);

  // The selection handler; it may fill this list or another before it returns.
  void AlSeleccionar(std::function<void()> ManejadorAux) { Manejador_ = std::move(ManejadorAux); }

  // From now on, setting an item's tag gives the item this description of the tag as its tooltip,
  // and that description with its text ("metro, m") as its spoken name; the shown text stays.
  void DescribirPorEtiqueta(std::function<QString(std::int32_t)> DescripcionAux) {
    Descripcion_ = std::move(DescripcionAux);
  }

  // From now on, setting an item's tag gives the item this spoken name, its accessible text; the
  // shown text stays as it is.
  void NombrarPorEtiqueta(std::function<QString(std::int32_t)> NombreAux) {
    Nombre_ = std::move(NombreAux);
  }

  // What the list is for.  The box's accessible description is the current item's spoken name,
  // else its text, then this.
  void FijarProposito(const QString& PropositoAux);

  void hidePopup() override;

  // The current item as a screen reader reads it: its spoken name ("metro, m"), else its text;
  // empty while nothing is selected.
  [[nodiscard]] QString TextoActual() const;

  // The popup view, nullptr until it is made; and the view made if need be, on the current item.
  [[nodiscard]] QAbstractItemView* VistaHecha() const;
  QAbstractItemView& VistaAlDia();

  void Vaciar() override;
  void Agregar(std::u16string_view TextoAux) override;
  void FijarEtiqueta(std::int32_t PosicionAux, std::int32_t EtiquetaAux) override;
  [[nodiscard]] std::int32_t IndiceSeleccionado() const override;
  [[nodiscard]] std::int32_t Etiqueta(std::int32_t PosicionAux) const override;
  void Seleccionar(std::int32_t IndiceAux) override;

 private:
  void ExigirPosicion(std::int32_t PosicionAux) const;
  void Avisar() const;
  void SeguirAlActual();
  void PonerFila(QAbstractItemView& VistaAux, bool EnSilencioAux);
  [[nodiscard]] QString Hablado(int PosicionAux) const;

  std::function<void()> Manejador_;
  std::function<QString(std::int32_t)> Descripcion_;
  std::function<QString(std::int32_t)> Nombre_;
  QString Proposito_;
};

}  // namespace velmaras::ui
