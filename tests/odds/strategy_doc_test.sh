#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A committed strategy document is what the command makes today, byte for
# byte: a changed builder whose charts were not committed fails here. So is
# the chart's data the game compiles in (odds/charts/magic-N.inc). The charts
# the document states keep within their length and their error ceiling.
#   strategy_doc_test.sh <quintavo-odds> <repository root> <name> <compiled-in chart | ->
#                        <chart's error ceiling, %> <beginner's error ceiling, %> <arguments...>
# as a line of tools/charts.list names the chart and the arguments that make it.
set -euo pipefail
usage="usage: strategy_doc_test.sh <quintavo-odds> <repository root> <name> <compiled chart> <ceiling> <beginner ceiling> <arguments...>"
odds=${1:?$usage}
root=${2:?}
game=${3:?}
compiled=${4:?}
ceiling=${5:?}
beginnerCeiling=${6:?}
shift 6
args=("$@")
[ ${#args[@]} -gt 0 ] || { echo "$usage" >&2; exit 2; }
committed="$root/docs/strategy/$game.md"
made=$(mktemp)
madeKeys=$(mktemp)
trap 'rm -f "$made" "$madeKeys"' EXIT
keys=()
[ "$compiled" != - ] && keys=(--keys "$madeKeys")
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
if [ "$compiled" != - ]; then
  same "$root/$compiled" "$madeKeys" "quintavo-odds strategy ${args[*]} --markdown --keys FILE"
fi

# Each chart: its stated length, the rows of its table, its figures.
# Prints "title lines rows return perfect error" per chart.
charts=$(awk '
  /^## The (chart|beginner.s chart) \([0-9]+ lines\)/ {
    title = ($3 == "chart") ? "chart" : "beginner"; n = $0; sub(/.*\(/, "", n); sub(/ lines.*/, "", n); rows = 0; next }
  title != "" && /^\| [0-9]+ \|/ {
    rows++; split($0, f, / \| /)
    # A player tells the lines apart by their names alone.
    if ((title, f[2]) in seen) print "duplicate", title, f[2]; seen[title, f[2]] = 1 }
  title != "" && /^Following this chart returns/ {
    split($0, f, /\*\*| %/); r = f[2]; p = $0; sub(/.*perfect play returns /, "", p); sub(/ %.*/, "", p)
    e = $0; sub(/.*error is \*\*/, "", e); sub(/ %.*/, "", e)
    print title, n, rows, r, p, e; title = "" }
' "$made")
status=0
if grep -q "^duplicate " <<<"$charts"; then
  sed -n 's/^duplicate \([a-z]*\) /FAIL: the \1 names two lines /p' <<<"$charts" >&2
  status=1
fi
check() {  # title max ceiling
  local line
  line=$(grep "^$1 " <<<"$charts") || { echo "FAIL: no $1 in the document" >&2; status=1; return; }
  read -r _ n rows ret perfect err <<<"$line"
  awk -v n="$n" -v rows="$rows" -v max="$2" -v r="$ret" -v p="$perfect" -v e="$err" -v c="$3" -v t="$1" 'BEGIN {
    bad = 0; if (t == "beginner") t = "beginner\047s chart"
    if (n != rows) { printf "FAIL: the %s says %d lines and lists %d\n", t, n, rows; bad = 1 }
    if (n > max) { printf "FAIL: the %s has %d lines, more than %d\n", t, n, max; bad = 1 }
    d = p - r - e; if (d < 0) d = -d
    if (d > 2e-6) { printf "FAIL: the %s error %s is not %s - %s\n", t, e, p, r; bad = 1 }
    if (e < 0 || e >= c) { printf "FAIL: the %s error %s %% is not under %s %%\n", t, e, c; bad = 1 }
    if (!bad) printf "PASS: the %s: %d lines, error %s %% under %s %%\n", t, n, e, c
    exit bad }' >&2 || status=1
}
check chart 60 "$ceiling"
check beginner 20 "$beginnerCeiling"
exit $status
