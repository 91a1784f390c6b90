#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the ELF headers of the executables the build makes:
#   - no RPATH or RUNPATH entry that is empty or relative (the loader takes
#     an empty one as the current folder, so a library dropped where the game
#     is started would be loaded);
#   - full RELRO: a GNU_RELRO segment and immediate binding (BIND_NOW);
#   - for the shipped programs, given after --shipped: the stack protector
#     (__stack_chk_fail) and, with --fortified, fortified libc calls (*_chk).
#   binaries_test.sh [--fortified] EXE... [--shipped EXE...]
set -euo pipefail

command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }

fortified=0
shipped=0
status=0
checked=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

for arg in "$@"; do
  case "$arg" in
    --fortified) fortified=1; continue ;;
    --shipped) shipped=1; continue ;;
  esac
  exe=$arg
  name=$(basename "$exe")
  [ -f "$exe" ] || { fail "$exe does not exist"; continue; }
  [ "$shipped" = 1 ] || checked=$((checked + 1))
  dynamic=$(readelf -dW "$exe")

  while read -r kind path; do
    IFS=: read -r -a entries <<<"$path"
    # A trailing ':' leaves no element in the array; count it too.
    [[ "$path" == *: || -z "$path" ]] && entries+=("")
    for entry in "${entries[@]}"; do
      if [[ "$entry" != /* ]]; then
        fail "$name: $kind [$path] has an empty or relative entry '$entry'"
        break
      fi
    done
  done < <(sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 \2/p' <<<"$dynamic")

  readelf -lW "$exe" | grep -q 'GNU_RELRO' || fail "$name: no GNU_RELRO segment"
  grep -Eq '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' <<<"$dynamic" || fail "$name: not bound at start (no BIND_NOW)"

  if [ "$shipped" = 1 ]; then
    symbols=$(readelf -W --dyn-syms "$exe")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector (__stack_chk_fail)"
    if [ "$fortified" = 1 ]; then
      grep -Eq ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || fail "$name: no fortified function (*_chk)"
    fi
  fi
done

[ "$checked" -gt 0 ] || fail "no executable given"
[ "$status" = 0 ] && echo "PASS: $checked executables: no empty or relative RUNPATH, full RELRO; shipped ones protected"
exit "$status"
