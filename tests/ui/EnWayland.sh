#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT
# The program on Wayland, natively (Qt's wayland platform, Debian's qt6-wayland), inside a
# headless weston of its own: its main window must start and paint (the start-up probe of bench/
# prints the window's size once painted), and the GUI tests of what a user sees (the result label,
# the colours, the Spanish texts) must pass there too.  Those that send input are left out: the
# headless backend has no seat, and Qt's test events need one.  On a weston without outputs, where
# Qt makes up a screen of 0x0, the start fails with the line and exit code 1.
#   tests/ui/EnWayland.sh START_UP_PROBE GUI_TESTS
set -euo pipefail
programa=$1
pruebas=$2

carpeta=$(mktemp -d)
westons=()
terminar() {
  for weston in "${westons[@]}"; do
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
  done
  rm -rf "$carpeta"
}
trap terminar EXIT
chmod 700 "$carpeta"  # Wayland wants its runtime folder private
export XDG_RUNTIME_DIR=$carpeta QT_QPA_PLATFORM=wayland
unset DISPLAY

# arrancar_weston SOCKET [OPTION]...
arrancar_weston() {
  local socket=$1
  shift
  # Without the user's weston.ini, whose scale or shell would change what the tests see.
  timeout 120 weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    --log="$carpeta/$socket.log" "$@" &
  westons+=($!)
  for _ in $(seq 100); do
    [ -S "$carpeta/$socket" ] && return
    sleep 0.1
  done
  echo "weston no arrancó:" >&2
  cat "$carpeta/$socket.log" >&2
  exit 1
}

arrancar_weston velmaras-sin-salidas-$$ --no-outputs
estado=0
# By their paths: the tests run in a home and a runtime folder of their own.
error=$(WAYLAND_DISPLAY=$carpeta/velmaras-sin-salidas-$$ timeout 30 "$programa" 2>&1 >/dev/null) || estado=$?
linea="velmaras-metricas no puede abrir su ventana: la plataforma gráfica «wayland» no tiene ninguna pantalla encendida."
if [ "$estado" -ne 1 ] || ! grep -qxF "$linea" <<<"$error"; then
  echo "sin salidas, el programa terminó con $estado y dijo:" >&2
  echo "$error" >&2
  exit 1
fi
echo "sin salidas: $linea"

arrancar_weston velmaras-$$
export WAYLAND_DISPLAY=$carpeta/velmaras-$$

tamano=$(timeout 30 "$programa")
if [[ ! $tamano =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "el programa no pintó su ventana en Wayland: '$tamano'" >&2
  exit 1
fi
echo "ventana pintada en Wayland: $tamano"

timeout 60 "$pruebas" --gtest_brief=1 \
  --gtest_filter='Etiqueta*:Temas/*:Colores*:TextosDeQt.*:NombresCompletos.*:VentanaPrincipal.EstadoInicial'
