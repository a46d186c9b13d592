#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# CopiarFuentes.sh SOURCES COPY [COMMAND...]
# Copies the project's sources, and nothing a build wrote, into an emptied COPY with no VCS: the
# files git tracks, as they stand, in a checkout; else (a release tarball, an unpacked source
# package) every file but those of a build folder, which holds a CMakeCache.txt.  Then runs
# COMMAND, if any, in COPY.
set -euo pipefail
fuentes=$(cd "$1" && pwd) copia=$2
shift 2

rm -rf "$copia"
mkdir -p "$copia"
if command -v git >/dev/null && [ -e "$fuentes/.git" ]; then
  git -C "$fuentes" ls-files -z | tar -C "$fuentes" --null -T - -cf - | tar -C "$copia" -xf -
else
  excluir=(--exclude=./.git)
  while read -r carpeta; do
    excluir+=("--exclude=$carpeta")
  done < <(cd "$fuentes" && find . -name CMakeCache.txt -printf '%h\n')
  tar -C "$fuentes" "${excluir[@]}" -cf - . | tar -C "$copia" -xf -
fi
[ $# -eq 0 ] || { cd "$copia" && exec "$@"; }
