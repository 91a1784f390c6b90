#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How `quintavo-odds strategy --keys F` writes F, against the real program:
# F is replaced whole or not at all, by nothing but a regular file; whatever
# else stands at F is refused before the work (under half a second of CPU),
# with the reason; files planted beside F are never followed nor touched; an
# interrupted or failed run leaves the folder as it found it.
#   keys_file_test.sh <quintavo-odds> <repository root> refusals|signals|runs
# refusals and signals take a moment each; runs are five whole runs (about
# 15 s of CPU each, several times that with sanitizers), started side by side.
set -uo pipefail

odds=$(realpath "${1:?usage: keys_file_test.sh <quintavo-odds> <repository root> refusals|signals|runs}")
root=$(realpath "${2:?}")
part=${3:?}
work=$(mktemp -d)
ulimit -c 0  # SIGQUIT would leave a core
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# Every entry of a folder with its type, size and mode, links with their
# target: what must not change behind a refused or interrupted run.
listing() {
  (cd "$1" && find . -mindepth 1 -printf '%p %y %s %m %l\n' | LC_ALL=C sort)
}
whole() {  # file magic: the chart of that magic number, byte for byte
  cmp -s "$1" "$root/odds/charts/magic-$2.inc"
}
one_line() {  # file pattern
  [ "$(wc -l <"$1")" = 1 ] && grep -Eqx -- "$2" "$1"
}

refusals() {
  local long
  long=$(printf 'k%.0s' $(seq 252))
  # Each row: what to plant | F | reason in the message
  local rows=(
    "mkdir d|d|it is a folder"
    "mkdir d|d/|it is a folder"
    "mkfifo p|p|it is not a regular file"
    "echo old >t; ln -s t l|l|it is a symbolic link"
    "ln -s missing l|l|it is a symbolic link"
    "ln -s /proc/self/fd/1 out|out|it is a symbolic link"
    ":|none/F|No such file or directory"
    "echo x >f|f/F|Not a directory"
    ":|$long.x$long|File name too long"
  )
  local row plant target reason dir n=0
  for row in "${rows[@]}"; do
    IFS='|' read -r plant target reason <<<"$row"
    n=$((n + 1))
    dir="$work/refusal$n"
    mkdir "$dir"
    (cd "$dir" && eval "$plant")
    local before
    before=$(listing "$dir")
    local label="--keys ${target:0:40} (planted: $plant)"
    (cd "$dir" && TIMEFORMAT='%U %S' && { time timeout 60 "$odds" strategy --magic 2 --markdown --keys "$target" \
      >"$work/out" 2>"$work/err"; echo $? >"$work/status"; } 2>"$work/cpu")
    local got cpu
    got=$(cat "$work/status")
    cpu=$(awk '{print $1 + $2}' "$work/cpu")
    [ "$got" = 2 ] || fail "$label: status $got, not 2"
    [ -s "$work/out" ] && fail "$label: printed a document"
    one_line "$work/err" "quintavo-odds: cannot write the chart's keys to '.*': $reason" ||
      fail "$label: the message is not one line ending in \"$reason\": $(head -c 300 "$work/err")"
    awk -v c="$cpu" 'BEGIN { exit !(c < 0.5) }' || fail "$label: refused after ${cpu} s of CPU, not before the work"
    [ "$(listing "$dir")" = "$before" ] || fail "$label: the folder changed: $(listing "$dir")"
  done
  echo "refusals: ${#rows[@]} places"
}

# The run is at work once it holds its folder or a file in it open.
writing_in() {  # pid folder
  ls -l "/proc/$1/fd" 2>/dev/null | grep -Eq -- " $2(/|\$)"
}

signals() {
  local sig dir pid got tries
  for sig in INT TERM HUP QUIT KILL; do
    dir="$work/signal-$sig"
    mkdir "$dir"
    echo old >"$dir/F"
    local before
    before=$(listing "$dir")
    # A shell starts a background job with SIGINT ignored: the run gets the default back.
    env --default-signal "$odds" strategy --magic 2 --markdown --keys "$dir/F" >"$work/out" 2>"$work/err" &
    pid=$!
    tries=600
    while ! writing_in "$pid" "$dir" && kill -0 "$pid" 2>/dev/null && ((tries-- > 0)); do sleep 0.05; done
    writing_in "$pid" "$dir" || fail "SIG$sig: the run never opened a file in its folder"
    kill -s "$sig" "$pid"
    wait "$pid" 2>/dev/null
    got=$?
    [ "$got" -gt 128 ] || fail "SIG$sig: the run ended with status $got, not by the signal"
    [ "$(listing "$dir")" = "$before" ] || fail "SIG$sig: the folder changed: $(listing "$dir")"
    [ "$(cat "$dir/F")" = old ] || fail "SIG$sig: F changed"
  done
  echo "signals: INT, TERM, HUP, QUIT and KILL during the work"
}

runs() {
  local long
  long=$(printf 'k%.0s' $(seq 252))
  mkdir "$work/both" "$work/planted" "$work/long" "$work/full"
  # Two runs on one file: each writes its own file and renames it whole; a
  # FIFO where the old program put its part file hangs neither.
  echo old >"$work/both/F"
  mkfifo "$work/both/F.part"
  # Links and a FIFO where the old program put its part file; F with its own mode.
  echo victim >"$work/victim"
  echo old >"$work/planted/F"
  chmod 640 "$work/planted/F"
  ln -s ../victim "$work/planted/F.part"
  ln -s ../victim "$work/planted/.F.part"
  echo old >"$work/full/k"

  local -A args=(
    [both2]="--magic 2 --markdown --keys $work/both/F"
    [both7]="--magic 7 --markdown --keys $work/both/F"
    [planted]="--magic 3 --markdown --keys $work/planted/F"
    [long]="--magic 5 --markdown --keys $work/long/$long"
    [full]="--magic 6 --markdown --keys $work/full/k"
  )
  local name
  for name in "${!args[@]}"; do
    local out=$work/$name.out
    [ "$name" = full ] && out=/dev/full
    # shellcheck disable=SC2086
    (timeout 2400 "$odds" strategy ${args[$name]} >"$out" 2>"$work/$name.err"; echo $? >"$work/$name.status") &
  done
  wait
  local want
  for name in "${!args[@]}"; do
    want=0
    [ "$name" = full ] && want=2
    [ "$(cat "$work/$name.status")" = "$want" ] ||
      fail "$name: status $(cat "$work/$name.status"), not $want: $(head -c 300 "$work/$name.err")"
  done

  # Two runs: F is one chart or the other, whole; the FIFO untouched, nothing else left.
  { whole "$work/both/F" 2 || whole "$work/both/F" 7; } || fail "two runs on one F left neither chart: $(tail -2 "$work/both/F")"
  [ "$(listing "$work/both" | cut -d' ' -f1,2 | tr '\n' ' ')" = "./F f ./F.part p " ] ||
    fail "two runs on one F left: $(listing "$work/both")"
  # Planted links: neither followed nor moved; F a regular file, with its mode.
  [ "$(cat "$work/victim")" = victim ] || fail "a link planted beside F was followed"
  [ -L "$work/planted/F.part" ] && [ -L "$work/planted/.F.part" ] || fail "a link planted beside F was moved"
  [ -f "$work/planted/F" ] && [ ! -L "$work/planted/F" ] && whole "$work/planted/F" 3 ||
    fail "F is not the whole chart as a regular file beside planted links: $(listing "$work/planted")"
  [ "$(stat -c %a "$work/planted/F")" = 640 ] || fail "F lost its mode 640: $(stat -c %a "$work/planted/F")"
  [ "$(find "$work/planted" -mindepth 1 | wc -l)" = 3 ] || fail "a file was left beside F: $(listing "$work/planted")"
  # A name of 252 bytes, which the folder takes.
  whole "$work/long/$long" 5 || fail "the chart did not reach a file of a 252-byte name: $(cat "$work/long.err")"
  [ "$(find "$work/long" -mindepth 1 | wc -l)" = 1 ] || fail "a file was left beside the long name"
  # The document could not be written: F untouched, the reason given.
  [ "$(cat "$work/full/k")" = old ] || fail "the keys replaced k though the document could not be written"
  [ "$(find "$work/full" -mindepth 1 | wc -l)" = 1 ] || fail "a file was left beside k: $(listing "$work/full")"
  one_line "$work/full.err" "quintavo-odds: the output could not be written: No space left on device" ||
    fail "a full disk: the message does not give the reason in one line: $(cat "$work/full.err")"
  echo "runs: two on one file, planted links and a FIFO, a 252-byte name, a full disk for the document"
}

case "$part" in
  refusals | signals | runs) "$part" ;;
  *) echo "FAIL: unknown part $part" >&2; exit 1 ;;
esac
[ "$status" = 0 ] && echo "PASS: $part"
exit "$status"
