#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tables of README.md and docs/strategy/README.md copy each document's
# figures: they must be what `tools/charts --tables` makes from the committed
# documents, or a regenerated chart left them behind.
#   strategy_tables_test.sh <repository root>
set -euo pipefail
root=${1:?usage: strategy_tables_test.sh <repository root>}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/tools" "$copy/docs"
cp "$root/tools/charts" "$copy/tools/"
cp -r "$root/docs/strategy" "$copy/docs/"
cp "$root/README.md" "$copy/"
# Only the tables are made: the command itself is not run.
QUINTAVO_ODDS=/bin/true "$copy/tools/charts" --tables
status=0
for file in README.md docs/strategy/README.md; do
  if ! diff -u "$root/$file" "$copy/$file"; then
    echo "FAIL: the tables of $file are not the documents' figures; run tools/charts --tables" >&2
    status=1
  fi
done
exit $status
