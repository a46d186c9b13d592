#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# The program on Wayland, natively (Qt's wayland platform, Debian's qt6-wayland), inside a
# headless weston of its own: its main window must start and paint (the start-up probe of bench/
# prints the window's size once painted), and the GUI tests of what a user sees (the result label, the colours, the
# Spanish texts) must pass there too.  Those that send input are left out: the headless backend
# has no seat, and Qt's test events need one.
#   tests/ui/EnWayland.sh START_UP_PROBE GUI_TESTS
set -euo pipefail
programa=$1
pruebas=$2

carpeta=$(mktemp -d)
weston=
terminar() {
  if [ -n "$weston" ]; then
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
  fi
  rm -rf "$carpeta"
}
trap terminar EXIT
chmod 700 "$carpeta"  # Wayland wants its runtime folder private
export XDG_RUNTIME_DIR=$carpeta
unset DISPLAY
socket=velmaras-$$

# Without the user's weston.ini, whose scale or shell would change what the tests see.
timeout 120 weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --log="$carpeta/weston.log" &
weston=$!
for _ in $(seq 100); do
  [ -S "$carpeta/$socket" ] && break
  sleep 0.1
done
if [ ! -S "$carpeta/$socket" ]; then
  echo "weston no arrancó:" >&2
  cat "$carpeta/weston.log" >&2
  exit 1
fi
# By its path: the tests run in a home and a runtime folder of their own.
export WAYLAND_DISPLAY=$carpeta/$socket QT_QPA_PLATFORM=wayland

tamano=$(timeout 30 "$programa")
if [[ ! $tamano =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "el programa no pintó su ventana en Wayland: '$tamano'" >&2
  exit 1
fi
echo "ventana pintada en Wayland: $tamano"

timeout 60 "$pruebas" --gtest_brief=1 \
  --gtest_filter='Etiqueta*:Temas/*:Colores*:TextosDeQt.*:NombresCompletos.*:VentanaPrincipal.EstadoInicial'
