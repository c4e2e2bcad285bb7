# Sourced: starts a private Xvfb and exports DISPLAY; stop_xvfb ends it.
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    CV_XVFB_PID=$!
    local number
    read -r number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$number"
}
stop_xvfb() {
    if [ -n "${CV_XVFB_PID:-}" ]; then
        kill "$CV_XVFB_PID" 2>/dev/null || true
        wait "$CV_XVFB_PID" 2>/dev/null || true
        CV_XVFB_PID=
    fi
}
