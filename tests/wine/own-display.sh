#!/bin/bash
# Runs a command with an X server of its own.
#
#   own-display.sh COMMAND [ARGS...]
#
# Programs under Wine that run side by side on one X display take the
# keyboard focus and the foreground from each other, which makes tests of
# focus, foreground and Tab order fail at random. So every run gets its own
# Xvfb, on a display number that the server picks itself (-displayfd); it is
# ended, by its process id, when the command ends. The exit code is the
# command's; 125 when no X server could be started.
set -u

xvfb=$(command -v Xvfb) || { echo "own-display: Xvfb not found" >&2; exit 125; }

server=
end_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
}
trap end_server EXIT

fifo=$(mktemp -u /tmp/own-display.XXXXXX)
mkfifo "$fifo" || exit 125
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
display=
read -r -t 20 display <"$fifo"
rm -f "$fifo"
if [ -z "$display" ]; then
    echo "own-display: could not start an X server" >&2
    exit 125
fi
DISPLAY=":$display" "$@"
