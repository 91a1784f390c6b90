#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `quintavo-odds strategy --keys` aimed at device nodes, as root: the node is
# refused before the work and stays a device. /dev/null, /dev/full and
# /dev/stdout are the program's own names for them, so they are given in a
# private mount namespace whose /dev is a fresh tmpfs holding nodes made for
# the test: the machine's own /dev is never in reach. Skipped (77) without
# root or unshare.
#   keys_devices_test.sh <quintavo-odds>
set -uo pipefail

odds=$(realpath "${1:?usage: keys_devices_test.sh <quintavo-odds>}")
[ "$(id -u)" = 0 ] || { echo "SKIP: device nodes and a private mount namespace need root"; exit 77; }
unshare -m --propagation private true 2>/dev/null ||
  { echo "SKIP: unshare -m is refused here (a container without CAP_SYS_ADMIN?)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/inside.sh" <<'EOF'
set -u
odds=$1 out=$2
mount -t tmpfs -o mode=755 quintavo-test-dev /dev || exit 3
mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/full c 1 7 && ln -s /proc/self/fd/1 /dev/stdout || exit 3
for target in /dev/null /dev/full /dev/stdout; do
  "$odds" strategy --magic 2 --markdown --keys "$target" >"$out/${target##*/}.out" 2>"$out/${target##*/}.err" </dev/null
  echo $? >"$out/${target##*/}.status"
done
stat -c '%n %F %t,%T' /dev/null /dev/full >"$out/nodes"
readlink /dev/stdout >>"$out/nodes" || echo "/dev/stdout is no longer a link" >>"$out/nodes"
exit 0
EOF
unshare -m --propagation private bash "$work/inside.sh" "$odds" "$work" ||
  { echo "FAIL: the private /dev could not be set up (status $?)" >&2; exit 1; }

status=0
for name in null full stdout; do
  reason="it is not a regular file"
  [ "$name" = stdout ] && reason="it is a symbolic link"
  got=$(cat "$work/$name.status")
  [ "$got" = 2 ] || { echo "FAIL: --keys /dev/$name: status $got, not 2" >&2; status=1; }
  [ "$(wc -l <"$work/$name.err")" = 1 ] &&
    grep -qx "quintavo-odds: cannot write the chart's keys to '/dev/$name': $reason" "$work/$name.err" ||
    { echo "FAIL: --keys /dev/$name: $(cat "$work/$name.err")" >&2; status=1; }
  [ -s "$work/$name.out" ] && { echo "FAIL: --keys /dev/$name printed the document after all" >&2; status=1; }
done
want="/dev/null character special file 1,3
/dev/full character special file 1,7
/proc/self/fd/1"
[ "$(cat "$work/nodes")" = "$want" ] || { echo "FAIL: the nodes changed: $(cat "$work/nodes")" >&2; status=1; }
[ "$status" = 0 ] && echo "PASS: /dev/null, /dev/full and /dev/stdout refused, the nodes intact"
exit "$status"
