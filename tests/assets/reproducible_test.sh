#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The asset generator gives the same bytes every run: a fresh run into a
# temporary folder must match, file for file, the committed assets, which an
# earlier run wrote, every language's pictures included (pictures/l10n/). A
# changed generator whose output was not committed fails here too.
#   reproducible_test.sh <repository root>
set -euo pipefail

root=$(realpath "${1:?usage: reproducible_test.sh <repository root>}")
skip=77
# CI installs every tool, so a missing one there is a failure, not a skip.
[ -n "${CI:-}" ] && skip=1
python=/usr/bin/python3
"$python" -c 'import PIL' 2>/dev/null || { echo "SKIP: python3-pil is not installed"; exit $skip; }
[ -f /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ] ||
  { echo "SKIP: fonts-noto-color-emoji is not installed"; exit $skip; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$python" "$root/tools/make_assets.py" all --out "$out" >/dev/null

status=0
for folder in pictures icons Settings Sounds; do
  # Both ways: nothing missing, nothing extra, nothing different.
  if ! diff -rq "$root/assets/$folder" "$out/$folder"; then
    echo "FAIL: assets/$folder is not what the generator makes" >&2
    status=1
  fi
done
count=$(find "$out" -type f | wc -l)
[ "$status" -eq 0 ] && echo "PASS: $count generated files match the committed assets byte for byte"
exit $status
