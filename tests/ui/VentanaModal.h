// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

// A modal window that a test opens must be closed by the test itself: a window that no longer
// closes would otherwise hold its event loop, and the test, until ctest gives up.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

struct SalidaModal {
  bool Abierta = false;  // a new modal window opened, and the action ran inside it
  bool Forzada = false;  // something was still open after the delay, and was closed here
};

// Runs AbrirAux, which opens a modal window and waits for it (exec(), or a click that calls it),
// and DentroAux on that window once it is open.  Whatever is still open PlazoAux after DentroAux
// returns, or after AbrirAux starts if no window opens, is closed here.
inline SalidaModal ConVentanaModal(const std::function<void()>& AbrirAux,
                                   const std::function<void(QWidget&)>& DentroAux,
                                   std::chrono::milliseconds PlazoAux = std::chrono::seconds(2)) {
  SalidaModal salida;
  QWidget* const anterior = QApplication::activeModalWidget();
  QWidgetList visibles;
  for (QWidget* ventana : QApplication::topLevelWidgets()) {
    if (ventana->isVisible()) visibles << ventana;
  }
  // Hiding a dialog ends its exec(), even one whose close event is refused.
  QTimer plazo;
  plazo.setSingleShot(true);
  QObject::connect(&plazo, &QTimer::timeout, [&] {
    salida.Forzada = true;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
      if (ventana->isVisible() && !visibles.contains(ventana)) ventana->hide();
    }
  });
  // Polled at every turn of the event loop, so that the action runs inside exec() at once.
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    QWidget* const modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == anterior) return;
    espera.stop();
    plazo.stop();
    salida.Abierta = true;
    DentroAux(*modal);
    plazo.start(PlazoAux);
  });
  espera.start(0);
  plazo.start(PlazoAux);
  AbrirAux();
  return salida;
}
