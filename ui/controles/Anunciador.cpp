// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/Anunciador.h"

#include <QAccessibleWidget>

namespace velmaras::ui {
namespace {

constexpr const char* NombreDeLaNotificacion = "notificacion";

// Qt 6.4 has no announcement event; a notification that becomes visible is spoken by Orca.  An
// unnamed status bar is no context that Orca speaks before it.
QAccessibleInterface* ComoNotificacion(const QString&, QObject* ObjetoAux) {
  auto* widget = qobject_cast<QWidget*>(ObjetoAux);
  if (widget == nullptr) return nullptr;
  if (dynamic_cast<Anunciador*>(widget) != nullptr) {
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
  }
  if (dynamic_cast<Anunciador*>(widget->parentWidget()) != nullptr &&
      widget->objectName() == NombreDeLaNotificacion) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

Anunciador::Anunciador(QWidget& PadreAux) : QWidget(&PadreAux) {
  // Installed after QApplication's own factory, so that it is asked first.
  [[maybe_unused]] static const bool instalada =
      (QAccessible::installFactory(ComoNotificacion), true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);  // within the window, and painting nothing
  Notificacion_.setObjectName(NombreDeLaNotificacion);
  Notificacion_.setGeometry(0, 0, 1, 1);
  Notificacion_.hide();
  Texto_.setTextFormat(Qt::PlainText);
  Texto_.hide();
}

// Hidden and shown again, so that even a text said twice in a row is told as new.
void Anunciador::Decir(const QString& TextoAux) {
  Notificacion_.hide();
  Texto_.setText(TextoAux);
  Notificacion_.show();
}

}  // namespace velmaras::ui
