#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under limits on memory (ulimit in a child), under a virtual X
# server: it plays (the chooser, a pick, the table painted, a deal, Ctrl+Q
# ends it with status 0), or it says in one line that it cannot and ends with
# status 1 by itself. Never a hang, never an abort. Its pictures are scaled by
# Qt's pool of threads while the painter waits: a thread refused then hung the
# table for ever. A 1 GB stack limit makes every new thread ask for 1 GB of
# address space, so that under 900 MB no thread can be had at all.
#   limits_test.sh <path to quintavo>
set -uo pipefail

game=$(realpath "${1:?usage: limits_test.sh <quintavo>}")
# AddressSanitizer reserves terabytes of address space up front: no memory limit can apply.
if [[ $(nm -D "$game" 2>/dev/null) == *" __asan_init"* ]]; then
  echo "SKIP: $game is built with AddressSanitizer, which a limit on address space stops at once"
  exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_session.sh"
require_tools Xvfb xdotool xwininfo import
ulimit -c 0

screen_w=1024 screen_h=768
start_xvfb "$screen_w" "$screen_h"
chooser_x=$(((screen_w - 442) / 2)) chooser_y=$(((screen_h - 194) / 2))
table_x=$(((screen_w - 692) / 2)) table_y=$(((screen_h - 473) / 2))
shown() { xwininfo -root -children 2>/dev/null | grep -q -- "$1"; }
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
# The table's own colours, not a black window: the paytable's panel.
painted() {
  [ "$(import -window root -crop "173x170+$((table_x + 512))+$((table_y + 4))" -format '%[fx:mean]' info: 2>/dev/null |
    awk '{print ($1 > 0.05)}')" = 1 ]
}

cd "$work"
export HOME="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
status=0
problem() {
  echo "FAIL: ulimit $row: $*" >&2
  sed 's/^/  game: /' "$work/game.log" | head -8 >&2
  status=1
}
# Each row: ulimit arguments | must play (yes) or may say it cannot (either)
rows=(
  "-v 300000|either"
  "-v 350000|either"
  "-v 400000|either"
  "-v 500000|either"
  "-v 600000|yes"
  "-v 800000|yes"
  "-s 1000000 -v 900000|no"
)
played=0
for entry in "${rows[@]}"; do
  IFS='|' read -r row must <<<"$entry"
  (
    # shellcheck disable=SC2086
    set -- $row
    while [ $# -gt 0 ]; do ulimit "$1" "$2" || exit 99; shift 2; done
    exec "$game"
  ) >"$work/game.log" 2>&1 &
  game_pid=$!
  outcome=
  if wait_for 30 shown "442x194"; then
    sleep 0.5
    xdotool mousemove $((chooser_x + 193)) $((chooser_y + 169)) click 1
    if wait_for 20 shown "692x473" && wait_for 20 painted; then
      xdotool key Return
      sleep 1
      xdotool key ctrl+q
      wait_for 20 ended && outcome=played
    fi
  fi
  if [ -z "$outcome" ]; then
    # Not playing: it must have ended by itself, or end now, saying why.
    wait_for 30 ended && outcome=ended
  fi
  if [ -z "$outcome" ]; then
    problem "the game hangs: no table to play and no end"
    kill -9 "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
    continue
  fi
  wait "$game_pid" 2>/dev/null
  got=$?
  game_pid=
  last=
  if [ "$outcome" = played ]; then
    played=$((played + 1))
    [ "$got" = 0 ] || problem "played, then ended with status $got"
    [ "$must" = no ] && problem "played where no thread can be had"
  else
    [ "$must" = yes ] && problem "did not play (status $got)"
    [ "$got" = 1 ] || problem "ended with status $got, not 1"
    last=$(grep -v '^QStandardPaths' "$work/game.log" | tail -1)
    [[ $last == "quintavo: "*"cannot go on" ]] || problem "the last line does not say why: $last"
  fi
  echo "ulimit $row: $outcome (status $got)${last:+: $last}"
done
[ "$status" = 0 ] && echo "PASS: ${#rows[@]} limits, $played played, none hung"
exit "$status"
