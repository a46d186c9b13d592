// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/Programa.h"

#include <QApplication>
#include <optional>

#include "ui/arranque/LineaDeOrdenes.h"
#include "ui/arranque/TraduccionesDeQt.h"
#include "ui/arranque/VigiaDelArranque.h"
#include "ui/ventanas/frmVelmaras.h"

namespace velmaras::ui {

int EjecutarPrograma(int argc, char** argv, const std::function<void(QWidget&)>& AntesDeMostrar) {
  if (const std::optional<int> salida = AtenderLineaDeOrdenes(argc, argv)) return *salida;
  if (!VigilarArranque(argc, argv)) return 1;
  QApplication aplicacion(argc, argv);
  if (SinPantallaDondeAbrir()) return 1;
  QApplication::setApplicationName(QString::fromUtf8("Velmaras métricas"));  // for screen readers
  QGuiApplication::setDesktopFileName("io.github.velmaras.Metricas");  // its menu entry, on Wayland
  frmVelmaras ventana;
  // None of Qt's own texts is on screen before the first paint.
  ConcluirAlPintar(ventana, [&aplicacion] { CargarTraduccionesDeQt(aplicacion); });
  if (AntesDeMostrar) AntesDeMostrar(ventana);
  ventana.show();
  return QApplication::exec();
}

}  // namespace velmaras::ui
