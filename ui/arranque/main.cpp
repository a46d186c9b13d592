// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/arranque/Programa.h"

int main(int argc, char** argv) { return velmaras::ui::EjecutarPrograma(argc, argv); }
