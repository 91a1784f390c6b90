#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/package's output folder and its source tarball. The folder is emptied
# only when the script made it: a table of folders it must refuse (the tree,
# a folder above it, a link to it, a folder of other files, a file), run on a
# throw-away tree that holds the script, so that a fault deletes nothing of
# value. Then the real tree's source package, made twice under two umasks,
# must be the same bytes, with no folder or file writable by group or others.
#   package_source_test.sh <repository root>
set -uo pipefail

root=$(realpath "${1:?usage: package_source_test.sh <repository root>}")
for tool in dpkg-source dpkg-parsechangelog dpkg-architecture xz; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (dpkg-dev)"; exit 77; }
done
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
fingerprint() {  # everything under a folder, names and contents
  (cd "$1" && find . -printf '%p %y %s\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort)
}

# ---- the output folder
tree=$work/tree
mkdir -p "$tree/tools" "$work/home/.config"
cp "$root/tools/package" "$tree/tools/"
cp -r "$root/debian" "$tree/"
echo "uncommitted work" >"$tree/precious.txt"
echo "a user's file" >"$work/home/.config/settings"
echo "a file" >"$work/plain"
ln -s "$tree" "$work/link-to-tree"
before_tree=$(fingerprint "$tree")
before_home=$(fingerprint "$work/home")

# Each row: the folder given (run from the tree) | what must be refused in the message
rows=(
  ".|is the source tree or a folder above it"
  "..|is the source tree or a folder above it"
  "$work/link-to-tree|is the source tree or a folder above it"
  "tools|holds files this script did not make"
  "$work/home|holds files this script did not make"
  "$work/plain|is not a folder"
)
for row in "${rows[@]}"; do
  IFS='|' read -r given reason <<<"$row"
  (cd "$tree" && tools/package --source-only "$given" >"$work/out" 2>"$work/err")
  got=$?
  [ "$got" = 2 ] || fail "tools/package $given: status $got, not 2"
  grep -q -- "$reason" "$work/err" || fail "tools/package $given: the message lacks \"$reason\": $(head -3 "$work/err")"
  [ -d "$tree" ] && [ "$(fingerprint "$tree")" = "$before_tree" ] || fail "tools/package $given changed the tree"
  [ "$(fingerprint "$work/home")" = "$before_home" ] || fail "tools/package $given changed a user's folder"
  [ "$(cat "$work/plain" 2>/dev/null)" = "a file" ] || fail "tools/package $given changed a file"
done

# A new folder, an empty one, and one made by the script before (whose old files go).
mkdir "$work/empty"
for given in "$work/new" "$work/empty" "$work/new"; do
  (cd "$tree" && tools/package --source-only "$given" >"$work/out" 2>"$work/err") ||
    fail "tools/package $given: refused: $(cat "$work/err")"
  [ -f "$given/quintavo_$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version).dsc" ] ||
    fail "tools/package $given made no source package"
  [ -e "$given/stale" ] && fail "a second run into its own folder kept an old file"
  touch "$given/stale"
done

# ---- the source tarball
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
for mask in 0002 0022; do
  (umask "$mask" && "$root/tools/package" --source-only "$work/umask$mask" >"$work/out" 2>"$work/err") ||
    fail "the source package under umask $mask: $(tail -5 "$work/err")"
done
tarball=quintavo_$version.tar.xz
cmp -s "$work/umask0002/$tarball" "$work/umask0022/$tarball" ||
  fail "the source tarball differs between umask 0002 and 0022"
writable=$(tar -tvJf "$work/umask0002/$tarball" | awk 'substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"' | wc -l)
[ "$writable" = 0 ] || fail "$writable entries of the tarball are writable by group or others"
git -C "$root" rev-parse --git-dir >/dev/null 2>&1 &&
  ! cmp -s <(tar -tvJf "$work/umask0022/$tarball" | awk '$1 ~ /^-..x/ {print $6}' | sed 's|^[^/]*/||' | LC_ALL=C sort) \
  <(git -C "$root" ls-files -s | awk '$1 == "100755" {print $4}' | LC_ALL=C sort) &&
  fail "the executable files of the tarball are not those git marks executable"

[ "$status" = 0 ] && echo "PASS: ${#rows[@]} folders refused, 3 taken; the source tarball is the same bytes under two umasks"
exit "$status"
