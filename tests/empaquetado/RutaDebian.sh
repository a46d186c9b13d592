#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# RutaDebian.sh SOURCES FOLDER CPACK_FOLDER
# Builds the source package and both binary packages from debian/ as a distribution does
# (dpkg-source, dpkg-buildpackage), lintian passes all three, and each binary package holds the
# very files, with the same modes, and the same relations as cpack's in CPACK_FOLDER.
set -euo pipefail
fuentes=$1 carpeta=$2 de_cpack=$3

for orden in dpkg-buildpackage dh lintian; do
  command -v "$orden" >/dev/null || { echo "Sin $orden: la ruta de debian/ no se prueba"; exit 77; }
done
fallos=0
falla() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}

rm -rf "$carpeta"
"${fuentes}/tests/empaquetado/CopiarFuentes.sh" "$fuentes" "$carpeta/velmaras-metricas"
cd "$carpeta"
dpkg-source --build velmaras-metricas >fuente.log
if ! (cd velmaras-metricas && DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc -b) \
    >paquetes.log 2>&1; then
  tail -n 40 paquetes.log >&2
  echo "FALLO: dpkg-buildpackage (paquetes.log)" >&2
  exit 1
fi
lintian --fail-on error,warning --display-info ./*.dsc ./*.deb || falla "lintian"

# A package's files as "MODE OWNER PATH", the root folder and the build type's name left out.
archivos() {
  dpkg-deb --contents "$1" | awk '$6 != "./" { print $1, $2, $6 }' |
    sed 's:/velmarasTargets-[a-z]*\.cmake$:/velmarasTargets-TIPO.cmake:' | sort -k 3
}
# A field's package names, without versions, in order.
nombres() { dpkg-deb --field "$1" "$2" | tr ',' '\n' | sed 's/(.*//; s/ //g; /^$/d' | sort; }
for cpack in "$de_cpack"/*.deb; do
  paquete=${cpack##*/}
  if [ ! -f "$paquete" ]; then
    falla "debian/ no hace $paquete"
    continue
  fi
  diff -u --label "cpack $paquete" --label "debian/ $paquete" <(archivos "$cpack") \
    <(archivos "$paquete") || falla "$paquete no lleva los archivos del de cpack"
  for campo in Depends Recommends; do
    diff -u --label "cpack $campo" --label "debian/ $campo" <(nombres "$cpack" "$campo") \
      <(nombres "$paquete" "$campo") || falla "$campo de $paquete"
  done
  for campo in Section Multi-Arch; do
    [ "$(dpkg-deb --field "$cpack" "$campo")" = "$(dpkg-deb --field "$paquete" "$campo")" ] ||
      falla "$campo de $paquete"
  done
done
# The library's ICU relation holds versions that the program's shared libraries do not.
desarrollo=(libvelmaras-dev_*.deb)
[ "$(dpkg-deb --field "$de_cpack/${desarrollo[0]}" Depends)" = \
  "$(dpkg-deb --field "${desarrollo[0]}" Depends)" ] || falla "Depends de libvelmaras-dev"

[ "$fallos" -eq 0 ] || { echo "$fallos fallos" >&2; exit 1; }
echo "debian/ hace los paquetes de cpack: $(echo ./*.deb)"
