// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

// The command line as GNU programs answer it, before any display is looked for: --help and
// --version on standard output, an unknown long option on standard error.  Qt's own options, with
// one dash or two, are left to Qt.
namespace velmaras::ui {

// The exit code when the command line ends the program here; nothing when the window is to open.
[[nodiscard]] std::optional<int> AtenderLineaDeOrdenes(int ArgcAux, char** ArgvAux);

// The value given to one of Qt's options that take one ("platform", "display"), the last one as
// Qt takes it; nothing when it is not given.
[[nodiscard]] std::optional<std::string_view> ValorDeOpcionDeQt(int ArgcAux, char** ArgvAux,
                                                                std::string_view NombreAux);

}  // namespace velmaras::ui
