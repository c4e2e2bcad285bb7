# Sourced: start_xvfb starts a private Xvfb and exports DISPLAY; stop_xvfb ends it.
#
# Xvfb picks a free display number itself and writes it to the pipe it is
# given (-displayfd). When no number comes within 20 seconds, or Xvfb ends
# before it gives one, start_xvfb says so on stderr in a line that starts
# "Xvfb did not start: ", ends the Xvfb it started if that still runs, leaves
# DISPLAY as it was and returns 1.
start_xvfb() {
    local fifo number= status pid
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb did not start: there is no Xvfb on PATH" >&2
        return 1
    fi
    fifo=$(mktemp -u /tmp/cv-xvfb.XXXXXX)
    if ! mkfifo "$fifo"; then
        echo "Xvfb did not start: cannot make the pipe $fifo" >&2
        return 1
    fi
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    pid=$!
    read -r -t 20 number <"$fifo"
    status=$?
    rm -f "$fifo"
    if [ "$status" = 0 ] && [[ $number =~ ^[0-9]+$ ]]; then
        CV_XVFB_PID=$pid
        export DISPLAY=":$number"
        return 0
    fi

    local reason
    if [ "$status" -gt 128 ]; then
        reason="no display number within 20 s"
    else
        # The pipe closed without a number: Xvfb has ended, or is ending.
        local _
        for _ in $(seq 1 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            reason="it closed its pipe without a display number"
        fi
    fi
    if [ -n "${reason:-}" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        reason="it ended with exit code $?"
    fi
    echo "Xvfb did not start: $reason" >&2
    return 1
}
stop_xvfb() {
    if [ -n "${CV_XVFB_PID:-}" ]; then
        kill "$CV_XVFB_PID" 2>/dev/null || true
        wait "$CV_XVFB_PID" 2>/dev/null || true
        CV_XVFB_PID=
    fi
}
