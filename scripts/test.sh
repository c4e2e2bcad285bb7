#!/bin/bash
# Installs what is missing, builds both installers and runs every test with
# ctest (the x86_64 programs under wine64, each run in a Wine prefix and an Xvfb
# display of its own).
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1

# Every test run starts an Xvfb of its own (tests/wine/own-display.sh).
cd build/x86_64
ctest -j "$(nproc)" --output-on-failure --timeout 600
