#!/bin/bash
# Runs a command with an X server of its own.
#
#   own-display.sh COMMAND [ARGS...]
#
# Programs under Wine that run side by side on one X display take the
# keyboard focus and the foreground from each other, which makes tests of
# focus, foreground and Tab order fail at random. So every run gets its own
# Xvfb (scripts/xvfb.sh, on a display number that the server picks itself);
# it is ended, by its process id, when the command ends. The exit code is the
# command's; 125 when no X server could be started.
set -u

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb || exit 125
trap stop_xvfb EXIT
"$@"
