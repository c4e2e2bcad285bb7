#!/bin/bash
# Installs what is missing, builds both installers and runs every test with
# ctest (the x86_64 programs under wine64, in a private Xvfb display).
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1

. scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT
echo "test: X display $DISPLAY"

cd build/x86_64
ctest -j "$(nproc)" --output-on-failure --timeout 600
