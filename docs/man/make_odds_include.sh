#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the help2man include file of quintavo-odds(6): the template with a
# SYNOPSIS of the commands --help lists under "Usage:" (one line each, as
# roff) and the documentation folder.
#   make_odds_include.sh QUINTAVO_ODDS TEMPLATE DOC_DIR OUTPUT
set -eu
odds=$1 template=$2 doc_dir=$3 output=$4

synopsis=$("$odds" --help | awk '
  function roff(s) { gsub(/\\/, "\\e", s); gsub(/-/, "\\-", s); return s }
  /^Usage:/ { usage = 1; next }
  usage && /^  quintavo-odds / {
    sub(/^  quintavo-odds /, "")
    print ".B quintavo\\-odds"
    print roff($0)
    print ".br"
  }
')
[ -n "$synopsis" ] || { echo "make_odds_include.sh: no commands under Usage: in $odds --help" >&2; exit 1; }

tmp=$output.tmp
while IFS= read -r line; do
  case $line in
    @SYNOPSIS@) printf '%s\n' "$synopsis" ;;
    *) printf '%s\n' "$line" | sed "s|@QUINTAVO_DOC_DIR@|$doc_dir|g" ;;
  esac
done <"$template" >"$tmp"
mv "$tmp" "$output"
