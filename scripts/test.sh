#!/bin/bash
# Checks CV_TEST_BUILDS, installs what is missing, makes the Wine bed if it is
# not there yet, finds out which builds the tests can drive here
# (scripts/test-builds.sh), builds both installers and those builds' tests and
# runs them all with one ctest:
#   i686    the shipped 32-bit installer, driven by 32-bit test programs;
#   x86_64  the 64-bit build of the same sources, driven by 64-bit ones;
# both where this machine runs 32-bit Windows programs under Wine in the bed,
# x86_64 alone where it cannot run 32-bit code, which is then said before the
# tests and after them. Where it runs 32-bit code but Wine in the bed cannot
# start a 32-bit program, the run stops with exit code 1 and the probe's line.
# CV_TEST_BUILDS=auto|both|i686|x86_64 chooses (scripts/test-builds.sh).
# Every test run has a Wine prefix and an Xvfb display of its own.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/test-builds.sh --check || exit 1
bash scripts/setup.sh || exit 1
bash scripts/wine-bed.sh ensure || exit 1

builds=$(bash scripts/test-builds.sh "$root/build/wine") || exit 1

# What the run proves, said before the tests (present) and after ctest's
# summary (past); loudly where a build is not driven.
report() {
    local drive=$1 was=$2 starts=$3 why rule="test: ======================================================================="
    if [ "$builds" = "i686 x86_64" ]; then
        echo "test: the tests $drive both builds: the shipped i686 installer (32-bit test programs)"
        echo "test: and the x86_64 build of the same sources (64-bit test programs)."
        return
    fi
    if [ "${CV_TEST_BUILDS:-auto}" = auto ]; then
        why="this machine cannot run 32-bit code (see the probe32 line)"
    else
        why="CV_TEST_BUILDS=$CV_TEST_BUILDS"
    fi
    echo "$rule"
    if [ "$builds" = x86_64 ]; then
        echo "test: $why: the tests $drive the x86_64 build of the same sources;"
        echo "test: the shipped i686 installer $was built and checked statically only: no test $starts it."
    else
        echo "test: $why: the tests $drive the shipped i686 installer;"
        echo "test: the x86_64 build $was built and checked statically only: no test $starts it."
    fi
    echo "$rule"
}
report drive is starts

bash scripts/build.sh --tests "$builds" || exit 1

# One ctest over the chosen test trees, so that one summary counts them all.
mkdir -p build/tests
{
    echo "# Made by scripts/test.sh: the test trees of this run."
    for arch in $builds; do
        echo "subdirs(\"$root/build/$arch-tests\")"
    done
} >build/tests/CTestTestfile.cmake

ctest --test-dir build/tests -j "$(nproc)" --output-on-failure --timeout 600
status=$?
report drove was started
exit $status
