// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// The program's start, watched from before the QApplication is built (VigilarArranque) until the
// main window's first paint (ConcluirAlPintar) or the end of the run (ConcluirArranque).  Should
// the start fail meanwhile (no display, a server that refuses, a platform plugin that is missing
// or does not load, no usable screen, too few file descriptors or too little memory, a fatal
// message of Qt or of GLib, a crash or an interruption), the program ends, with exit code 1 unless
// a signal ends it, after one Spanish line on standard error that names the cause, followed by
// what Qt said meanwhile.  Otherwise Qt's messages reach standard error once the start is over.
namespace velmaras::ui {

void VigilarArranque();
// Ends the watch at the window's first paint, then runs DespuesAux once that paint is done.
void ConcluirAlPintar(QWidget& VentanaAux, std::function<void()> DespuesAux);
// Ends the watch if it still runs: a window closed before its first paint did open.
void ConcluirArranque();

}  // namespace velmaras::ui
