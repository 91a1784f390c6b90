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
