#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under a virtual X server, clicked as a player would: pick a
# number, deal, draw, leave by the exit icon; the program must end by itself
# about 1.5 s later. Then a second game played by keys alone, from the chooser
# through the rules screen and a double-up to game over, checking that the
# double-up and rules windows belong to the table and that the game asks the
# taskbar for one entry.
#   e2e_test.sh <path to quintavo> [table screenshot] [double-up screenshot]
set -euo pipefail

game=$(realpath "${1:?usage: e2e_test.sh <quintavo> [screenshot]}")
shot=${2:-/tmp/quintavo_e2e_table.png}
doubleup_shot=${3:-/tmp/quintavo_e2e_doubleup.png}
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_session.sh"
require_tools Xvfb xdotool xwininfo xprop import

screen_w=1024 screen_h=768
start_xvfb "$screen_w" "$screen_h"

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
echo "mouse game: game over to end of program: ${elapsed_ms} ms; table screenshot: $shot"

# ---- the second game, by keys alone

# The table: the game's 692 x 473 window that belongs to no other.
table_window() {
  local id
  for id in $(game_windows); do
    [ -z "$(transient_for "$id")" ] || continue
    xwininfo -id "$id" | grep -- "-geometry 692x473" >/dev/null && { echo "$id"; return 0; }
  done
  return 1
}
top_window() { game_windows | sed -n 1p; }
# A fingerprint of a screen area, to tell whether it changed.
area() { import -window root -crop "$1" txt:- 2>/dev/null | md5sum; }

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 15 chooser_shown || fail "the chooser did not appear for the game by keys"
sleep 0.3
key Right Right Right Left  # a ring on the 2, moved to the 4, back to the 3
key Return
wait_for 10 table_shown || fail "Enter on the ringed ball did not open the table"
table=$(table_window) || fail "no table window"
has_focus() { same_id "$(focused)" "$1"; }
wait_for 5 has_focus "$table" || fail "the table did not take the keyboard when it opened"
[ "$(taskbar_entries)" = 1 ] || fail "the table asks for $(taskbar_entries) taskbar entries"

key F1
rules_shown() { [ "$(game_windows | wc -l)" -ge 2 ]; }
wait_for 5 rules_shown || fail "F1 did not show the rules screen"
rules=$(top_window)
same_id "$(transient_for "$rules")" "$table" || fail "the rules screen is not transient for the table"
[ "$(taskbar_entries)" = 1 ] || fail "with the rules open the game asks for $(taskbar_entries) taskbar entries"
key Escape
rules_gone() { [ "$(game_windows | wc -l)" -eq 1 ]; }
wait_for 5 rules_gone || fail "Escape did not close the rules screen"
wait_for 5 has_focus "$table" || fail "the table did not take the keyboard back from the rules"

jacks_payout="56x14+$((table_x + 628))+$((table_y + 158))"
before=$(area "$jacks_payout")
key b
bet_stepped() { [ "$(area "$jacks_payout")" != "$before" ]; }
wait_for 5 bet_stepped || fail "B did not step the bet"

# Hands by keys until one wins: D opens the double-up only on a win.
paytable="173x170+$((table_x + 512))+$((table_y + 4))"
doubleup=
for hand in $(seq 1 30); do
  key Return
  sleep 0.9
  if [ "$hand" = 1 ]; then
    caption="129x33+$((table_x + 279))+$((table_y + 340))"
    [ "$(red_pixels "$caption")" = 0 ] || fail "card 3 shows HOLD before any key"
    key 3
    held() { [ "$(red_pixels "$caption")" -gt 20 ]; }
    wait_for 5 held || fail "key 3 did not hold the third card"
  fi
  key Return
  sleep 1.0
  # A lit paytable line (red) is a win: D doubles it. Anything else is refused.
  if [ "$(red_pixels "$paytable")" -gt 100 ]; then
    key d
    doubleup_open() { window_titled RADDOPPIO >/dev/null; }
    wait_for 5 doubleup_open || fail "D on a lit line did not open the double-up"
    doubleup=$(window_titled RADDOPPIO)
    break
  fi
done
[ -n "$doubleup" ] || fail "no win in 30 hands played by keys"
import -window root -crop "692x473+${table_x}+${table_y}" "$doubleup_shot"

same_id "$(transient_for "$doubleup")" "$table" || fail "the double-up is not transient for the table"
[ "$(taskbar_entries)" = 1 ] ||
  fail "with a double-up open the game asks for $(taskbar_entries) taskbar entries"
wait_for 5 has_focus "$doubleup" || fail "the double-up did not take the keyboard"
same_id "$(top_window)" "$doubleup" || fail "the double-up is not above the table"

# The table given the focus (as by its taskbar entry) keeps the double-up
# over it, and the keys go to the double-up: T takes the stake.
xdotool windowfocus "$table"
sleep 0.5
same_id "$(top_window)" "$doubleup" || fail "focusing the table hid the double-up"
key t
doubleup_gone() { ! window_titled RADDOPPIO >/dev/null; }
wait_for 20 doubleup_gone || fail "T did not take the stake and close the double-up"
wait_for 5 has_focus "$table" || fail "the table did not take the keyboard back from the double-up"

key Escape  # does not end the game
sleep 0.3
kill -0 "$game_pid" 2>/dev/null || fail "Escape ended the game"
key ctrl+q
pressed=$(date +%s%N)
wait_for 10 ended || fail "the game by keys did not end within 10 s of Ctrl+Q"
elapsed_ms=$((($(date +%s%N) - pressed) / 1000000))
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game by keys ended with status $status"
((elapsed_ms >= 1400)) || fail "the game ended ${elapsed_ms} ms after Ctrl+Q, before its delay"
echo "PASS: a game by mouse and a game by keys ($hand hands to a win); double-up screenshot: $doubleup_shot"
