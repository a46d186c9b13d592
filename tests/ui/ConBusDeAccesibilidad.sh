#!/bin/sh
# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Runs a command on an X server of its own with a session and an accessibility bus, as a desktop
# with a screen reader has them: Qt announces to assistive technology only there.
#   ConBusDeAccesibilidad.sh COMMAND...
set -eu
if [ -z "${VELMARAS_CON_BUS:-}" ]; then
  exec env VELMARAS_CON_BUS=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null' EXIT
status=0
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$@" || status=$?
exit "$status"
