#!/bin/bash
# Can this machine run 32-bit Windows programs under Wine 10 in the bed?
#
#   probe32.sh [WINE_ROOT | --own-prefix]
#
# Starts a 32-bit Windows program of its own (scripts/probe32/hello32.c, which
# ends with exit code 32) through tests/wine/wine-run.sh in WINE_ROOT (default
# build/wine, the Wine root that the tests share); with --own-prefix, in the
# caller's own prefix instead (WINEPREFIX, with its HOME and Wine settings).
# Wine's output goes to build/probe32/wine.log. The first run in a Wine root
# also makes its prefix (about 20 seconds); the Wine run is given 15 minutes,
# or CV_WINE_RUN_LIMIT seconds where that is set (as the tests set it).
# It also runs a small Linux check (scripts/probe32/code32.c) of whether the
# processor lets a program into 32-bit code at all, which tells a machine that
# cannot run 32-bit code from a bed that is broken.
# Prints one line, "probe32: yes: ...", "probe32: no: ..." or
# "probe32: broken: ...".
#
# Exit code: 0 yes; 1 no: this machine cannot run 32-bit code; 3 broken: this
# machine runs 32-bit code, but Wine in the bed could not start a 32-bit
# Windows program (a damaged bed or prefix), which no caller may take for no;
# 2 the probe itself could not be run (no compiler, no bed, no prefix, or Wine
# did not end in time).
#
# CV_PRETEND_NO_32BIT=1 makes a machine that can run 32-bit code behave as one
# that cannot: Wine in the bed then has no 32-bit Windows libraries
# (scripts/wine-bed.sh), so no 32-bit program starts, and the Linux check
# reports what such a machine reports. It proves the route for such machines.
# CV_PRETEND_BROKEN_BED=1 makes any machine behave as one that runs 32-bit
# code with a broken bed: the Linux check is taken as passed, and Wine runs
# without its 32-bit Windows libraries, as above. It proves that such a bed
# stops the tests.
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
elif [ "${CV_PRETEND_BROKEN_BED:-0}" = 1 ]; then
    segment_status=0
    segment_reason="32-bit code ran (pretended: CV_PRETEND_BROKEN_BED=1)"
    export CV_PRETEND_NO_32BIT=1 # Wine's 32-bit libraries hidden: the broken bed
else
    segment_reason=$("$out/code32" 2>&1)
    segment_status=$?
    [ -n "$segment_reason" ] || segment_reason="the check ended with status $segment_status"
fi

bash scripts/wine-bed.sh ensure >&2 || fail "the Wine bed is not there"
# Wine gets a generous limit: the first run in a Wine root also makes its
# prefix (about 20 seconds). timeout ends the process group that it starts;
# where CV_WINE_RUN_LIMIT sets the limit, wine-run.sh keeps to it too.
limit=${CV_WINE_RUN_LIMIT:-900}
log="$out/wine.log"
if [ -n "$own_prefix" ]; then
    [ -n "${WINEPREFIX:-}" ] || fail "--own-prefix without WINEPREFIX"
    prefix=$WINEPREFIX
    timeout -k 10 "$limit" scripts/wine-bed.sh run --bind "$root" -- /usr/lib/wine/wine64 "$out/hello32.exe" >"$log" 2>&1
else
    prefix=$wine_root
    timeout -k 10 "$limit" tests/wine/wine-run.sh "$wine_root" "$out/hello32.exe" >"$log" 2>&1
fi
wine_status=$?

if [ "$wine_status" = 32 ]; then
    echo "probe32: yes: this machine runs 32-bit Windows programs (Wine 10 in the bed started one)"
    exit 0
fi
case $wine_status in
    124 | 137) fail "Wine in the bed did not end within $limit seconds while it started a 32-bit program in $prefix (its output: $log)" ;;
    125) fail "no Wine prefix could be had in $prefix (Wine's output: $log)" ;;
esac
if [ "$segment_status" != 0 ]; then
    echo "probe32: no: this machine cannot run 32-bit code, so no Wine can start a 32-bit Windows program here: $segment_reason. Some virtual machines and kernels give programs no 32-bit code segment."
    exit 1
fi
echo "probe32: broken: this machine runs 32-bit code ($segment_reason), but Wine 10 in the bed could not start a 32-bit Windows program (exit code $wine_status; Wine's output is in $log). The bed or the Wine prefix $prefix is damaged: remake both with rm -rf $(bash scripts/wine-bed.sh path) $prefix, then run the command again."
exit 3
