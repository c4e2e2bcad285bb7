#!/bin/bash
# Configures and builds the installers and the tests:
#   build/i686        the shipped 32-bit installer;
#   build/x86_64      the same sources for 64-bit Windows (kept 32/64-bit clean);
#   build/i686-tests  the tests, 32-bit programs like the installer that they
#                     drive (GoogleTest needs the posix thread model's compilers).
# Extra arguments go to every configure step, e.g. -DCV_PAYLOAD_DIR=/path/to/files.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

configure_and_build() {
    local tree=$1 toolchain=$2
    shift 2
    cmake -S . -B "build/$tree" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain.cmake" "$@" >/dev/null
    cmake --build "build/$tree"
}

configure_and_build i686 toolchain-i686-w64-mingw32 -DCV_BUILD_TESTS=OFF "$@"
configure_and_build x86_64 toolchain-x86_64-w64-mingw32 -DCV_BUILD_TESTS=OFF "$@"
configure_and_build i686-tests toolchain-i686-w64-mingw32-posix -DCV_BUILD_TESTS=ON \
    -DCV_INSTALLER_UNDER_TEST="$root/build/i686/installer/CVInstaller.exe" \
    -DCV_I686_INSTALLER="$root/build/i686/installer/CVInstaller.exe" \
    -DCV_X86_64_INSTALLER="$root/build/x86_64/installer/CVInstaller.exe" "$@"
