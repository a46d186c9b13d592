// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace velmaras::ui {

// The result label as assistive technology reads it, a text with its caret and selection; for
// QAccessible::installFactory.
QAccessibleInterface* InterfazDelResultado(const QString& ClaseAux, QObject* ObjetoAux);

}  // namespace velmaras::ui
