// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/Anunciador.h"

#include <QAccessibleWidget>

namespace velmaras::ui {
namespace {

// Qt 6.4 has no announcement event; a notification that becomes visible is spoken by Orca.
QAccessibleInterface* ComoNotificacion(const QString&, QObject* ObjetoAux) {
  auto* anunciador = dynamic_cast<Anunciador*>(ObjetoAux);
  return anunciador == nullptr ? nullptr
                               : new QAccessibleWidget(anunciador, QAccessible::Notification);
}

}  // namespace

Anunciador::Anunciador(QWidget& PadreAux) : QWidget(&PadreAux) {
  // Installed after QApplication's own factory, so that it is asked first.
  [[maybe_unused]] static const bool instalada =
      (QAccessible::installFactory(ComoNotificacion), true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);  // within the window, and painting nothing
  Texto_.setTextFormat(Qt::PlainText);
  Texto_.setGeometry(0, 0, 0, 0);
  hide();
}

// Hidden and shown again, so that even a text said twice in a row is told as new.
void Anunciador::Decir(const QString& TextoAux) {
  hide();
  Texto_.setText(TextoAux);
  show();
}

}  // namespace velmaras::ui
