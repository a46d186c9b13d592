#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# PaqueteDeb.sh CPACK CPackConfig.cmake CARPETA VERSION
# Makes the .debs with cpack and unpacks each with dpkg -x into a scratch root, as dpkg would
# install it.  Checks that the program's files are where its metainfo and desktop entry say, that
# Depends names the package of every shared library the program links, and that the library's
# package holds what find_package(velmaras) and pkg-config need.  Both packages pass lintian, hold
# the documents Debian asks for, and ship their code hardened and stripped.
set -euo pipefail
cpack=$1 configuracion=$2 carpeta=$3 version=$4

fallos=0
falla() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}
exige_archivo() { [ -f "$1" ] || falla "falta ${1#"$carpeta"/}"; }
de_entrada() { sed -n "s/^$1=//p" "$entrada" | head -n 1; }
# exige_documentos ROOT PACKAGE: the copyright file and the changelog that Debian asks of each
# package, the changelog's last entry being this version.
exige_documentos() {
  local documentos=$1/usr/share/doc/$2 cambio
  exige_archivo "$documentos/copyright"
  exige_archivo "$documentos/changelog.gz"
  [ -f "$documentos/changelog.gz" ] || return 0
  zcat "$documentos/changelog.gz" >"$carpeta/changelog-$2"
  cambio=$(dpkg-parsechangelog -l "$carpeta/changelog-$2" -S Version)
  [ "$cambio" = "$version" ] || falla "el changelog de $2 acaba en $cambio, no en $version"
}
# Whether a package is named in a Depends field, with or without a version.
depende_de() { [[ ", $1," == *", $2 ("* || ", $1," == *", $2,"* ]]; }

rm -rf "$carpeta"
mkdir -p "$carpeta"
# A group-writable umask, as many checkouts have: the packages' modes must not follow it.
(umask 002 && "$cpack" -G DEB --config "$configuracion" -B "$carpeta")

arquitectura=$(dpkg --print-architecture)
programa=$carpeta/velmaras-metricas_${version}_${arquitectura}.deb
desarrollo=$carpeta/libvelmaras-dev_${version}_${arquitectura}.deb
for deb in "$programa" "$desarrollo"; do
  [ -f "$deb" ] || { echo "FALLO: cpack no hizo ${deb##*/}" >&2; exit 1; }
done
for deb in "$programa" "$desarrollo"; do
  lintian --fail-on error,warning --display-info "$deb" || falla "lintian rechaza ${deb##*/}"
done

raiz=$carpeta/raiz
dpkg -x "$programa" "$raiz"
metainfos=("$raiz"/usr/share/metainfo/*.metainfo.xml)
if [ ${#metainfos[@]} -ne 1 ] || [ ! -f "${metainfos[0]}" ]; then
  echo "FALLO: se esperaba un archivo de metainfo" >&2
  exit 1
fi
metainfo=${metainfos[0]}

id=$(sed -n 's:.*<id>\([^<]*\)</id>.*:\1:p' "$metainfo")
[ "${metainfo##*/}" = "$id.metainfo.xml" ] || falla "el metainfo de $id se llama ${metainfo##*/}"
lanzador=$(sed -n 's:.*<launchable type="desktop-id">\([^<]*\)</launchable>.*:\1:p' "$metainfo")
binario=$(sed -n 's:.*<binary>\([^<]*\)</binary>.*:\1:p' "$metainfo")
publicada=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
[ "$publicada" = "$version" ] || falla "el metainfo publica la versión '$publicada', no $version"

entrada=$raiz/usr/share/applications/$lanzador
if [ -f "$entrada" ]; then
  [ "$(de_entrada Exec)" = "$binario" ] || falla "Exec=$(de_entrada Exec), el metainfo da $binario"
  icono=$(de_entrada Icon)
  exige_archivo "$raiz/usr/share/icons/hicolor/32x32/apps/$icono.png"
  exige_archivo "$raiz/usr/share/icons/hicolor/scalable/apps/$icono.svg"
else
  falla "falta la entrada de escritorio $lanzador"
fi
ejecutable=$raiz/usr/bin/$binario
[ -x "$ejecutable" ] || falla "falta el programa usr/bin/$binario"
# The hardening of a Debian build; control flow protection is not among its flags.  Fortified
# calls are left to velmaras.Fortificado: the program makes no libc call whose size only the run
# knows, so _FORTIFY_SOURCE leaves nothing in it for hardening-check to find.
hardening-check --nocfprotection --nofortify "$ejecutable" || falla "usr/bin/$binario sin endurecer"
secciones=$(readelf -SW "$ejecutable")
for seccion in .symtab .comment .debug_info; do
  [[ "$secciones" != *" $seccion "* ]] || falla "usr/bin/$binario lleva $seccion"
done
for manual in "$raiz/usr/share/man/man1/$binario.1.gz" "$raiz/usr/share/man/es/man1/$binario.1.gz"; do
  exige_archivo "$manual"
  [ ! -f "$manual" ] || zgrep -q "^\.TH .* \"Velmaras metricas $version\"" "$manual" ||
    falla "la página de manual ${manual#"$raiz"} no es la de la versión $version"
done
[ ! -e "$raiz/usr/include" ] || falla "el paquete del programa lleva cabeceras"
appstreamcli validate-tree --no-net "$raiz" || falla "appstreamcli validate-tree"

[ "$(dpkg-deb -f "$programa" Version)" = "$version" ] || falla "Version del paquete"
depende=$(dpkg-deb -f "$programa" Depends)
echo "Depends: $depende"
# The X11 plugin ships in libqt6gui6; the Wayland one and Qt's translations, without which the
# program runs all the same, are recommended.
! depende_de "$depende" qt6-qpa-plugins || falla "Depends lleva qt6-qpa-plugins"
recomienda=$(dpkg-deb -f "$programa" Recommends)
for paquete in qt6-wayland qt6-translations-l10n; do
  ! depende_de "$depende" "$paquete" || falla "Depends lleva $paquete"
  depende_de "$recomienda" "$paquete" || falla "Recommends sin $paquete"
done
# Each library the program links, found as the system would load it, and its package.
while read -r biblioteca; do
  # ldd gives "NAME => PATH (ADDRESS)", and "PATH (ADDRESS)" for the dynamic loader.
  ruta=$(ldd "$ejecutable" | sed -n -e "s:^\s*$biblioteca => \(/[^ ]*\) .*:\1:p" \
    -e "s:^\s*\(/[^ ]*/$biblioteca\) .*:\1:p")
  paquete=
  for candidata in "$ruta" "/usr$ruta" "${ruta#/usr}"; do
    paquete=$(dpkg -S "$candidata" 2>/dev/null | head -n 1 | cut -d: -f1) || continue
    [ -n "$paquete" ] && break
  done
  if [ -z "$paquete" ]; then
    falla "no se halla el paquete de $biblioteca ($ruta)"
  elif ! depende_de "$depende" "$paquete"; then
    falla "Depends no lleva $paquete, de $biblioteca"
  fi
done < <(objdump -p "$ejecutable" | sed -n 's/^\s*NEEDED\s*//p')

raiz_dev=$carpeta/raiz-dev
dpkg -x "$desarrollo" "$raiz_dev"
exige_archivo "$raiz_dev/usr/include/velmaras/conversion/clsVelmaras.h"
# Everything of the library's in the architecture's folder, as multiarch has it.
multiarch=$raiz_dev/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for archivo in velmarasConfig.cmake velmarasConfigVersion.cmake velmarasTargets.cmake; do
  exige_archivo "$multiarch/cmake/velmaras/$archivo"
done
exige_archivo "$multiarch/pkgconfig/velmaras.pc"
biblioteca=$multiarch/libvelmaras_core.a
if [ -f "$biblioteca" ]; then
  secciones=$(readelf -SW "$biblioteca")
  for seccion in .comment .debug_info; do
    [[ "$secciones" != *" $seccion "* ]] || falla "libvelmaras_core.a lleva $seccion"
  done
else
  falla "falta ${biblioteca#"$carpeta"/}"
fi
[ "$(dpkg-deb -f "$desarrollo" Multi-Arch)" = same ] || falla "libvelmaras-dev no es Multi-Arch: same"
# ICU of the very major version the archive's symbols name (icu_72::…), and no other.
icu=$(pkg-config --modversion icu-uc)
mayor=${icu%%.*}
[ "$(dpkg-deb -f "$desarrollo" Depends)" = "libicu-dev (>= $icu), libicu-dev (<< $((mayor + 1))~)" ] ||
  falla "libvelmaras-dev depende de '$(dpkg-deb -f "$desarrollo" Depends)'"

exige_documentos "$raiz" velmaras-metricas
exige_documentos "$raiz_dev" libvelmaras-dev

[ "$fallos" -eq 0 ] || { echo "$fallos fallos" >&2; exit 1; }
echo "paquetes correctos: ${programa##*/} ${desarrollo##*/}"
