#!/bin/bash
# Can this machine run 32-bit Windows programs under Wine 10 in the bed?
#
#   probe32.sh [WINE_ROOT | --own-prefix]
#
# Starts a 32-bit Windows program of its own (scripts/probe32/hello32.c, which
# ends with exit code 32) through tests/wine/wine-run.sh in WINE_ROOT (default
# build/wine, the Wine root that the tests share); with --own-prefix, in the
# caller's own prefix instead (WINEPREFIX, with its HOME and Wine settings).
# It also runs a small Linux check (scripts/probe32/code32.c) of whether the
# processor lets a program into 32-bit code at all, which names the reason
# when the answer is no.
# Prints one line, "probe32: yes: ..." or "probe32: no: ...".
#
# Exit code: 0 yes; 1 no; 2 the probe itself could not be run (no compiler,
# no bed).
#
# CV_PRETEND_NO_32BIT=1 makes a machine that can run 32-bit code behave as one
# that cannot: Wine in the bed then has no 32-bit Windows libraries
# (scripts/wine-bed.sh), so no 32-bit program starts, and the Linux check
# reports what such a machine reports. It proves the route for such machines.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
own_prefix=
wine_root=$root/build/wine
case ${1:-} in
    --own-prefix) own_prefix=1 ;;
    "") ;;
    *) wine_root=$1 ;;
esac
out="$root/build/probe32"

fail() {
    echo "probe32: could not probe: $*" >&2
    exit 2
}

mkdir -p "$out" || fail "cannot write $out"
# Both programs are built here, from their sources, when these are newer.
build() {
    local target=$1 source=$2
    shift 2
    [ "$target" -nt "$source" ] && return 0
    "$@" -o "$target.$$" "$source" >"$out/build.log" 2>&1 && mv "$target.$$" "$target" ||
        fail "cannot build $target (see $out/build.log)"
}
command -v gcc >/dev/null || fail "gcc is missing (scripts/setup.sh installs it)"
command -v i686-w64-mingw32-gcc >/dev/null || fail "i686-w64-mingw32-gcc is missing (scripts/setup.sh installs it)"
build "$out/code32" scripts/probe32/code32.c gcc -O2 -fno-pie -no-pie
build "$out/hello32.exe" scripts/probe32/hello32.c i686-w64-mingw32-gcc -O2 -s

# Why 32-bit code cannot run, if it cannot.
if [ "${CV_PRETEND_NO_32BIT:-0}" = 1 ]; then
    segment_status=1
    segment_reason="a far return to the 32-bit code segment (selector 0x23) ends in Segmentation fault (pretended: CV_PRETEND_NO_32BIT=1)"
else
    segment_reason=$("$out/code32" 2>&1)
    segment_status=$?
    [ -n "$segment_reason" ] || segment_reason="the check ended with status $segment_status"
fi

bash scripts/wine-bed.sh ensure >&2 || fail "the Wine bed is not there"
if [ -n "$own_prefix" ]; then
    [ -n "${WINEPREFIX:-}" ] || fail "--own-prefix without WINEPREFIX"
    scripts/wine-bed.sh run --bind "$root" -- /usr/lib/wine/wine64 "$out/hello32.exe" >"$out/wine.log" 2>&1
else
    tests/wine/wine-run.sh "$wine_root" "$out/hello32.exe" >"$out/wine.log" 2>&1
fi
wine_status=$?

if [ "$wine_status" = 32 ]; then
    echo "probe32: yes: this machine runs 32-bit Windows programs (Wine 10 in the bed started one)"
    exit 0
fi
if [ "$wine_status" = 125 ]; then
    fail "no Wine prefix could be made in $wine_root (see above)"
fi
if [ "$segment_status" != 0 ]; then
    echo "probe32: no: this machine cannot run 32-bit code, so no Wine can start a 32-bit Windows program here: $segment_reason. Some virtual machines and kernels give programs no 32-bit code segment."
else
    echo "probe32: no: Wine 10 in the bed could not start a 32-bit Windows program (exit code $wine_status; see $out/wine.log), although this machine runs 32-bit code ($segment_reason)."
fi
exit 1
