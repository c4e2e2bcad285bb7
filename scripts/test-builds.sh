#!/bin/bash
# Which builds the tests drive. Prints them on one line: "i686 x86_64",
# "x86_64" or "i686"; the probe's line (scripts/probe32.sh) goes to stderr.
#
#   test-builds.sh [WINE_ROOT]
#
# CV_TEST_BUILDS chooses:
#   unset or auto  both builds where this machine runs 32-bit Windows programs
#                  under Wine in the bed, else the x86_64 build alone;
#   both, i686     these, and only where 32-bit programs run here: elsewhere
#                  this fails at once with the probe's answer;
#   x86_64         the x86_64 build alone; the probe is not run.
# WINE_ROOT goes to the probe.
#
# Exit code: 0 with a choice; 1 a build that was asked for cannot run here;
# 2 no such choice, or the probe could not be run.
set -uo pipefail
cd "$(dirname "$0")/.."

choice=${CV_TEST_BUILDS:-auto}
case $choice in
    auto | both | i686 | x86_64) ;;
    *)
        echo "test-builds: CV_TEST_BUILDS=$choice is none of auto, both, i686, x86_64" >&2
        exit 2
        ;;
esac

if [ "$choice" = x86_64 ]; then
    echo "x86_64"
    exit 0
fi

probe=$(bash scripts/probe32.sh "$@")
status=$?
[ -n "$probe" ] && echo "$probe" >&2
case $status in
    0)
        case $choice in
            auto | both) echo "i686 x86_64" ;;
            i686) echo "i686" ;;
        esac
        ;;
    1)
        if [ "$choice" = auto ]; then
            echo "x86_64"
        else
            echo "test-builds: CV_TEST_BUILDS=$choice needs 32-bit Windows programs to run, and they cannot run here" >&2
            exit 1
        fi
        ;;
    *) exit 2 ;;
esac
