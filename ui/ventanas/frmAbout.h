// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <memory>

#include "ui/controles/Linea.h"
#include "ui/disposicion/VentanaFija.h"

namespace velmaras::ui {

// The program's icon, 32 by 32 pixels in 16 colours, and the same as the windows' icon; each is
// built once and released with the application.
[[nodiscard]] const QPixmap& IconoDelPrograma();
[[nodiscard]] const QIcon& IconoDeVentana();

// The credits window: name, version, credit text and notice beside the icon, and one button,
// "Aceptar", that Enter and Esc click too.  Shown modally with exec(); it holds no data, so it is
// built afresh for each showing.
class frmAbout : public VentanaFija {
 public:
  frmAbout();
  ~frmAbout() override;

 protected:
  void Colorear() override;

 private:
  void cmdOK_Click();

  QLabel picIcon;
  QPushButton cmdOK;
  std::array<std::unique_ptr<Linea>, 2> Line1;
  QLabel lblDescription;
  QLabel lblTitle;
  QLabel lblVersion;
  QLabel lblDisclaimer;
};

}  // namespace velmaras::ui
