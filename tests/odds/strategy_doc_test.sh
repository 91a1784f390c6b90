#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A committed strategy document states what its charts are worth, and the
# game compiles in the same charts (odds/charts/magic-N.inc). Two ways:
#   measure     its charts, the lines as they stand, measured again exactly:
#               the document and the keys made from them must be the
#               committed ones byte for byte (seconds: every figure, name
#               and compiled-in chart checked, not the search that found them)
#   regenerate  the whole search run again: the document and the keys must
#               be what the builder makes today (minutes: a changed builder
#               whose charts were not committed fails here)
#   lines=L     the search for one chart of L lines alone (`strategy --lines L`)
#               must find the document's chart of L lines, line for line:
#               where the tier is the chart built to its length, not one
#               cut down from a longer chart
# Either way each chart the document states keeps within its length, its
# error ceiling and its bound on the worst deal, and above its floor of
# return where it has one.
#   strategy_doc_test.sh <quintavo-odds> <repository root> <measure | regenerate | lines=L>
#                        <magic-N | jacks-or-better-9-6>
#                        <lines>:<error ceiling, %>:<worst deal bound>[:<return floor, %>] ...
set -euo pipefail
usage="usage: strategy_doc_test.sh <quintavo-odds> <repository root> <measure | regenerate | lines=L> <game> <lines:ceiling:bound[:floor]> ..."
odds=${1:?$usage}
root=${2:?$usage}
mode=${3:?$usage}
game=${4:?$usage}
shift 4
[[ $# -gt 0 ]] || { echo "FAIL: no tier to check" >&2; exit 1; }
case "$game" in
  magic-[2-9]) args=(--magic "${game#magic-}") ;;
  jacks-or-better-9-6) args=(--game "$game") ;;
  *) echo "FAIL: unknown game $game" >&2; exit 1 ;;
esac
committed="$root/docs/strategy/$game.md"
case "$mode" in
  measure) how=(--measure "$committed") ;;
  regenerate) how=() ;;
  lines=[0-9]*) how=() ;;
  *) echo "FAIL: unknown mode $mode" >&2; exit 1 ;;
esac
made=$(mktemp)
madeKeys=$(mktemp)
trap 'rm -f "$made" "$madeKeys"' EXIT
same() {  # committed made command
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: ${1#"$root"/} is not what '$3' makes" >&2
    diff "$1" "$2" | head -20 >&2 || true
    exit 1
  fi
  echo "PASS: ${1#"$root"/} matches byte for byte"
}
if [[ $mode == lines=* ]]; then
  lines=${mode#lines=}
  # The names of the chart's lines: " 3  4 to a royal flush   24.2853   0.0974".
  "$odds" strategy "${args[@]}" --lines "$lines" |
    awk '/^ *[0-9]+  / && $(NF) ~ /^[0-9.]+$/ && $(NF - 1) ~ /^[0-9.]+$/ {
      n = $1; sub(/^ *[0-9]+  /, ""); sub(/ +[0-9.]+ +[0-9.]+$/, ""); print n, $0 }' >"$made"
  awk -v tier="$lines" '
    /^## The chart of [0-9]+ lines$/ { on = $5 == tier; next }
    /^## / { on = 0 }
    on && /^\| [0-9]+ \|/ { split($0, f, / \| /); sub(/^\| /, "", f[1]); print f[1], f[2] }' "$committed" >"$madeKeys"
  [[ -s $madeKeys ]] || { echo "FAIL: no chart of $lines lines in docs/strategy/$game.md" >&2; exit 1; }
  if ! cmp -s "$madeKeys" "$made"; then
    echo "FAIL: the chart of $lines lines of docs/strategy/$game.md is not what 'quintavo-odds strategy ${args[*]} --lines $lines' finds" >&2
    diff "$madeKeys" "$made" | head -20 >&2 || true
    exit 1
  fi
  echo "PASS: 'quintavo-odds strategy ${args[*]} --lines $lines' finds the chart of $lines lines of docs/strategy/$game.md"
  cp "$committed" "$made"
else
  keys=()
  [[ $game == magic-* ]] && keys=(--keys "$madeKeys")
  "$odds" strategy "${args[@]}" --markdown "${how[@]}" "${keys[@]}" >"$made"
  command="quintavo-odds strategy ${args[*]} --markdown"
  [[ $mode == measure ]] && command+=" --measure docs/strategy/$game.md"
  same "$committed" "$made" "$command"
  if [[ $game == magic-* ]]; then
    same "$root/odds/charts/$game.inc" "$madeKeys" "$command --keys FILE"
  fi
fi

# Each chart: its tier, its lines, the rows of its table, its figures.
# Prints "tier rows stated return perfect error worst" per chart.
charts=$(awk '
  /^## The chart of [0-9]+ lines$/ { tier = $5; rows = 0; stated = tier; next }
  /^## / { tier = "" }
  tier != "" && /^It has [0-9]+ lines/ { stated = $3 }
  tier != "" && /^\| [0-9]+ \|/ {
    rows++; split($0, f, / \| /)
    # A player tells the lines apart by their names alone.
    if ((tier, f[2]) in seen) print "duplicate", tier, f[2]; seen[tier, f[2]] = 1 }
  tier != "" && /^Following this chart returns/ {
    r = $0; sub(/^Following this chart returns \*\*/, "", r); sub(/ %.*/, "", r)
    p = $0; sub(/.*perfect play returns /, "", p); sub(/ %.*/, "", p)
    e = $0; sub(/.*error is \*\*/, "", e); sub(/ %.*/, "", e)
    w = $0; sub(/.*worst deal costs \*\*/, "", w); sub(/\*\*.*/, "", w)
    print tier, rows, stated, r, p, e, w; tier = "" }
' "$made")
status=0
if grep -q "^duplicate " <<<"$charts"; then
  sed -n 's/^duplicate \([0-9]*\) /FAIL: the chart of \1 lines names two lines /p' <<<"$charts" >&2
  status=1
fi
for limits in "$@"; do
  IFS=: read -r tier ceiling bound floor <<<"$limits"
  line=$(grep "^$tier " <<<"$charts") || { echo "FAIL: no chart of $tier lines in the document" >&2; status=1; continue; }
  read -r _ rows stated ret perfect err worst <<<"$line"
  awk -v t="$tier" -v rows="$rows" -v n="$stated" -v r="$ret" -v p="$perfect" -v e="$err" -v w="$worst" \
      -v c="$ceiling" -v b="$bound" -v f="${floor:-}" 'BEGIN {
    bad = 0; name = "the chart of " t " lines"
    if (n != rows) { printf "FAIL: %s says %d lines and lists %d\n", name, n, rows; bad = 1 }
    if (rows > t + 0) { printf "FAIL: %s has %d lines\n", name, rows; bad = 1 }
    d = p - r - e; if (d < 0) d = -d
    if (d > 2e-6) { printf "FAIL: %s: error %s is not %s - %s\n", name, e, p, r; bad = 1 }
    if (e < 0 || e >= c + 0) { printf "FAIL: %s: error %s %% is not under %s %%\n", name, e, c; bad = 1 }
    if (w < 0 || w > b + 0) { printf "FAIL: %s: its worst deal costs %s, above %s\n", name, w, b; bad = 1 }
    if (f != "" && r <= f + 0) { printf "FAIL: %s returns %s %%, not above %s %%\n", name, r, f; bad = 1 }
    if (!bad) printf "PASS: %s: %d lines, error %s %% under %s %%, worst deal %s within %s%s\n", name, rows, e, c, w, b,
                     f != "" ? ", return " r " % above " f " %" : ""
    exit bad }' >&2 || status=1
done
exit $status
