#!/bin/bash
# Installs what the build and the tests need on Debian 12 (as root). Idempotent.
# Wine itself comes with the bed that scripts/wine-bed.sh makes.
set -euo pipefail

packages=(
    cmake ninja-build make python3 git gcc libc6-dev
    g++-mingw-w64-i686-win32 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
    gcc-mingw-w64-i686-win32 gcc-mingw-w64-i686-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64
    googletest
    debootstrap util-linux xvfb x11-utils imagemagick
)
if [ "${CV_WITH_BENCH:-0}" = 1 ]; then
    packages+=(nsis)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
fi
echo "setup: all packages present"
