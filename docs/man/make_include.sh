#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the help2man include file of quintavo(6): the template with the key
# table of README.md (its "## Keys" section) as roff in plain ASCII ("..."
# for an ellipsis), and the data folder.
#   make_include.sh README.md TEMPLATE DATA_DIR OUTPUT
set -eu
readme=$1 template=$2 data_dir=$3 output=$4

keys=$(awk '
  function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
  function roff(s) {
    gsub(/\\/, "\\e", s); gsub(/\*\*/, "", s); gsub(/`/, "", s)
    gsub(/-/, "\\-", s)
    return s
  }
  /^## / { inkeys = ($0 ~ /^## Keys/); next }
  inkeys && /^\|/ {
    if (++row == 1) next
    if ($0 ~ /^\|[- |]+\|$/) next
    split($0, cell, "|")
    screen = trim(cell[2])
    if (screen != last) {
      print ".SS \"" toupper(substr(screen, 1, 1)) substr(screen, 2) "\""
      last = screen
    }
    print ".TP"
    print ".B \"" roff(trim(cell[3])) "\""
    print "\\&" roff(trim(cell[4]))
  }
' "$readme" | iconv -f UTF-8 -t ASCII//TRANSLIT)
[ -n "$keys" ] || { echo "make_include.sh: no key table in $readme" >&2; exit 1; }

tmp=$output.tmp
while IFS= read -r line; do
  case $line in
    @KEYS@) printf '%s\n' "$keys" ;;
    *) printf '%s\n' "$line" | sed "s|@QUINTAVO_DATA_DIR@|$data_dir|g" ;;
  esac
done <"$template" >"$tmp"
mv "$tmp" "$output"
