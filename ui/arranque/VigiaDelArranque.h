// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// A start that fails before the main window's first paint ends the program with exit code 1 after
// one Spanish line on standard error, "velmaras-metricas no puede abrir su ventana: ...", that
// names the cause as far as the command line and the environment tell it; Qt's own text follows.
namespace velmaras::ui {

// From here to the first paint, a fatal message of Qt's ends the start.  Call it before the
// QApplication takes Qt's options out of the command line.  False, after the line, when the
// process's limits leave too few file descriptors or too little memory for a start.
[[nodiscard]] bool VigilarArranque(int ArgcAux, char** ArgvAux);
// Once the QApplication is built: true, after the line, when Qt started a platform without a
// screen, or whose screen is 0x0 (its only output switched off), where no window would show.
[[nodiscard]] bool SinPantallaDondeAbrir();
// Ends the watch at the window's first paint, or with the window if it closes first, and runs
// DespuesAux once that paint is done.
void ConcluirAlPintar(QWidget& VentanaAux, std::function<void()> DespuesAux);

}  // namespace velmaras::ui
