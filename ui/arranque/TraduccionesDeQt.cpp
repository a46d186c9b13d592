// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/TraduccionesDeQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmaras::ui {

void CargarTraduccionesDeQt(QCoreApplication& AplicacionAux) {
  auto* traductor = new QTranslator(&AplicacionAux);  // lives as long as the application
  if (traductor->load(QStringLiteral("qtbase_es"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(traductor);
  } else {
    delete traductor;
  }
}

}  // namespace velmaras::ui
