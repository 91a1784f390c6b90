#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A committed strategy document is what the command makes today, byte for
# byte: a changed builder whose charts were not committed fails here.
#   strategy_doc_test.sh <quintavo-odds> <repository root> <magic-N | jacks-or-better-9-6>
set -euo pipefail
odds=${1:?usage: strategy_doc_test.sh <quintavo-odds> <repository root> <game>}
root=${2:?}
game=${3:?}
case "$game" in
  magic-[2-9]) args=(--magic "${game#magic-}") ;;
  jacks-or-better-9-6) args=(--game "$game") ;;
  *) echo "FAIL: unknown game $game" >&2; exit 1 ;;
esac
committed="$root/docs/strategy/$game.md"
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$odds" strategy "${args[@]}" --markdown >"$made"
if ! cmp -s "$committed" "$made"; then
  echo "FAIL: docs/strategy/$game.md is not what 'quintavo-odds strategy ${args[*]} --markdown' makes" >&2
  diff "$committed" "$made" | head -20 >&2 || true
  exit 1
fi
echo "PASS: docs/strategy/$game.md matches byte for byte"
