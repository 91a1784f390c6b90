# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that run the real game under a virtual X server:
# a work folder cleaned up at exit, failure and wait helpers, and the server.
#   require_tools TOOL...   skips the test (77) where a tool is missing; under CI a failure
#   start_xvfb W H          a free display of W x H, exported as DISPLAY
#   wait_for SECONDS CMD... polls CMD every 100 ms
# The caller sets game_pid to the game it starts, so that it is ended with the test.

require_tools() {
  local skip=77 tool
  # CI installs every tool, so a missing one there is a failure, not a skip.
  [ -n "${CI:-}" ] && skip=1
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $skip; }
  done
}

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/game.log" ] && sed "s/^/  game: /" "$work/game.log" >&2
  exit 1
}

wait_for() {
  local limit=$1; shift
  local tries=$((limit * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display and writes its number to a descriptor.
start_xvfb() {
  local display_fd display_number
  exec {display_fd}<> <(:)
  # -noreset: by default the server resets when its last client leaves (the
  # readiness probe below, or a game that ended), and refuses connections meanwhile.
  Xvfb -displayfd "$display_fd" -screen 0 "$1x$2x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 10 -u "$display_fd" display_number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$display_number"
  wait_for 10 xwininfo -root >/dev/null 2>&1 || fail "display $DISPLAY does not answer"
}

# ---- the game's windows (needs game_pid: the game's process)

key() { xdotool key --delay 60 "$@"; }

# The game's viewable top-level windows, topmost first.
game_windows() {
  local id shown visible
  visible=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true)
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    for shown in $visible; do ((id == shown)) && echo "$id"; done
  done
  return 0
}
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ {print $NF}'; }
same_id() { [ -n "$1" ] && [ -n "$2" ] && (($1 == $2)); }
# The game's window whose title starts so (the table's and the rules' read "Quintavo").
window_titled() {
  local id
  for id in $(game_windows); do
    xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep "= \"$1" >/dev/null && { echo "$id"; return 0; }
  done
  return 1
}
# The game's windows asking the taskbar for an entry: not owned by another
# window, not asking to be skipped, not a dialog.
taskbar_entries() {
  local id n=0
  for id in $(game_windows); do
    [ -z "$(transient_for "$id")" ] || continue
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep SKIP_TASKBAR >/dev/null && continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep '= _NET_WM_WINDOW_TYPE_DIALOG' >/dev/null && continue
    n=$((n + 1))
  done
  echo "$n"
}
focused() { xdotool getwindowfocus 2>/dev/null; }
red_pixels() { import -window root -crop "$1" -depth 8 txt:- 2>/dev/null | grep -c '#FF0000' || true; }
