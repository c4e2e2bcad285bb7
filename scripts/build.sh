#!/bin/bash
# Configures and builds both installers: build/i686 (shipped) and build/x86_64
# (the same program and the tests). Extra arguments go to both configure steps,
# e.g. -DCV_PAYLOAD_DIR=/path/to/files.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

cmake -S . -B build/i686 -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" "$@" >/dev/null
cmake --build build/i686

cmake -S . -B build/x86_64 -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCV_BUILD_TESTS=ON \
    -DCV_I686_INSTALLER="$root/build/i686/installer/CVInstaller.exe" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" "$@" >/dev/null
cmake --build build/x86_64
