// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace velmaras::ui {

// Asks the window manager to leave a window out of the task bar.  Qt has no flag for it on X11
// (Qt::Tool does not do it, and a Qt::Tool main window no longer ends the program when closed),
// so on xcb this sets _NET_WM_STATE_SKIP_TASKBAR on the native window before it is mapped.
// Elsewhere it does nothing.
void OmitirBarraDeTareas(QWidget& VentanaAux);

}  // namespace velmaras::ui
