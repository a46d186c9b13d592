// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace velmaras::ui {

// The value box as assistive technology reads it: Qt's own line edit, but for the pieces of its
// text by word and sentence, which Qt 6.4 never finishes finding at the text's end or before a
// "-", and for its attributes, one run over the whole text.  For QAccessible::installFactory.
QAccessibleInterface* InterfazDeLaCaja(const QString& ClaseAux, QObject* ObjetoAux);

}  // namespace velmaras::ui
