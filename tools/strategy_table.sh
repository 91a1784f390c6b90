#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The table of docs/strategy/README.md, made from the chart documents
# themselves: one row for each chart of tools/charts.list, with its title, its
# length and its figures as the document states them.
#   tools/strategy_table.sh [ROOT]            prints the rows
#   tools/strategy_table.sh --update [ROOT]   writes them into the README
#   tools/strategy_table.sh --check [ROOT]    fails, showing the difference,
#                                             where the README states others
set -euo pipefail

mode=print
case "${1:-}" in
  --update | --check) mode=${1#--}; shift ;;
  -*) echo "usage: $0 [--update | --check] [ROOT]" >&2; exit 2 ;;
esac
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
docs="$root/docs/strategy"
readme="$docs/README.md"

rows() {
  local name _
  while read -r name _; do
    [[ -z $name || $name == \#* ]] && continue
    [ -f "$docs/$name.md" ] || { echo "$0: no $docs/$name.md" >&2; return 1; }
    awk -v name="$name" '
      /^# Strategy for / { title = substr($0, 16) }
      /^## The chart \(/ { which = "chart"; n = $0; sub(/.*\(/, "", n); sub(/ lines.*/, "", n); lines[which] = n }
      /^## The beginner.s chart \(/ { which = "beginner"; n = $0; sub(/.*\(/, "", n); sub(/ lines.*/, "", n); lines[which] = n }
      which != "" && /^Following this chart returns/ {
        split($0, f, /\*\*| %/); ret[which] = f[2]
        p = $0; sub(/.*perfect play returns /, "", p); sub(/ %.*/, "", p); perfect[which] = p
        e = $0; sub(/.*error is \*\*/, "", e); sub(/ %.*/, "", e); err[which] = e
        which = "" }
      END {
        if (title == "" || !("chart" in ret) || !("beginner" in ret)) {
          printf "%s.md: no title, chart or beginner\047s chart with its figures\n", name > "/dev/stderr"; exit 1 }
        printf "| %s | [%s.md](%s.md) | %s | %s | %s | %s | %s | %s |\n", title, name, name,
               lines["chart"], ret["chart"], perfect["chart"], err["chart"], lines["beginner"], err["beginner"] }
    ' "$docs/$name.md"
  done <"$root/tools/charts.list"
}

# The README with the rows of its table (those after the line under the
# table's heading) replaced by `made`.
spliced() {
  awk -v made="$1" '
    skipping && /^\| / { next }
    { skipping = 0; print }
    /^\|---/ { while ((getline row < made) > 0) print row; skipping = 1 }
  ' "$readme"
}

made=$(mktemp)
trap 'rm -f "$made" "$made.readme"' EXIT
rows >"$made"
case "$mode" in
  print) cat "$made" ;;
  update)
    spliced "$made" >"$made.readme"
    cat "$made.readme" >"$readme"
    ;;
  check)
    spliced "$made" >"$made.readme"
    if ! cmp -s "$readme" "$made.readme"; then
      echo "FAIL: docs/strategy/README.md states other figures than the documents (tools/strategy_table.sh --update):" >&2
      diff "$readme" "$made.readme" >&2 || true
      exit 1
    fi
    echo "PASS: docs/strategy/README.md states the documents' figures"
    ;;
esac
