#!/bin/bash
# Benchmark: builds our two installers and an NSIS peer side by side,
# measures size overhead, install and start-up times under Wine and build
# times, and prints a table of medians and ratios. Wine is the one in the bed
# of scripts/wine-bed.sh (made here when missing), never the host's.
# Everything it makes goes under build/bench/.
#
#   bash bench/run.sh [--runs N] [--install-runs N] [--cmake-arg=-DCV_PAYLOAD_DIR=/path]
#
# Takes about two minutes; the measurements are never part of the tests.
set -uo pipefail
cd "$(dirname "$0")/.."

CV_WITH_BENCH=1 bash scripts/setup.sh || exit 1
bash scripts/wine-bed.sh ensure || exit 1

. scripts/xvfb.sh
start_xvfb || exit 1
trap stop_xvfb EXIT
echo "bench: X display $DISPLAY" >&2

python3 -B bench/bench.py "$@"
