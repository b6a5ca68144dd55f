#!/usr/bin/env bash
# The real program's command line, with no display at all: help, version,
# unknown options, and a clear word instead of an abort when there is no
# display, each in the game's language. English unless a case says.
set -uo pipefail
game=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run STATUS ENV... -- ARGS...: runs the game with no display in sight.
run() {
    local expected=$1
    shift
    local vars=()
    while [ "$1" != "--" ]; do vars+=("$1"); shift; done
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "${vars[@]}" \
        timeout 60 "$game" "$@" >"$out" 2>"$err" </dev/null || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL: '$*' exited with $status, expected $expected; it said:" >&2
        cat "$out" "$err" >&2
        failures=$((failures + 1))
        return 1
    fi
}
expect() { # expect FILE PATTERN WHAT
    grep -q -- "$2" "$1" || { echo "FAIL: $3: $(cat "$1")" >&2; failures=$((failures + 1)); }
}
one_line() { # one_line FILE WHAT
    [ "$(wc -l <"$1")" -eq 1 ] || { echo "FAIL: $2 said more than one line: $(cat "$1")" >&2; failures=$((failures + 1)); }
}

run 0 -- --help && expect "$out" "^Usage: sector-one" "--help"
run 0 -- -h && expect "$out" "--version" "-h"
run 0 -- --help-all && expect "$out" "--platform" "--help-all lists Qt's options"
run 0 -- --version && expect "$out" "^sector-one [0-9]" "--version"
run 2 -- --no-such-option && expect "$err" "Unknown option 'no-such-option'" "an unknown option"
[ -s "$out" ] && { echo "FAIL: an unknown option printed to standard output" >&2; failures=$((failures + 1)); }
run 2 -- -platform && expect "$err" "Missing value" "a missing value"
run 2 -- saved.json leftover && expect "$err" "Unexpected argument 'leftover'" "a stray argument"

# In Russian: the system's language, the C locale, or asked for.
run 0 LANG=ru_RU.UTF-8 -- --help && expect "$out" "^Использование: sector-one \[параметры\]" "--help in Russian"
run 0 LANG=C -- -h && expect "$out" "^Параметры:" "--help in the C locale"
run 0 -- --lang ru --help && expect "$out" "Вывести версию и выйти" "--help with --lang ru"
run 0 LANG=ru_RU.UTF-8 -- --lang=en --help && expect "$out" "^Usage: sector-one" "--help with --lang=en"
run 2 LANG=ru_RU.UTF-8 -- --no-such-option && expect "$err" "Неизвестный параметр «no-such-option»" \
    "an unknown option in Russian" && expect "$err" "Подробнее: «sector-one --help»" "the hint in Russian"
run 1 LANG=ru_RU.UTF-8 -- && expect "$err" "дисплей не найден" "no display, in Russian" && one_line "$err" "no display"

run 1 -- && expect "$err" "no display found" "no display" && one_line "$err" "no display"
run 1 QT_QPA_PLATFORM=xcb -- && expect "$err" "no display found" "xcb chosen, no display"
# A display that is named but not there: Qt's own abort is caught.
run 1 DISPLAY=:99999 XDG_RUNTIME_DIR=/nonexistent -- && expect "$err" "cannot open a window" "a display not there" &&
    one_line "$err" "a display not there"
run 1 LANG=C.UTF-8 DISPLAY=:99999 XDG_RUNTIME_DIR=/nonexistent -- &&
    expect "$err" "не удаётся открыть окно (could not connect to display" "a display not there" &&
    one_line "$err" "a display not there"
[ "$failures" -eq 0 ] || exit 1
echo "command line: passed"
