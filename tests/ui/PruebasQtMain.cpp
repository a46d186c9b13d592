// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// GUI tests run headless: offscreen unless the caller chose a platform, with Qt's own texts in
// Spanish as in the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/arranque/TraduccionesDeQt.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  velmaras::ui::CargarTraduccionesDeQt(aplicacion);  // as the program does
  return RUN_ALL_TESTS();
}
