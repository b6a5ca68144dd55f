#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need.
# Runs apt only when something is missing, as root or through sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-l10n-tools qt6-translations-l10n libgl1-mesa-dev libxcb1-dev libx11-dev libxfixes-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    fonts-dejavu-core fonts-liberation
    libxcb1-dev libx11-dev libxfixes-dev
    xvfb xauth openbox x11-utils xdotool wmctrl imagemagick
    desktop-file-utils appstream lintian dpkg-dev weston xwayland qt6-wayland
    dbus-daemon xfwm4 mutter kwin-x11 kwin-wayland fluxbox icewm
    emscripten fonttools chromium chromium-driver python3-selenium
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
