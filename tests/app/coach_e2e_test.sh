#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The coach in the real game under a virtual X server, at scale 1 and 2: C
# opens it beside the table as a window of the table (one taskbar entry), the
# table keeps the keys, its text is drawn at the screen's own pixels (sharp,
# not an enlarged 1x drawing), and C closes it again.
#   coach_e2e_test.sh <path to quintavo> [folder for the screenshots]
set -euo pipefail

game=$(realpath "${1:?usage: coach_e2e_test.sh <quintavo> [screenshot folder]}")
shots=${2:-/tmp}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/x11_session.sh"
require_tools Xvfb xdotool xwininfo xprop import convert python3

# Logical screen: room for the coach right of the centred table.
screen_w=1600 screen_h=900
table_w=692 table_h=473 coach_w=440 coach_h=473 gap=8

geometry() {  # WxH+X+Y from the top left (xwininfo's own -geometry counts from the nearer edge)
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ +Width/ {w = $NF} /^ +Height/ {h = $NF} END {print w "x" h "+" x "+" y}'
}

# One game at a scale: C opens the coach, checks, a screenshot of the coach
# as it first shows (no hand yet, so both scales show the same text), then
# a deal and key 1 on the table, then C closes it.
play_at_scale() {
  local s=$1 out=$2
  start_xvfb $((screen_w * s)) $((screen_h * s))
  local tx=$(((screen_w - table_w) / 2 * s)) ty=$(((screen_h - table_h) / 2 * s))
  cd "$work"
  HOME="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$s "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  one_window() { [ "$(game_windows | wc -l)" -eq 1 ]; }
  wait_for 15 one_window || fail "scale $s: the chooser did not appear"
  sleep 0.3
  key 5
  table_up() { window_titled Quintavo >/dev/null && [ "$(geometry "$(window_titled Quintavo)")" = "$((table_w * s))x$((table_h * s))+$tx+$ty" ]; }
  wait_for 10 table_up || fail "scale $s: the table did not appear"
  local table
  table=$(window_titled Quintavo)
  has_focus() { same_id "$(focused)" "$1"; }
  wait_for 5 has_focus "$table" || fail "scale $s: the table did not take the keyboard"

  key c
  coach_up() { window_titled "Quintavo coach" >/dev/null; }
  wait_for 5 coach_up || fail "scale $s: C did not open the coach"
  local coach
  coach=$(window_titled "Quintavo coach")
  same_id "$(transient_for "$coach")" "$table" || fail "scale $s: the coach is not transient for the table"
  xprop -id "$coach" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' || fail "scale $s: the coach is no dialog"
  [ "$(taskbar_entries)" = 1 ] || fail "scale $s: with the coach open the game asks for $(taskbar_entries) taskbar entries"
  local want="$((coach_w * s))x$((coach_h * s))+$((tx + (table_w + gap) * s))+$ty"
  wait_for 5 eval '[ "$(geometry "$coach")" = "$want" ]' ||
    fail "scale $s: the coach lies at $(geometry "$coach"), not beside the table at $want"
  sleep 0.5  # its first paint
  has_focus "$table" || fail "scale $s: opening the coach took the keyboard from the table"
  import -window root -crop "$((coach_w * s))x$((coach_h * s))+$((tx + (table_w + gap) * s))+$ty" "$out"

  # The table still takes the keys: a deal, then 1 holds the first card.
  key Return
  sleep 1.0
  local caption="$((129 * s))x$((33 * s))+$((tx + 6 * s))+$((ty + 340 * s))"
  [ "$(red_pixels "$caption")" = 0 ] || fail "scale $s: card 1 shows HOLD before any key"
  key 1
  held() { [ "$(red_pixels "$caption")" -gt 20 ]; }
  wait_for 5 held || fail "scale $s: key 1 did not reach the table with the coach open"

  key c
  coach_gone() { ! window_titled "Quintavo coach" >/dev/null; }
  wait_for 5 coach_gone || fail "scale $s: C did not close the coach"
  has_focus "$table" || fail "scale $s: closing the coach moved the keyboard"

  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

one="$shots/quintavo_coach_1x.png" two="$shots/quintavo_coach_2x.png"
play_at_scale 1 "$one"
play_at_scale 2 "$two"

# Sharp at 2: text drawn at the device's pixels has steep edges and detail
# inside every 2 x 2 block, where an enlarged 1x drawing has either uniform
# blocks (pixel doubling) or edges half as steep (smooth scaling).
convert "$one" -colorspace Gray -depth 8 "gray:$work/one.raw"
convert "$two" -colorspace Gray -depth 8 "gray:$work/two.raw"
convert "$one" -filter Triangle -resize 200% -colorspace Gray -depth 8 "gray:$work/blurred.raw"
python3 - "$work" "$coach_w" "$coach_h" <<'EOF' || fail "the coach at scale 2 is not drawn sharp"
import sys
work, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

def load(name, scale):
    data = open(f"{work}/{name}.raw", "rb").read()
    assert len(data) == w * scale * h * scale, (name, len(data))
    return data, w * scale, h * scale

def steep_share(image):
    # Of the horizontal steps of the image, the share that are steep.
    data, width, height = image
    edges = steep = 0
    for y in range(height):
        row = data[y * width:(y + 1) * width]
        for a, b in zip(row, row[1:]):
            d = abs(a - b)
            if d > 24:
                edges += 1
                if d > 128:
                    steep += 1
    return steep / max(edges, 1), edges

def mixed_blocks(image):
    # Of the aligned 2 x 2 blocks that are not one colour, how many there are.
    data, width, height = image
    mixed = 0
    for y in range(0, height - 1, 2):
        for x in range(0, width - 1, 2):
            a, b = data[y * width + x], data[y * width + x + 1]
            c, d = data[(y + 1) * width + x], data[(y + 1) * width + x + 1]
            if max(a, b, c, d) - min(a, b, c, d) > 64:
                mixed += 1
    return mixed

one, two, blurred = load("one", 1), load("two", 2), load("blurred", 2)
s1, e1 = steep_share(one)
s2, e2 = steep_share(two)
sb, _ = steep_share(blurred)
m2 = mixed_blocks(two)
print(f"steep edges: 1x {s1:.2f} of {e1}, 2x {s2:.2f} of {e2}, 1x enlarged smoothly {sb:.2f}; mixed 2x2 blocks at 2x: {m2}")
ok = e1 > 500 and s2 >= 0.75 * s1 and s2 > sb * 1.3 and m2 > e1 / 2
sys.exit(0 if ok else 1)
EOF
echo "PASS: the coach beside the table at scale 1 and 2; screenshots: $one $two"
