#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line against the real program, with no display at all
# (in English, then in the user's language):
# Qt is forced onto X11 with DISPLAY unset, so an answer that came after the
# application object was made would end in Qt's abort instead.
#   command_line_test.sh <quintavo> <version>
set -uo pipefail

game=$(realpath "${1:?usage: command_line_test.sh <quintavo> <version>}")
version=${2:?usage: command_line_test.sh <quintavo> <version>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

long=$(head -c 80000 /dev/zero | tr '\0' 'x')
newline=$'two\nlines'
bidi=$'a\u202eb'  # turns the rest of the line around on a terminal
# Each row: arguments (a bash array literal) | status | stdout (grep -x pattern, or EMPTY) | stderr (grep -x pattern, or EMPTY)
cases=(
  "(--help)|0|Usage: quintavo \[OPTION\]|EMPTY"
  "(-h)|0|Usage: quintavo \[OPTION\]|EMPTY"
  "(--version)|0|quintavo $version|EMPTY"
  "(--bogus)|2|EMPTY|quintavo: unexpected argument '--bogus'; see quintavo --help"
  "('')|2|EMPTY|quintavo: unexpected argument ''; see quintavo --help"
  "(-platform offscreen)|2|EMPTY|quintavo: unexpected argument '-platform'; see quintavo --help"
  "(--help extra)|2|EMPTY|quintavo: unexpected argument 'extra'; see quintavo --help"
  "(--version --help)|2|EMPTY|quintavo: unexpected argument '--help'; see quintavo --help"
  "(\"\$newline\")|2|EMPTY|quintavo: unexpected argument 'two\\\\nlines'; see quintavo --help"
  "(\"\$bidi\")|2|EMPTY|quintavo: unexpected argument 'a\\\\u202Eb'; see quintavo --help"
  "(\"\$long\")|2|EMPTY|quintavo: unexpected argument 'x{37}\.\.\.'; see quintavo --help"
)

for row in "${cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<<"$row"
  eval "argv=$args"
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$game" "${argv[@]}" >"$work/out" 2>"$work/err"
  got=$?
  label="quintavo ${args:0:60}"
  problem=
  [ "$got" = "$want_status" ] || problem+=" status $got, not $want_status;"
  for stream in out err; do
    want=$([ $stream = out ] && echo "$want_out" || echo "$want_err")
    file="$work/$stream"
    if [ "$want" = EMPTY ]; then
      [ -s "$file" ] && problem+=" std$stream not empty;"
    else
      # Help may run over many lines; every other answer is exactly one line.
      if [ "$args" != "(--help)" ] && [ "$args" != "(-h)" ] && [ "$(wc -l <"$file")" != 1 ]; then
        problem+=" std$stream is $(wc -l <"$file") lines, not 1;"
      fi
      grep -Eqx -- "$want" "$file" || problem+=" std$stream lacks /$want/;"
    fi
  done
  if [ -n "$problem" ]; then
    echo "FAIL: $label:$problem" >&2
    sed 's/^/  out: /' "$work/out" | head -5 >&2
    sed 's/^/  err: /' "$work/err" | head -5 >&2
    status=1
  fi
done

# The same answers in the user's language, chosen as gettext would (LC_ALL,
# LC_MESSAGES, LANG, then LANGUAGE's list unless the locale is C), and the
# English help word for word where no language the game ships is asked for.
# Each row: environment | first line of --help | the refusal of --bogus
english_help=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$game" --help)
languages=(
  "LANG=it_IT.UTF-8|Uso: quintavo \[OPZIONE\]|quintavo: argomento inatteso '--bogus'; vedi quintavo --help"
  "LANG=de_AT.UTF-8|Aufruf: quintavo \[OPTION\]|quintavo: unerwartetes Argument '--bogus'; siehe quintavo --help"
  "LANG=fr_CA.UTF-8|Utilisation : quintavo \[OPTION\]|quintavo : argument inattendu '--bogus' ; voir quintavo --help"
  "LANG=es_MX.UTF-8|Uso: quintavo \[OPCIÓN\]|quintavo: argumento inesperado '--bogus'; consulte quintavo --help"
  "LANG=en_US.UTF-8 LANGUAGE=pt_BR:it:de|Uso: quintavo \[OPZIONE\]|quintavo: argomento inatteso '--bogus'; vedi quintavo --help"
  "LANG=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8|Uso: quintavo \[OPCIÓN\]|quintavo: argumento inesperado '--bogus'; consulte quintavo --help"
  "LANG=es_ES.UTF-8 LC_ALL=C|ENGLISH|quintavo: unexpected argument '--bogus'; see quintavo --help"
  "LANG=C LANGUAGE=it|ENGLISH|quintavo: unexpected argument '--bogus'; see quintavo --help"
  "LANG=pt_BR.UTF-8|ENGLISH|quintavo: unexpected argument '--bogus'; see quintavo --help"
  "LANG=it_IT.UTF-8 LANGUAGE=en:it|ENGLISH|quintavo: unexpected argument '--bogus'; see quintavo --help"
)
for row in "${languages[@]}"; do
  IFS='|' read -r settings want_help want_err <<<"$row"
  read -ra settings_words <<<"$settings"
  run=(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG QT_QPA_PLATFORM=xcb
       "${settings_words[@]}" "$game")
  problem=
  "${run[@]}" --help >"$work/out" 2>"$work/err" || problem+=" --help failed;"
  if [ "$want_help" = ENGLISH ]; then
    [ "$(cat "$work/out")" = "$english_help" ] || problem+=" --help is not the English help;"
  else
    head -1 "$work/out" | grep -Eqx -- "$want_help" || problem+=" --help does not begin /$want_help/;"
    grep -qx -- '  -h, --help .*' "$work/out" && grep -qx -- '      --version .*' "$work/out" ||
      problem+=" --help lacks an option;"
  fi
  "${run[@]}" --bogus >"$work/out" 2>"$work/err"
  [ $? = 2 ] || problem+=" --bogus did not end with status 2;"
  [ "$(cat "$work/err")" = "$want_err" ] || problem+=" --bogus says '$(cat "$work/err")';"
  if [ -n "$problem" ]; then
    echo "FAIL: $settings:$problem" >&2
    status=1
  fi
done

[ "$status" = 0 ] && echo "PASS: ${#cases[@]} command lines and ${#languages[@]} languages, none opened a window"
exit "$status"
