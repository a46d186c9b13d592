// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// The program started as main starts it: it names itself by its desktop entry, the one the package
// installs (on Wayland the compositor finds the program's icon and menu entry by that name), a
// screen reader names it by its own name, and it speaks Qt's own texts in Spanish from the end of
// its first paint, not before.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

#include "ui/arranque/Programa.h"

namespace {

TEST(Programa, SeNombraPorSuEntradaDeEscritorio) {
  char nombre[] = "velmaras-metricas";
  char* argumentos[] = {nombre, nullptr};
  QString entrada;
  QString nombreAccesible;
  const int salida = velmaras::ui::EjecutarPrograma(1, argumentos, [&](QWidget& VentanaAux) {
    entrada = QGuiApplication::desktopFileName();
    nombreAccesible = QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name);
    QTimer::singleShot(0, &VentanaAux, &QWidget::close);  // the program ends with its window
  });
  EXPECT_EQ(salida, 0);
  ASSERT_FALSE(entrada.isEmpty());
  EXPECT_TRUE(QFile::exists(QStringLiteral(VELMARAS_ENTRADAS "/") + entrada + ".desktop"))
      << entrada.toStdString();
  EXPECT_EQ(nombreAccesible, QString::fromUtf8("Velmaras métricas"));  // not its file name
}

TEST(Programa, TraduceLosTextosDeQtTrasLaPrimeraPintura) {
  char nombre[] = "velmaras-metricas";
  char* argumentos[] = {nombre, nullptr};
  auto deshacer = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
  QString alMostrar;
  QString alPintar;
  QString despues;
  struct Pintura : QObject {
    explicit Pintura(QString& TextoAux, std::function<QString()> LeerAux)
        : Texto(TextoAux), Leer(std::move(LeerAux)) {}
    bool eventFilter(QObject* ObjetoAux, QEvent* EventoAux) override {
      if (EventoAux->type() == QEvent::Paint) {
        Texto = Leer();
        ObjetoAux->removeEventFilter(this);
      }
      return false;
    }
    QString& Texto;
    std::function<QString()> Leer;
  } pintura(alPintar, deshacer);
  const int salida = velmaras::ui::EjecutarPrograma(1, argumentos, [&](QWidget& VentanaAux) {
    alMostrar = deshacer();
    VentanaAux.installEventFilter(&pintura);
    // Until Qt's text is Spanish, or for long enough that it will never be.
    auto* vigia = new QTimer(&VentanaAux);
    QObject::connect(
        vigia, &QTimer::timeout, &VentanaAux, [&, vigia, inicio = QTime::currentTime()] {
          despues = deshacer();
          if (despues != QLatin1String("&Undo") || inicio.msecsTo(QTime::currentTime()) > 20000) {
            vigia->stop();
            VentanaAux.close();
          }
        });
    vigia->start(5);
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(alMostrar, QLatin1String("&Undo"));
  EXPECT_EQ(alPintar, QLatin1String("&Undo"));
  EXPECT_EQ(despues, QString::fromUtf8("&Deshacer"));
}

}  // namespace
