#!/bin/bash
# Installs what is missing, builds the installers and the tests, makes the
# Wine bed if it is not there yet, and runs every test with ctest: the 32-bit
# test programs and the shipped 32-bit installer under Wine 10 in the bed,
# each run in a Wine prefix and an Xvfb display of its own.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1
bash scripts/wine-bed.sh ensure || exit 1

# Every test run starts an Xvfb of its own (tests/wine/own-display.sh).
cd build/i686-tests
ctest -j "$(nproc)" --output-on-failure --timeout 600
