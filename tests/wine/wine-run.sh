#!/bin/bash
# Runs one Windows program, 32- or 64-bit, under Wine 10 in the bed
# (scripts/wine-bed.sh) in a prefix of its own.
#
#   wine-run.sh WINE_ROOT PROGRAM [ARGS...]
#
# PROGRAM is a Linux path (absolute, or relative to the current folder), a
# Windows path, or a program that Wine finds itself.
#
# WINE_ROOT is a folder in the build tree. A pristine prefix is made there once
# (under a lock, so parallel tests wait for it); every run gets a fresh copy of
# it and a HOME of its own, both removed afterwards unless CV_KEEP_WINE_RUNS=1.
# The source tree (with the build trees in it) and WINE_ROOT appear inside the
# bed at the paths they have here. Wine's debug channels are off
# (WINEDEBUG=-all) unless CV_WINEDEBUG names others.
#
# Every Wine process of a run lives in a PID namespace of the run's own. When
# TERM or INT ends the run, or its limit passes, the namespace is ended, which
# ends all of them, and the run's folder is removed once they are gone
# (a prefix that was being made too). CV_WINE_RUN_LIMIT, a whole number of
# seconds, limits the run once the bed is there: making the prefix, if that is
# needed, and the program; at the limit the run ends so and prints one line
# that names it. SIGKILL cannot be caught: the namespace still ends with the
# script's own processes, but the run's folder stays.
#
# The exit code is the program's; 125 when the bed or the prefix cannot be
# had, or CV_WINE_RUN_LIMIT is not a number of seconds; 143 or 130 when TERM
# or INT ended the run; 124 when its limit passed.
set -u

root=$1; shift
program=$1; shift

# The bed runs the program from /: a relative path to a file here becomes an
# absolute one. Windows paths (C:\...) and names that Wine finds itself
# (wineboot) are passed on as they are.
case $program in
    /*) ;;
    *) [ -f "$program" ] && program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")" ;;
esac

here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
bed="$source_root/scripts/wine-bed.sh"

mkdir -p "$root"
root=$(cd "$root" && pwd)
binds=(--bind "$source_root")
case $root/ in
    "$source_root"/*) ;;
    *) binds+=(--bind "$root") ;;
esac
program_dir=$(cd "$(dirname "$program")" 2>/dev/null && pwd) || program_dir=
case $program_dir/ in
    "$source_root"/* | "$root"/* | /) ;;
    *) binds+=(--bind "$program_dir") ;;
esac

export WINEDEBUG=${CV_WINEDEBUG:--all}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEARCH=win64
unset WINELOADER WINESERVER

limit=${CV_WINE_RUN_LIMIT:-}
case $limit in
    *[!0-9]* | 0*)
        echo "wine-run: CV_WINE_RUN_LIMIT must be a whole number of seconds, 1 or more, not \"$limit\"" >&2
        exit 125 ;;
esac

"$bed" ensure >&2 || exit 125

# How the run is ended from outside: 143 (TERM, from a time limit), 130 (INT,
# from the terminal) or 124 (this run's own limit). The handlers only note it;
# the run waits for its steps in the background, so that it sees the note at
# once and ends what it started (end_run).
stopped=
trap 'stopped=${stopped:-143}' TERM
trap 'stopped=${stopped:-130}' INT
trap 'stopped=${stopped:-124}' ALRM

# The run's own limit: a watchdog in a session of its own, ended as a whole
# when the run ends, which sends ALRM to this script when the time has passed,
# if the script is still its parent.
watchdog=
if [ -n "$limit" ]; then
    setsid sh -c 'sleep "$1"; [ "$(cut -d " " -f 4 /proc/$$/stat)" = "$2" ] && kill -ALRM "$2"' \
        - "$limit" "$$" </dev/null &
    watchdog=$!
fi
stop_watchdog() {
    [ -n "$watchdog" ] || return 0
    kill -TERM -- "-$watchdog" 2>/dev/null
    wait "$watchdog" 2>/dev/null
    watchdog=
}

# Every Wine run of this script runs in a PID namespace of its own, in the
# background. The end of the namespace's first process ends every process in
# it, the ones that Wine starts in sessions of their own (its server, the
# Windows processes) among them, and that first process ends only after all
# of them have. If unshare, its parent, is killed, the first process is killed
# with it (--kill-child).
wine_pid=
start_in_bed() {
    unshare --pid --fork --kill-child -- "$bed" run "${binds[@]}" -- "$@" &
    wine_pid=$!
}
# The state letter of process $1 and its start time, empty when it is gone.
process_state() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=(${stat##*) })
    echo "${stat[0]} ${stat[19]}"
}
end_wine_run() {
    [ -n "$wine_pid" ] || return 0
    # unshare is stopped first, so that it forks no namespace meanwhile; then
    # it and the namespace's first process are killed together (killed
    # first, unshare would complain that it cannot pass SIGKILL on).
    local state first=
    kill -STOP "$wine_pid" 2>/dev/null
    while state=$(process_state "$wine_pid"); [ -n "$state" ]; do
        case ${state%% *} in T | Z | X) break ;; esac
        sleep 0.01
    done
    [ -n "$state" ] && first=$(cat "/proc/$wine_pid/task/$wine_pid/children" 2>/dev/null)
    local started=${first:+$(process_state "$first")}
    kill -KILL "$wine_pid" $first 2>/dev/null
    wait "$wine_pid" 2>/dev/null
    wine_pid=
    [ -n "$first" ] || return 0
    while state=$(process_state "$first"); [ -n "$state" ]; do
        [ "${state#* }" = "${started#* }" ] || break
        case ${state%% *} in Z | X) break ;; esac
        sleep 0.02
    done
}

# A noted signal ends the wait at once.
status=
wait_for() {
    [ -z "$stopped" ] && wait "$1"
    status=$?
    [ -z "$stopped" ]
}

run=
making_prefix=
lock_pid=
remove_run() {
    [ -n "$run" ] && [ "${CV_KEEP_WINE_RUNS:-0}" != 1 ] && rm -rf "$run"
    run=
}
# The end of a run ended from outside: its Wine processes, a prefix that was
# half made, its folder, the watchdog.
end_run() {
    trap '' TERM INT ALRM
    [ -n "$lock_pid" ] && kill "$lock_pid" 2>/dev/null
    end_wine_run
    if [ -n "$making_prefix" ]; then
        rm -rf "$root/pristine" "$root/pristine-home"
    fi
    remove_run
    stop_watchdog
    if [ "$stopped" = 124 ]; then
        local folder="and its folder removed"
        [ "${CV_KEEP_WINE_RUNS:-0}" = 1 ] && folder="and its folder kept (CV_KEEP_WINE_RUNS=1)"
        echo "wine-run: the run did not end within CV_WINE_RUN_LIMIT=$limit seconds: its Wine processes were ended $folder" >&2
    fi
    exit "$stopped"
}

make_pristine() {
    local pristine="$root/pristine"
    [ -f "$pristine/.ready-v4" ] && return 0
    making_prefix=1
    rm -rf "$pristine" "$root/pristine-home"
    mkdir -p "$root/pristine-home"
    # Child processes do not always inherit WINEDLLOVERRIDES: switch the menu
    # builder off in the prefix itself, so that no run writes .desktop files.
    # Without a window manager, Wine waits about two seconds whenever a
    # managed window is hidden or destroyed; unmanaged windows close at once.
    # The prefix is made as on a machine that runs 32-bit code, also where
    # CV_PRETEND_NO_32BIT=1 hides Wine's 32-bit libraries from the runs.
    CV_PRETEND_NO_32BIT=0 HOME="$root/pristine-home" WINEPREFIX="$pristine" start_in_bed /bin/sh -c '
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add "HKCU\\Software\\Wine\\DllOverrides" /v winemenubuilder.exe /t REG_SZ /d "" /f >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        /usr/lib/wine/wineserver -w' </dev/null
    wait_for "$wine_pid" || end_run
    wine_pid=
    [ -f "$pristine/system.reg" ] || { making_prefix=; return 1; }
    # A new prefix links the user's folders (Desktop among them) into HOME;
    # make them real folders so that every copy has its own.
    local users="$pristine/drive_c/users"
    local link
    for link in $(find "$users" -maxdepth 2 -type l 2>/dev/null); do
        rm -f "$link"
        mkdir -p "$link"
    done
    touch "$pristine/.ready-v4"
    making_prefix=
}

# The pristine prefix, made once under a lock that parallel runs wait for
# (flock takes it for this script's descriptor and ends).
exec 9>"$root/.pristine.lock"
flock 9 </dev/null &
lock_pid=$!
wait_for "$lock_pid" || end_run
lock_pid=
make_pristine
exec 9>&-
[ -z "$stopped" ] || end_run
if [ ! -f "$root/pristine/.ready-v4" ]; then
    echo "wine-run: could not make the Wine prefix in $root/pristine" >&2
    stop_watchdog
    exit 125
fi

mkdir -p "$root/runs"
run=$(mktemp -d "$root/runs/run.XXXXXX")
# The system folders hold only Wine's own binaries, which no run changes:
# link them; copy everything else (registry, user folders, ini files).
shared_folders=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)
mkdir -p "$run/prefix/drive_c/windows"
tar -C "$root/pristine" "${shared_folders[@]/#/--exclude=./}" -cf - . | tar -C "$run/prefix" -xf -
for folder in "${shared_folders[@]}"; do
    [ -d "$root/pristine/$folder" ] && cp -al "$root/pristine/$folder" "$run/prefix/$folder"
done
mkdir -p "$run/home"
[ -z "$stopped" ] || end_run
export WINEPREFIX="$run/prefix"
export HOME="$run/home"
export XDG_CONFIG_HOME="$run/home/.config" XDG_DATA_HOME="$run/home/.local/share"
export XDG_CACHE_HOME="$run/home/.cache"
export CV_WINE_RUN="$run"

# The program, with this script's input, then the end of what is left of this
# run in the bed: only the processes of this run's prefix, which its
# wineserver ends.
start_in_bed /bin/sh -c '
    /usr/lib/wine/wine64 "$@"
    status=$?
    /usr/lib/wine/wineserver -k >/dev/null 2>&1
    /usr/lib/wine/wineserver -w >/dev/null 2>&1
    exit $status' - "$program" "$@" <&0
wait_for "$wine_pid" || end_run
wine_pid=

stop_watchdog
remove_run
exit $status
