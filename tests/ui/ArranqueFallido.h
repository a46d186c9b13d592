// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

// What the real program leaves when its start fails: exit code 1, no signal, and on standard
// error, once, the Spanish line that names the cause, with Qt's own reason after it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

struct SalidaDelPrograma {
  QProcess::ExitStatus Estado = QProcess::NormalExit;
  int Codigo = 0;
  QString Salida;
  QString Error;
};

inline const QString& LineaEspanola() {
  static const QString prefijo = QString::fromUtf8("velmaras-metricas no puede abrir su ventana: ");
  return prefijo;
}

// RazonAux, when given, is a text of Qt's that must come after the Spanish line and not before
// it; Qt's warnings, and libraries that write to standard error themselves, may come before.
inline void ComprobarFallo(const SalidaDelPrograma& SalidaAux, const QString& CausaAux,
                           const QString& RazonAux) {
  SCOPED_TRACE(SalidaAux.Error.toStdString());
  EXPECT_EQ(SalidaAux.Estado, QProcess::NormalExit);
  EXPECT_EQ(SalidaAux.Codigo, 1);
  EXPECT_TRUE(SalidaAux.Salida.isEmpty());
  EXPECT_EQ(SalidaAux.Error.count(LineaEspanola()), 1);
  const QStringList lineas = SalidaAux.Error.split(u'\n');
  qsizetype espanola = 0;
  while (espanola < lineas.size() && !lineas[espanola].startsWith(LineaEspanola())) ++espanola;
  ASSERT_LT(espanola, lineas.size()) << "sin la línea en español";
  EXPECT_TRUE(lineas[espanola].endsWith(u'.'));
  EXPECT_TRUE(lineas[espanola].contains(CausaAux, Qt::CaseInsensitive))
      << "se esperaba: " << CausaAux.toStdString();
  if (!RazonAux.isEmpty()) {
    EXPECT_FALSE(lineas.mid(0, espanola).join(u'\n').contains(RazonAux));
    EXPECT_TRUE(lineas.mid(espanola + 1).join(u'\n').contains(RazonAux))
        << "se esperaba después: " << RazonAux.toStdString();
  }
  EXPECT_FALSE(SalidaAux.Error.contains(QStringLiteral("scripts/")));
}
