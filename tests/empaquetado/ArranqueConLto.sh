#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# ArranqueConLto.sh PROGRAM
# The program as an LTO build makes it (-flto=auto -ffat-lto-objects, what Debian's and Ubuntu's
# optimize=+lto gives) must reach Qt's data where Qt itself does, with no copy relocation against
# it, and must start: offscreen, it is still running after a few seconds.
set -euo pipefail
programa=$1

copias=$(readelf -rW "$programa" | grep 'R_X86_64_COPY' | grep '@Qt_' || true)
if [ -n "$copias" ]; then
  echo "FALLO: copias de datos de Qt en el programa, que Qt no ve:" >&2
  echo "$copias" >&2
  exit 1
fi

carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
chmod 700 "$carpeta"
estado=0
XDG_RUNTIME_DIR=$carpeta QT_QPA_PLATFORM=offscreen timeout 3 "$programa" || estado=$?
# timeout ends a program that is still running with 124; a crash at start gives 139 (SIGSEGV).
if [ "$estado" -ne 124 ]; then
  echo "FALLO: el programa terminó con $estado antes de 3 s" >&2
  exit 1
fi
echo "el programa sigue en marcha a los 3 s"
