// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

namespace velmaras::ui {

// Called before the QApplication is built.  Should Qt reach no display (no DISPLAY, an X server
// or a Wayland compositor that does not answer, a platform plugin that is missing) or reach one
// without any screen, the program ends while the QApplication is built, with one Spanish line on
// standard error that names what is missing and exit code 1, in place of Qt's English messages
// and abort.  Once a screen is there, whatever Qt wrote meanwhile goes to standard error as usual.
void ExigirPantalla();

}  // namespace velmaras::ui
