#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A committed strategy document is what the command makes today, byte for
# byte: a changed builder whose charts were not committed fails here. So is
# the charts' data the game compiles in (odds/charts/magic-N.inc). Each chart
# the document states keeps within its length, its error ceiling and its
# bound on the worst deal, and above its floor of return where it has one.
#   strategy_doc_test.sh <quintavo-odds> <repository root> <magic-N | jacks-or-better-9-6>
#                        <lines>:<error ceiling, %>:<worst deal bound>[:<return floor, %>] ...
set -euo pipefail
odds=${1:?usage: strategy_doc_test.sh <quintavo-odds> <repository root> <game> <lines:ceiling:bound[:floor]> ...}
root=${2:?}
game=${3:?}
shift 3
[[ $# -gt 0 ]] || { echo "FAIL: no tier to check" >&2; exit 1; }
case "$game" in
  magic-[2-9]) args=(--magic "${game#magic-}") ;;
  jacks-or-better-9-6) args=(--game "$game") ;;
  *) echo "FAIL: unknown game $game" >&2; exit 1 ;;
esac
committed="$root/docs/strategy/$game.md"
made=$(mktemp)
madeKeys=$(mktemp)
trap 'rm -f "$made" "$madeKeys"' EXIT
keys=()
[[ $game == magic-* ]] && keys=(--keys "$madeKeys")
"$odds" strategy "${args[@]}" --markdown "${keys[@]}" >"$made"
same() {  # committed made command
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: ${1#"$root"/} is not what '$3' makes" >&2
    diff "$1" "$2" | head -20 >&2 || true
    exit 1
  fi
  echo "PASS: ${1#"$root"/} matches byte for byte"
}
same "$committed" "$made" "quintavo-odds strategy ${args[*]} --markdown"
if [[ $game == magic-* ]]; then
  same "$root/odds/charts/$game.inc" "$madeKeys" "quintavo-odds strategy ${args[*]} --markdown --keys FILE"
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
for spec in "$@"; do
  IFS=: read -r tier ceiling bound floor <<<"$spec"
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
