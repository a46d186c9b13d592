// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// The program's start, watched from before the QApplication is built (ExigirPantalla) until its
// main window's first paint (ConcluirAlPintar).  Should the start fail meanwhile (no display, a
// server that refuses, a platform plugin that is missing or does not load, no screen, too few file
// descriptors or too little memory, a fatal message of Qt or of GLib), the program ends with exit
// code 1 and, on standard error, one Spanish line that names the cause followed by what Qt said.
// Otherwise Qt's messages reach standard error as usual, only once the window is painted.
namespace velmaras::ui {

void ExigirPantalla();
void ConcluirAlPintar(QWidget& VentanaAux);

}  // namespace velmaras::ui
