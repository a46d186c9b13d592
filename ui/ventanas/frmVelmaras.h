// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "conversion/clsVelmaras.h"
#include "ui/controles/Anunciador.h"
#include "ui/controles/CajaDeValor.h"
#include "ui/controles/SelectorQt.h"
#include "ui/controles/TextoDeResultado.h"
#include "ui/disposicion/VentanaFija.h"

// The main window.  How one event flows through it:
//   a choice in cboTipos -> cboTipos_Click -> fill of the source list -> its selection event ->
//   Recalcular (the target list still holds the old type: the label shows the left side only)
//   -> fill of the target list -> its selection event -> Recalcular (both sides).
//   An edit of Text1 or a choice in either unit list -> Recalcular, once.
// Recalcular reads the value box once, writes Valor, Unidad and UnidadConv into Conversor
// and shows TextoValor " -> " TextoValorConv in Label1.  The load event starts the same cascade
// by filling cboTipos.  No handler calls Recalcular itself but the unit lists' and Text1's.
// For screen readers alone, a pause in typing in Text1 tells the spoken result line, or why there
// is none, as a notification: AnunciarResultado reads what Recalcular left and changes nothing.
namespace velmaras::ui {

class frmVelmaras : public VentanaFija {
 public:
  frmVelmaras();
  ~frmVelmaras() override;

 protected:
  void Cargar() override;
  void showEvent(QShowEvent* EventoAux) override;
  bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override;

 private:
  void cboTipos_Click();
  void cboVelmaras_Click(int IndexAux);
  void Text1_Change();
  void Command1_Click();

  void Recalcular();
  void PrepararAnuncio();
  void AnunciarResultado();
  template <typename Manejador>
  void AlBordeDelEvento(Manejador ManejadorAux);

  TextoDeResultado Label1;
  SelectorQt cboTipos;
  std::array<SelectorQt, 2> cboVelmaras;
  CajaDeValor Text1;
  std::array<QLabel, 5> Label2;
  QPushButton Command1;

  clsVelmaras Conversor;

  Anunciador Anuncio_{*this};
  QTimer PausaAlEscribir_;
  QString Anunciado_;  // the last text told, never told twice in a row
};

}  // namespace velmaras::ui
