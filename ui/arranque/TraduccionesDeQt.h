// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

class QCoreApplication;

namespace velmaras::ui {

// Qt's own texts (the value box's context menu, for one) in Spanish whatever the user's locale,
// like every other text of the program: Qt's Spanish catalogue from the system's translations
// folder (Debian's qt6-translations-l10n).  Without it they stay in English.
void CargarTraduccionesDeQt(QCoreApplication& AplicacionAux);

}  // namespace velmaras::ui
