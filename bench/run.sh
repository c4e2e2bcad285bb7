#!/bin/bash
# Benchmark: builds our two installers and an NSIS peer side by side,
# measures size overhead, install and start-up times under Wine and build
# times, and prints a table of medians and ratios. Wine is the one in the bed
# of scripts/wine-bed.sh (made here when missing), never the host's.
# Everything it makes goes under build/bench/ (scripts/probe32.sh builds its
# own programs under build/probe32/ and runs them in the tests' Wine root,
# build/wine).
#
# The install rows run the shipped i686 build beside the 32-bit peer where
# this machine runs 32-bit Windows programs, and the x86_64 build beside the
# 64-bit peer where it cannot (no 32-bit code, or a broken bed):
# scripts/probe32.sh finds out, once a run, and its line goes to bench.py,
# which names the route and its reason in the table.
#
#   bash bench/run.sh [--runs N] [--install-runs N] [--cmake-arg=-DCV_PAYLOAD_DIR=/path]
#
# Takes about two minutes; the measurements are never part of the tests.
set -uo pipefail
cd "$(dirname "$0")/.."

CV_WITH_BENCH=1 bash scripts/setup.sh || exit 1
bash scripts/wine-bed.sh ensure || exit 1

probe=$(bash scripts/probe32.sh)
case $? in
    0 | 1 | 3) echo "$probe" >&2 ;;
    *) exit 1 ;; # the probe has said why
esac

. scripts/xvfb.sh
start_xvfb || exit 1
trap stop_xvfb EXIT
echo "bench: X display $DISPLAY" >&2

python3 -B bench/bench.py "$@" --probe32 "$probe"
