#!/usr/bin/env bash
# Photographs the IDE under a virtual X server: the gallery's steps, then the program itself as
# a user starts it. Usage: screenshots.sh <gallery> <orbelle> <folder for the pictures>
set -euo pipefail

gallery=$1
orbelle=$2
out=$3
mkdir -p "$out"
screen="-screen 0 1280x1024x24"

xvfb-run -a -s "$screen" "$gallery" "$out"

# The program on a profile of its own, so the pictures show its first start. ImageMagick's
# `import` photographs it from outside.
if ! command -v import > /dev/null; then
    echo "import (imagemagick) is not installed: the program itself is not photographed" >&2
    exit 0
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home" xvfb-run -a -s "$screen" bash -c '
    "$1" &
    pid=$!
    sleep 1
    import -window root "$2/shell-orbelle-splash.png"
    sleep 3
    import -window root "$2/shell-orbelle.png"
    kill "$pid"
    wait "$pid" || true
' _ "$orbelle" "$out"
echo "$out/shell-orbelle-splash.png"
echo "$out/shell-orbelle.png"
