// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

namespace velmaras::ui {

// The value box and the result as assistive technology reads them: Qt's own interfaces, but for
// their pieces of text by word and sentence, which Qt 6.4's line edit never finishes finding at
// the text's end or before a "-" and its text edit finds before and after an offset out of
// order, and their attributes, one run over the whole text; for their open menus, each its
// control's child; and for the result's role, a label's, and its text, empty, its name.
// Installs their factory, once, after QApplication's own, so that it is asked first; each control
// calls it before anything makes Qt build its interface.
void InstalarInterfazDeTexto();

}  // namespace velmaras::ui
