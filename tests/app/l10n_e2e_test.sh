#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in Italian under a virtual X server, chosen from LANG as a desktop
# sets it: the real game's plates are the Italian drawings, and the table's,
# the double-up's and the rules screen's texts, tooltips and screen-reader
# names (printed by quintavo_spoken_names over the real program) are Italian,
# with the figures of the rules written the Italian way; in the C locale the
# same elements say what they always said.
#   l10n_e2e_test.sh <path to quintavo> <path to quintavo_spoken_names>
set -euo pipefail

game=$(realpath "${1:?usage: l10n_e2e_test.sh <quintavo> <quintavo_spoken_names>}")
names=$(realpath "${2:?usage: l10n_e2e_test.sh <quintavo> <quintavo_spoken_names>}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_session.sh"
require_tools Xvfb xdotool xwininfo import

screen_w=1024 screen_h=768
start_xvfb "$screen_w" "$screen_h"
cd "$work"
export HOME="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset LC_ALL LC_MESSAGES LANGUAGE

# ---- texts, tooltips and spoken names
LANG=it_IT.UTF-8 "$names" >"$work/it.txt" 2>"$work/game.log" || fail "the Italian run failed"
LC_ALL=C.UTF-8 "$names" >"$work/en.txt" 2>"$work/game.log" || fail "the English run failed"

# One element's field (3 spoken name, 4 text, 5 tooltip).
field() { awk -F'\t' -v s="$2" -v e="$3" -v f="$4" '$1 == s && $2 == e {print $f}' "$work/$1.txt"; }
expect() {  # language screen element field wanted
  local got
  got=$(field "$1" "$2" "$3" "$4")
  [ "$got" = "$5" ] || fail "$1: $2 $3 (field $4) is '$got', not '$5'"
}

expect it PRINCIPALE IMAGE1 3 "Carta 1: asso di cuori, tenuta"
expect it PRINCIPALE Image2 3 "Carta 2: asso di quadri"
expect it PRINCIPALE Label23 4 "TIENI"
expect it PRINCIPALE Label24 4 "CAMBIA"
expect it PRINCIPALE Label23 3 "Scritta della carta 1: TIENI"
expect it PRINCIPALE Label10 4 "Jack o meglio"
expect it PRINCIPALE Label11 4 "CREDITO"
expect it PRINCIPALE Label22 3 "Credito: 99"
expect it PRINCIPALE Button1 3 "Puntata, 1 punto"
expect it PRINCIPALE Image6 5 "ESCI DAL GIOCO"
expect it PRINCIPALE Image15 3 "Musica sì o no"
expect it RADDOPPIO "(window)" 3 "Raddoppio"
expect it RADDOPPIO Label11 4 "CREDITO"
expect it RADDOPPIO Image11 3 "Bassa"
expect it RADDOPPIO label1 3 "Puntata: 1"
expect it INFO RxLabel4 4 "MANI VINCENTI"
expect it INFO Label3 4 "Jack o meglio"
expect it INFO Label22 4 "x 1.100"
expect it INFO Label1 4 "Ogni jolly aumenta il jackpot di 100 punti."
expect it INFO Image2 5 "CHIUDI"
# No English left where a player reads or hears it.
if grep -E $'\t(Card [0-9]|Credit:|Stake:|Bet,|[A-Za-z ]+ pays [0-9]|face down|CREDIT\t)' "$work/it.txt"; then
  fail "English words in the Italian game"
fi

expect en PRINCIPALE IMAGE1 3 "Card 1: ace of hearts, held"
expect en PRINCIPALE Label23 4 "HOLD"
expect en PRINCIPALE Label10 4 "Jacks or Better"
expect en PRINCIPALE Label22 3 "Credit: 99"
expect en PRINCIPALE Button1 3 "Bet, 1 point"
expect en INFO Label22 4 "x 1100"
expect en INFO RxLabel4 4 "WINNING HANDS"
echo "texts and names: Italian under LANG=it_IT.UTF-8, English under LC_ALL=C.UTF-8"

# ---- the real game's pictures
table_x=$(((screen_w - 692) / 2)) table_y=$(((screen_h - 473) / 2))
chooser_x=$(((screen_w - 442) / 2)) chooser_y=$(((screen_h - 194) / 2))
chooser_shown() { xwininfo -root -children | grep -q -- "442x194+${chooser_x}+${chooser_y}"; }
table_shown() { xwininfo -root -children | grep -q -- "692x473+${table_x}+${table_y}"; }
deal_plate() {  # the fingerprint of the Draw plate of the game started with the environment given
  env "$@" "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 15 chooser_shown || fail "the chooser did not appear ($*)"
  sleep 0.5
  xdotool key 5
  wait_for 10 table_shown || fail "the table did not appear ($*)"
  sleep 0.8
  import -window root -crop "160x80+${table_x}+$((table_y + 392))" txt:- | md5sum
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
italian=$(deal_plate LANG=it_IT.UTF-8)
english=$(deal_plate LC_ALL=C.UTF-8)
[ "$italian" != "$english" ] || fail "the Italian game shows the English Draw plate"
echo "pictures: the Italian game shows its own Draw plate"
