#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays: the programs in games/, their sounds in
# share/games/quintavo, the launcher, the icons, the software centre's
# metadata, the manual pages, the README and the strategy charts, all valid;
# the pages agree with --help; and
# the installed program starts up to the chooser from another folder.
#   install_test.sh <build folder> <programs folder> <data folder>
# (the last two relative to the prefix, as configured: games and
# share/games/quintavo unless a build tree was configured otherwise)
set -euo pipefail

usage="usage: install_test.sh <build folder> <programs folder> <data folder>"
build=$(realpath "${1:?$usage}")
bindir=${2:?$usage}
datadir=${3:?$usage}
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_session.sh"
require_tools desktop-file-validate appstreamcli identify Xvfb xwininfo

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
id=org.quintavo.Quintavo
share="$prefix/share"

for program in quintavo quintavo-odds; do
  [ -x "$prefix/$bindir/$program" ] || fail "no $bindir/$program"
done
[ "$bindir" = bin ] || [ ! -e "$prefix/bin" ] || fail "something was installed in bin/: $(ls "$prefix/bin")"
for sound in Settings/win.dll Settings/card.dat Sounds/01.wav Sounds/07.wav; do
  [ -f "$prefix/$datadir/$sound" ] || fail "no $datadir/$sound"
done

# The manual pages: every subcommand and option that --help names is in the
# page, and every key of the README's table is in the game's page.
plain() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\&//g' "$1"; }
for program in quintavo quintavo-odds; do
  page="$share/man/man6/$program.6"
  [ -f "$page" ] || fail "no share/man/man6/$program.6"
  plain "$page" >"$work/$program.txt"
  grep -q '^\.TH' "$page" || fail "$program.6 is not a manual page"
  "$prefix/$bindir/$program" --help >"$work/$program.help" || fail "$program --help failed"
  words=$( (grep -oE -- '--[a-z][a-z-]*' "$work/$program.help"
            sed -n "s/^ *$program \([a-z][a-z-]*\).*/\1/p" "$work/$program.help") | sort -u)
  [ -n "$words" ] || fail "$program --help names no option"
  for word in $words; do
    grep -qF -- "$word" "$work/$program.txt" || fail "$program.6 does not mention $word of --help"
  done
done
grep -qx '\.SH KEYS' "$share/man/man6/quintavo.6" || fail "quintavo.6 has no KEYS section"
# Both pages open with a synopsis; quintavo-odds' keeps its suit signs (help2man
# in the C locale wrote them as ???) and names the installed charts, which are there.
for program in quintavo quintavo-odds; do
  grep -qx '\.SH SYNOPSIS' "$share/man/man6/$program.6" || fail "$program.6 has no SYNOPSIS"
  ! grep -qF '??' "$share/man/man6/$program.6" || fail "$program.6 has ?? for characters: $(grep -F '??' "$share/man/man6/$program.6" | head -2)"
done
grep -qF '♥ ♦ ♣ ♠' "$work/quintavo-odds.txt" || fail "quintavo-odds.6 lacks the suits' signs"
for command in hold return double strategy; do
  sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$work/quintavo-odds.txt" | grep -q "^$command " ||
    fail "the SYNOPSIS of quintavo-odds.6 lacks $command"
done
grep -qF 'share/doc/quintavo/strategy/' "$work/quintavo-odds.txt" || fail "quintavo-odds.6 does not name the installed charts"
for doc in README.md strategy/README.md strategy/magic-7.md strategy/jacks-or-better-9-6.md; do
  [ -f "$share/doc/quintavo/$doc" ] || fail "no share/doc/quintavo/$doc"
done
readme=$(dirname "${BASH_SOURCE[0]}")/../../README.md
while IFS='|' read -r _ screen key _; do
  key=$(sed 's/^ *//; s/ *$//; s/\*\*//g; s/…/.../g' <<<"$key")
  grep -qF -- "\"$key\"" "$work/quintavo.txt" || fail "quintavo.6 lacks the key '$key' of the README"
done < <(sed -n '/^## Keys/,/^## /p' "$readme" | grep '^| ' | tail -n +2)

desktop="$share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no launcher"
desktop-file-validate "$desktop" || fail "the launcher does not validate"
grep -qx 'Exec=quintavo' "$desktop" || fail "the launcher does not start quintavo"
grep -qx "Icon=$id" "$desktop" || fail "the launcher names another icon"

metainfo="$share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -q '<screenshot' "$metainfo" || fail "the metainfo has no screenshot"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names another licence"
for binary in quintavo quintavo-odds; do
  grep -q "<binary>$binary</binary>" "$metainfo" || fail "the metainfo does not provide $binary"
done
[ ! -e "$prefix/$datadir/screenshots" ] || fail "a screenshot is installed that nothing reads"

for size in 16 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
done
svg="$share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] && grep -q '<svg' "$svg" || fail "no scalable icon"

# The installed program, started from another folder, shows the chooser.
start_xvfb 1024 768

chooser_shown() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    xwininfo -id "$id" | grep -q -- '-geometry 442x194' && return 0
  done
  return 1
}
cd /
HOME="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$prefix/$bindir/quintavo" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 150); do
  chooser_shown && break
  kill -0 "$game_pid" 2>/dev/null || fail "the installed program ended at start"
  sleep 0.1
done
chooser_shown || fail "the installed program did not show the chooser"
echo "PASS: installed into $prefix; launcher, metainfo and icons valid; the chooser shows"
