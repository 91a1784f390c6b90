#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A newcomer's first minutes: `tools/dev play` from a fresh clone until the
# chooser is on screen (a 442x194 window mapped on a virtual X server), for
# two commits run back to back on the same cores, as pairs; prints each run's
# seconds and the median ratio of the pairs (second / first).
#
#   bench/tools/dev_play_bench.sh [--pairs N] [--cores N] BEFORE AFTER
set -euo pipefail

pairs=3
cores=4
while [ $# -gt 2 ]; do
  case "$1" in
    --pairs) pairs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    *) echo "usage: $0 [--pairs N] [--cores N] BEFORE AFTER" >&2; exit 2 ;;
  esac
done
[ $# -eq 2 ] || { echo "usage: $0 [--pairs N] [--cores N] BEFORE AFTER" >&2; exit 2; }
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
revs=("$(git -C "$repo" rev-parse "$1")" "$(git -C "$repo" rev-parse "$2")")
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=""
for n in $(seq 150 250); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# One run: clone, then tools/dev play until the chooser maps; prints its seconds.
run() {
  local rev=$1 dir="$work/clone" start pid wall
  rm -rf "$dir"
  git clone -q --no-local "$repo" "$dir"
  git -C "$dir" checkout -q "$rev"
  start=$(date +%s.%N)
  ( cd "$dir" && DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
      exec taskset -c "0-$((cores - 1))" tools/dev play >"$work/play.log" 2>&1 ) &
  pid=$!
  until DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q ' 442x194+'; do
    kill -0 "$pid" 2>/dev/null || { echo "tools/dev play ended before the chooser showed:" >&2; tail "$work/play.log" >&2; exit 1; }
    sleep 0.2
  done
  wall=$(echo "$(date +%s.%N) - $start" | bc)
  # tools/dev play ends in an exec of the game: the process started is the game.
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$wall"
}

ratios=()
for p in $(seq 1 "$pairs"); do
  # Alternate which goes first, so that a machine getting busier favours neither.
  if [ $((p % 2)) -eq 1 ]; then order=(0 1); else order=(1 0); fi
  declare -A wall=()
  for i in "${order[@]}"; do
    w=$(run "${revs[$i]}")
    wall[$i]=$w
    printf 'pair %d  %s  %6.1f s\n' "$p" "${revs[$i]:0:8}" "$w"
  done
  ratios+=("$(echo "${wall[1]} / ${wall[0]}" | bc -l)")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
printf 'median ratio %s / %s: %.3f over %d pairs on %d cores\n' "${revs[1]:0:8}" "${revs[0]:0:8}" "$median" "$pairs" "$cores"
