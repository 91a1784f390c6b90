#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game where no display can be opened: an X display with no server, no
# DISPLAY at all, Wayland with no compositor. One line says so and the game
# ends with status 3, instead of Qt's abort and its advice to reinstall.
#   no_display_test.sh <path to quintavo>
set -uo pipefail

game=$(realpath "${1:?usage: no_display_test.sh <quintavo>}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c 0
# A display number no server answers on.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# Each row: the environment (env arguments) | what the line names
rows=(
  "-u WAYLAND_DISPLAY DISPLAY=:$n QT_QPA_PLATFORM=xcb|DISPLAY=:$n, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=xcb"
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|DISPLAY unset, WAYLAND_DISPLAY unset"
  "-u DISPLAY WAYLAND_DISPLAY=quintavo-none XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=wayland|DISPLAY unset, WAYLAND_DISPLAY=quintavo-none, QT_QPA_PLATFORM=wayland"
)
status=0
for row in "${rows[@]}"; do
  IFS='|' read -r environment names <<<"$row"
  # shellcheck disable=SC2086
  HOME=$work timeout 60 env $environment "$game" >"$work/out" 2>"$work/err"
  got=$?
  want="quintavo: no display could be opened ($names); the game needs a desktop session"
  if [ "$got" != 3 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$want" ]; then
    echo "FAIL: env $environment: status $got, not 3; stderr:" >&2
    sed 's/^/  /' "$work/err" | head -8 >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "PASS: ${#rows[@]} places with no display, one line and status 3 each"
exit "$status"
