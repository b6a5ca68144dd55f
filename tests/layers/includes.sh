#!/usr/bin/env bash
# Includes run one way, downwards: the platform knows nothing of the game,
# the game nothing of the application layer or of a host, and a host
# nothing of the game but through the application layer. Only a host's
# main.cpp may know both its toolkit and the game. Reads every include line
# of the source tree and lists each that runs against these rules.
#
#   includes.sh SOURCE-DIR
set -euo pipefail
cd "$1"

# What each folder may include besides itself, lowest first.
declare -A may=(
    [shell/vcl]=""
    [shell/host]="shell/vcl"
    [shell/l10n]=""
    [assets]="shell/vcl"
    [game]="shell/vcl assets"
    [inventory]="game shell/vcl assets"
    [rooms]="inventory game shell/vcl assets"
    [app]="rooms inventory game shell/vcl shell/host assets"
    [shell/qt]="app shell/vcl shell/host shell/l10n"
    [shell/web]="app shell/vcl shell/host shell/l10n"
)
folders=(shell/vcl shell/host shell/l10n assets game inventory rooms app shell/qt shell/web)

# The layer a path inside the tree belongs to, empty for none.
layer_of() {
    local f
    for f in "${folders[@]}"; do
        case "$1" in "$f"/*) echo "$f"; return ;; esac
    done
}

found=0
for from in "${folders[@]}"; do
    [ -d "$from" ] || continue
    while IFS= read -r file; do
        # The one place that puts a host and the game together.
        [[ "$file" == */main.cpp ]] && continue
        while IFS= read -r included; do
            if [[ "$included" == */* ]]; then
                to=$(layer_of "$included")
            else
                to=$(layer_of "$(dirname "$file")/$included")
            fi
            [ -z "$to" ] || [ "$to" = "$from" ] && continue
            case " ${may[$from]} " in *" $to "*) continue ;; esac
            echo "$file includes $included: $from may not depend on $to"
            found=$((found + 1))
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done < <(find "$from" -name '*.h' -o -name '*.cpp' | sort)
done

if [ "$found" -ne 0 ]; then
    echo "$found includes run against the layers" >&2
    exit 1
fi
echo "every include runs downwards"
