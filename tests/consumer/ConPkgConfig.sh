#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# ConPkgConfig.sh PKG_CONFIG COMPILER PKGCONFIG_FOLDER OUTPUT
# Builds consumidor.cpp without CMake, with only what `pkg-config --cflags --libs velmaras` gives
# for the installed library (and C++20), under the strictest warnings, and runs it.  The folders
# it gives are plain ones, with no "..".
set -euo pipefail
pkg_config=$1 compilador=$2 carpeta_pc=$3 salida=$4
fuentes=$(dirname "$0")

export PKG_CONFIG_PATH=$carpeta_pc
mkdir -p "$(dirname "$salida")"
opciones=$("$pkg_config" --cflags --libs velmaras)
echo "pkg-config: $opciones"
case " $opciones " in
  */../* | */./*) echo "FALLO: pkg-config da carpetas con rodeos: $opciones" >&2; exit 1 ;;
esac
# shellcheck disable=SC2086  # the options are words
"$compilador" -std=c++20 -Wall -Wextra -Wpedantic -Wconversion -Werror \
  "$fuentes/consumidor.cpp" $opciones -o "$salida"
LC_ALL=C "$salida"
