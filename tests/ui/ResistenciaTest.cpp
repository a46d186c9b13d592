// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// A long random session on the real window: whatever is typed, pasted or chosen, the result line
// always reads what the test's own model of the engine says it must, and the program stays up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <cstdint>

#include "LocalidadFijada.h"
#include "ResultadoEsperado.h"
#include "SesionAleatoria.h"
#include "ui/controles/SelectorQt.h"
#include "ui/ventanas/frmVelmaras.h"

namespace {

using velmaras::ui::frmVelmaras;
using velmaras::ui::SelectorQt;

// The label must read what the test's model gives for the controls' state, both unit lists keep a
// selection, and the credits closed each time they were told to.
::testing::AssertionResult Coherente(SesionAleatoria& SesionAux) {
  frmVelmaras& ventana = SesionAux.Ventana();
  const SelectorQt& origen = *ventana.findChild<SelectorQt*>("cboVelmaras(0)");
  const SelectorQt& destino = *ventana.findChild<SelectorQt*>("cboVelmaras(1)");
  if (SesionAux.CreditosSinCerrar() > 0) {
    return ::testing::AssertionFailure() << "la ventana de créditos no se cerró";
  }
  if (origen.IndiceSeleccionado() < 0 || destino.IndiceSeleccionado() < 0) {
    return ::testing::AssertionFailure() << "una lista de unidades quedó sin selección";
  }
  const QString texto = ventana.findChild<QLineEdit*>("Text1")->text();
  const QString esperado = ResultadoEsperado(texto, origen.Etiqueta(origen.IndiceSeleccionado()),
                                             destino.Etiqueta(destino.IndiceSeleccionado()));
  const QString mostrado = ventana.findChild<QTextEdit*>("Label1")->toPlainText();
  if (mostrado == esperado) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "texto \"" << texto.toStdString() << "\": se ve \"" << mostrado.toStdString()
         << "\", se esperaba \"" << esperado.toStdString() << "\"";
}

class Resistencia : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Resistencia, CienMilAccionesSinResultadoErroneo) {
  const LocalidadFijada localidad("C");  // the model's locale, set before the window reads it
  SesionAleatoria sesion(GetParam());
  ASSERT_TRUE(Coherente(sesion)) << "al empezar";
  for (int accion = 1; accion <= 100000; ++accion) {
    sesion.UnaAccion();
    ASSERT_TRUE(Coherente(sesion)) << "tras la acción " << accion;
  }
}

INSTANTIATE_TEST_SUITE_P(Semillas, Resistencia, ::testing::Values(1u, 20261222u));

}  // namespace
