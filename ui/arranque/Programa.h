// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

namespace velmaras::ui {

// The program's start and run: its command line answered, or the start watched until the window
// is painted, the main window built and shown, Qt's texts in Spanish once it is painted; returns
// the exit code when the window closes.
// AntesDeMostrar, when given, sees the main window just before it is first shown (the start-up
// probe of bench/ uses it).
int EjecutarPrograma(int argc, char** argv,
                     const std::function<void(QWidget&)>& AntesDeMostrar = {});

}  // namespace velmaras::ui
