#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# PaginaDeManual.sh PAGE VERSION
# Formats an installed manual page as lintian does, with every groff warning on: any message fails.
# Its header must name this version.
set -euo pipefail
pagina=$1 version=$2

[ -f "$pagina" ] || { echo "FALLO: no se instaló $pagina" >&2; exit 1; }
mensajes=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
if [ -n "$mensajes" ]; then
  printf 'FALLO: man --warnings:\n%s\n' "$mensajes" >&2
  exit 1
fi
zgrep -q "^\.TH .* \"Velmaras metricas $version\"" "$pagina" ||
  { echo "FALLO: la cabecera de $pagina no es la de la versión $version" >&2; exit 1; }
echo "página de manual correcta: $pagina"
