#!/usr/bin/env bash
# Every text the game marks has a finished translation in every .ts file,
# with the line breaks and the %1, %2 … of its source. lupdate reads the code
# afresh into a copy of each file, so a text added or changed in the code
# and not yet translated shows up here.
# Usage: complete.sh LUPDATE TS_FILE... -- LUPDATE_ARGUMENT...
set -euo pipefail

lupdate=$1
shift
ts_files=()
while [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "${ts_files[@]}"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log"
        exit 1
    }
    # One record per message; print what is wrong with it, if anything.
    awk -v file="$(basename "$ts")" '
        BEGIN { RS = "</message>"; problems = 0 }
        function between(text, opening, closing,    from, to) {
            from = index(text, opening)
            if (from == 0) return ""
            text = substr(text, from + length(opening))
            to = index(text, closing)
            return to ? substr(text, 1, to - 1) : ""
        }
        function count(text, what,    n, at) {
            n = 0
            while ((at = index(text, what)) > 0) { n++; text = substr(text, at + length(what)) }
            return n
        }
        index($0, "<source>") {
            source = between($0, "<source>", "</source>")
            tag = between($0, "<translation", ">")
            translation = between($0, "<translation" tag ">", "</translation>")
            why = ""
            if (tag ~ /unfinished/) why = "not translated"
            else if (tag ~ /vanished|obsolete/) why = "no longer in the code (build the target update_translations)"
            else if (translation == "") why = "empty translation"
            else if (count(source, "\n") != count(translation, "\n")) why = "other line breaks than the source"
            else for (n = 1; n <= 9; n++)
                if (count(source, "%" n) != count(translation, "%" n)) why = "%" n " differs from the source"
            if (why != "") { printf "%s: %s: %s\n", file, why, source; problems++ }
        }
        END { exit problems > 0 }
    ' "$copy" || status=1
done
[ "$status" -eq 0 ] && echo "every text is translated in ${#ts_files[@]} file(s)"
exit "$status"
