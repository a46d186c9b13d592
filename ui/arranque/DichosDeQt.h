// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The only words of Qt's that the start-up watch reads: where Qt says which platform plugins it
// tried, and that a thread did not start, nothing else tells.  ArranqueTest provokes each of them.
namespace velmaras::ui::dichos {

struct DichoDeQt {
  std::string_view Categoria;
  std::string_view Comienzo;  // the message's first words, followed by the plugin's quoted name
};

inline constexpr DichoDeQt PlataformaAusente{"qt.qpa.plugin",
                                             "Could not find the Qt platform plugin \""};
inline constexpr DichoDeQt PlataformaHallada{"qt.qpa.plugin",
                                             "Could not load the Qt platform plugin \""};
inline constexpr DichoDeQt HiloSinCrear{"default", "QThread::start: Thread creation error"};

}  // namespace velmaras::ui::dichos
