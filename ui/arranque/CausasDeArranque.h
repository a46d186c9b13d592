// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The causes that stop the program's start, in Spanish, and the checks that tell them apart once
// Qt or a library below it has given up (VigiaDelArranque.cpp chooses among them).
namespace velmaras::ui {

// Whether the process, right now, cannot open one more file descriptor, or cannot reserve 64 MiB
// more of memory.  Both are safe in a signal handler.
[[nodiscard]] bool SinDescriptores() noexcept;
[[nodiscard]] bool SinMemoria() noexcept;

// "no le quedan descriptores de archivo libres (límite: 6; ulimit -n)", and the same for memory.
[[nodiscard]] QString FaltanDescriptores();
[[nodiscard]] QString FaltaMemoria();

// For a connection to the X server that failed: no DISPLAY, no server answering there, or the
// server's refusal in its own words (asked once more, since libxcb writes them to standard error).
[[nodiscard]] QString FallaDeX11();

// For a compositor that did not answer.
[[nodiscard]] QString FallaDeWayland();

// A platform plugin that Qt does not have, that it could not load, that did not start, or that
// started without any screen.
[[nodiscard]] QString PlataformaAusente(const QString& PlataformaAux);
[[nodiscard]] QString PlataformaSinCargar(const QString& PlataformaAux);
[[nodiscard]] QString PlataformaSinIniciar(const QString& PlataformaAux);
[[nodiscard]] QString PlataformaSinPantallas(const QString& PlataformaAux);

}  // namespace velmaras::ui
