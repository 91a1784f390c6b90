#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quintavo-odds return works its magic numbers on several threads: where the
# system refuses some or all of them (limits set by ulimit in a child), the
# run takes fewer and gives the same figures, never an abort. A stack limit of
# 1 GB makes each new thread ask for 1 GB of address space, which the memory
# limit then refuses: no thread at all, or one beside the first.
#   odds_limits_test.sh <quintavo-odds>
set -uo pipefail

odds=$(realpath "${1:?usage: odds_limits_test.sh <quintavo-odds>}")
# AddressSanitizer reserves terabytes of address space up front: no memory limit can apply.
if [[ $(nm -D "$odds" 2>/dev/null) == *" __asan_init"* ]]; then
  echo "SKIP: $odds is built with AddressSanitizer, which a limit on address space stops at once"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c 0
status=0

"$odds" return >"$work/reference" 2>"$work/reference.err" || { echo "FAIL: return without limits failed" >&2; exit 1; }
# Each row: the limits (ulimit arguments, run in order)
rows=(
  "-v 200000"
  "-s 1000000 -v 900000"
  "-s 1000000 -v 2000000"
)
for row in "${rows[@]}"; do
  (
    # shellcheck disable=SC2086
    set -- $row
    while [ $# -gt 0 ]; do ulimit "$1" "$2" || exit 99; shift 2; done
    exec "$odds" return
  ) >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" != 0 ] || [ -s "$work/err" ] || ! cmp -s "$work/reference" "$work/out"; then
    echo "FAIL: ulimit $row: status $got; $(head -c 300 "$work/err")" >&2
    diff "$work/reference" "$work/out" | head -5 >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "PASS: return gives the same figures under ${#rows[@]} limits on memory and threads"
exit "$status"
