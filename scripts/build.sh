#!/bin/bash
# Configures and builds the installers and, when asked, the tests:
#   build/i686          the shipped 32-bit installer;
#   build/x86_64        the same sources for 64-bit Windows (kept 32/64-bit clean);
#   build/i686-tests    the tests as 32-bit programs, which drive build/i686;
#   build/x86_64-tests  the tests as 64-bit programs, which drive build/x86_64.
# Test programs are built with the posix thread model's compilers, which
# GoogleTest needs.
#
#   build.sh [--tests "i686 x86_64"] [CMAKE_ARGS...]
#
# --tests names the test trees to build; the first of them also holds the
# checks that are Linux scripts (the executables' format, the build's inputs,
# the builds' choice), the same for every tree. Both test trees share one Wine
# root, build/wine. Further arguments go to every configure step, e.g.
# -DCV_PAYLOAD_DIR=/path/to/files.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

test_trees=()
if [ "${1:-}" = --tests ]; then
    read -r -a test_trees <<<"${2:-}"
    shift 2
fi

configure_and_build() {
    local tree=$1 toolchain=$2
    shift 2
    cmake -S . -B "build/$tree" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain.cmake" "$@" >/dev/null
    cmake --build "build/$tree"
}

configure_and_build i686 toolchain-i686-w64-mingw32 -DCV_BUILD_TESTS=OFF "$@"
configure_and_build x86_64 toolchain-x86_64-w64-mingw32 -DCV_BUILD_TESTS=OFF "$@"

host_tests=ON
for arch in "${test_trees[@]}"; do
    case $arch in
        i686) toolchain=toolchain-i686-w64-mingw32-posix ;;
        x86_64) toolchain=toolchain-x86_64-w64-mingw32 ;;
        *) echo "build: no test tree for \"$arch\" (i686 or x86_64)" >&2; exit 2 ;;
    esac
    configure_and_build "$arch-tests" "$toolchain" -DCV_BUILD_TESTS=ON \
        -DCV_HOST_TESTS=$host_tests -DCV_WINE_ROOT="$root/build/wine" \
        -DCV_INSTALLER_UNDER_TEST="$root/build/$arch/installer/CVInstaller.exe" \
        -DCV_I686_INSTALLER="$root/build/i686/installer/CVInstaller.exe" \
        -DCV_X86_64_INSTALLER="$root/build/x86_64/installer/CVInstaller.exe" "$@"
    host_tests=OFF
done
