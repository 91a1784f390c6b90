#!/usr/bin/env bash
# What `cmake --install` lays: the program, its sounds, the launcher, the
# icons and the software centre's metadata, all valid; and the installed
# program starts up to the chooser from another folder.
#   install_test.sh <build folder>
set -euo pipefail

build=$(realpath "${1:?usage: install_test.sh <build folder>}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_session.sh"
require_tools desktop-file-validate appstreamcli identify Xvfb xwininfo

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
id=org.quintavo.Quintavo
share="$prefix/share"

[ -x "$prefix/bin/quintavo" ] || fail "no bin/quintavo"
for sound in Settings/win.dll Settings/card.dat Sounds/01.wav Sounds/07.wav; do
  [ -f "$share/quintavo/$sound" ] || fail "no share/quintavo/$sound"
done

desktop="$share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no launcher"
desktop-file-validate "$desktop" || fail "the launcher does not validate"
grep -qx 'Exec=quintavo' "$desktop" || fail "the launcher does not start quintavo"
grep -qx "Icon=$id" "$desktop" || fail "the launcher names another icon"

metainfo="$share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -q '<screenshot' "$metainfo" || fail "the metainfo has no screenshot"
[ -f "$share/quintavo/screenshots/table.png" ] || fail "no screenshot in the data folder"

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
HOME="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$prefix/bin/quintavo" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 150); do
  chooser_shown && break
  kill -0 "$game_pid" 2>/dev/null || fail "the installed program ended at start"
  sleep 0.1
done
chooser_shown || fail "the installed program did not show the chooser"
echo "PASS: installed into $prefix; launcher, metainfo and icons valid; the chooser shows"
