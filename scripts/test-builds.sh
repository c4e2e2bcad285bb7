#!/bin/bash
# Which builds the tests drive. Prints them on one line: "i686 x86_64",
# "x86_64" or "i686"; the probe's line (scripts/probe32.sh) goes to stderr.
#
#   test-builds.sh [WINE_ROOT]
#   test-builds.sh --check
#
# CV_TEST_BUILDS chooses:
#   unset or auto  both builds where this machine runs 32-bit Windows programs
#                  under Wine in the bed, the x86_64 build alone where it
#                  cannot run 32-bit code;
#   both, i686     these, and only where 32-bit programs run here: elsewhere
#                  this fails at once with the probe's answer;
#   x86_64         the x86_64 build alone; the probe is not run.
# Where this machine runs 32-bit code but Wine in the bed could not start a
# 32-bit program (the probe's answer "broken"), every choice but x86_64 fails:
# the shipped build could run here, so the tests do not go on without it.
# WINE_ROOT goes to the probe. --check only checks CV_TEST_BUILDS, at once.
#
# Exit code: 0 with a choice; 1 a build that was asked for cannot run here, or
# the bed is broken; 2 no such choice, or the probe could not be run.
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
[ "${1:-}" = --check ] && exit 0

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
    3)
        echo "test-builds: CV_TEST_BUILDS=$choice: this machine runs 32-bit code, but Wine in the bed could not start a 32-bit Windows program (see the probe32 line): the tests stop rather than go on without the shipped i686 installer" >&2
        exit 1
        ;;
    *) exit 2 ;;
esac
