#!/usr/bin/env bash
# The real game under a virtual X server, clicked as a player would: pick a
# number, deal, draw, leave by the exit icon; the program must end by itself
# about 1.5 s later.
#   e2e_test.sh <path to quintavo> [screenshot file]
set -euo pipefail

game=$(realpath "${1:?usage: e2e_test.sh <quintavo> [screenshot]}")
shot=${2:-/tmp/quintavo_e2e_table.png}
skip=77
# CI installs every tool, so a missing one there is a failure, not a skip.
[ -n "${CI:-}" ] && skip=1

for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $skip; }
done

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

# Polls a condition every 100 ms for up to $1 seconds.
wait_for() {
  local limit=$1; shift
  local tries=$((limit * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A free display: Xvfb picks one and writes its number to a descriptor.
screen_w=1024 screen_h=768
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$display_fd" display_number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display_number"
wait_for 10 xwininfo -root >/dev/null 2>&1 || fail "display $DISPLAY does not answer"

# The windows are centred on the screen, without a window manager.
chooser_x=$(((screen_w - 442) / 2)) chooser_y=$(((screen_h - 194) / 2))
table_x=$(((screen_w - 692) / 2)) table_y=$(((screen_h - 473) / 2))

# A visible top-level window of that size at that place.
window_at() {
  local want="$1"
  xwininfo -root -children 2>/dev/null | grep -q -- "${want}" || return 1
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    [ "$(xwininfo -id "$id" | awk '/-geometry/ {print $2}')" = "$want" ] && return 0
  done
  return 1
}
chooser_shown() { window_at "442x194+${chooser_x}+${chooser_y}"; }
table_shown() { window_at "692x473+${table_x}+${table_y}"; }

click() {  # client x, y of a window at origin ox, oy
  xdotool mousemove $(($3 + $1)) $(($4 + $2)) click 1
}

pixel() {  # the colour of one screen pixel, as ImageMagick writes it
  import -window root -crop "1x1+$1+$2" txt:- 2>/dev/null | awk 'NR == 2 {print $3}'
}

cd "$work"
export HOME="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

wait_for 15 chooser_shown || fail "the chooser did not appear"
table_shown && fail "the table is visible before a number is picked"

# A few pixels of a ball's own colour, left of and above its number, of a
# 50 x 50 picture whose centre is at x, y.
ball_colours() {
  echo "$(pixel $(($1 - 18)) "$2") $(pixel "$1" $(($2 - 18))) $(pixel $(($1 + 18)) "$2")"
}

# The 5 ball: left 168, top 144, 50 x 50. Its colours must show again on the
# table's clover.
ball_colour=$(ball_colours $((chooser_x + 193)) $((chooser_y + 169)))
other_colour=$(ball_colours $((chooser_x + 249)) $((chooser_y + 169)))
[ "$ball_colour" != "$other_colour" ] || fail "the 5 and the 6 look alike: $ball_colour"
click 193 169 $chooser_x $chooser_y
wait_for 10 table_shown || fail "the table did not appear after the pick"
chooser_shown && fail "the chooser stays visible after the pick"
sleep 0.5  # the table's first paint

clover_colour=$(ball_colours $((table_x + 93)) $((table_y + 87)))
[ "$ball_colour" = "$clover_colour" ] ||
  fail "the clover shows $clover_colour where the chosen ball shows $ball_colour"

click 80 432 $table_x $table_y   # deal (Button2)
sleep 1.0                        # five reveals and the check of the dealt hand
click 80 432 $table_x $table_y   # draw (Button7, same place)
sleep 1.0                        # reveals and the end of the hand
import -window root -crop "692x473+${table_x}+${table_y}" "$shot"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the exit icon"
click 28 28 $table_x $table_y    # exit icon (Image6)
clicked=$(date +%s%N)

ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for 10 ended || fail "the game did not end within 10 s of game over"
elapsed_ms=$((($(date +%s%N) - clicked) / 1000000))
status=0
wait "$game_pid" || status=$?
game_pid=

[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.log")"
((elapsed_ms >= 1400)) || fail "the game ended ${elapsed_ms} ms after game over, before its delay"
echo "PASS: game over to end of program: ${elapsed_ms} ms; table screenshot: $shot"
