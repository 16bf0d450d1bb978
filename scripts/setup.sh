#!/usr/bin/env bash
# Installs what the build and its tests need on a Debian machine, only where it is missing.
# "setup.sh fuzz" adds what the differential tests of the C compiler (make fuzz-c) need: the
# program generator, the reference compiler and its simulator, and the reducer.
set -euo pipefail

packages=(cmake ninja-build g++ make bison libgtest-dev srecord qt6-base-dev
          libqscintilla2-qt6-dev xvfb xauth tcc python3)
if [ "${1:-}" = fuzz ]; then
    packages+=(csmith gcc-avr avr-libc simavr cvise)
fi

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
