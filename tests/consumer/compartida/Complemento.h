// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The result line of 100 ºC in ºF, in UTF-8, and the kind of error of Conversion(5, 0, 86).
std::string LineaDelComplemento();
std::string ErrorDelComplemento();
