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
# it and a HOME of its own, both removed afterwards unless CV_KEEP_WINE_RUNS=1,
# also when TERM or INT ends the run (its Wine processes are ended first).
# The source tree (with the build trees in it) and WINE_ROOT appear inside the
# bed at the paths they have here. Wine's debug channels are off
# (WINEDEBUG=-all) unless CV_WINEDEBUG names others. The exit code is the
# program's; 125 when the bed or the prefix cannot be had; 143 or 130 when TERM
# or INT ended the run.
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

"$bed" ensure >&2 || exit 125

# In the bed: Wine's loader and server.
in_bed() {
    "$bed" run "${binds[@]}" -- "$@"
}

make_pristine() {
    local pristine="$root/pristine"
    [ -f "$pristine/.ready-v4" ] && return 0
    rm -rf "$pristine" "$root/pristine-home"
    mkdir -p "$root/pristine-home"
    # Child processes do not always inherit WINEDLLOVERRIDES: switch the menu
    # builder off in the prefix itself, so that no run writes .desktop files.
    # Without a window manager, Wine waits about two seconds whenever a
    # managed window is hidden or destroyed; unmanaged windows close at once.
    # The prefix is made as on a machine that runs 32-bit code, also where
    # CV_PRETEND_NO_32BIT=1 hides Wine's 32-bit libraries from the runs.
    CV_PRETEND_NO_32BIT=0 HOME="$root/pristine-home" WINEPREFIX="$pristine" in_bed /bin/sh -c '
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add "HKCU\\Software\\Wine\\DllOverrides" /v winemenubuilder.exe /t REG_SZ /d "" /f >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        /usr/lib/wine/wineserver -w'
    [ -f "$pristine/system.reg" ] || return 1
    # A new prefix links the user's folders (Desktop among them) into HOME;
    # make them real folders so that every copy has its own.
    local users="$pristine/drive_c/users"
    local link
    for link in $(find "$users" -maxdepth 2 -type l 2>/dev/null); do
        rm -f "$link"
        mkdir -p "$link"
    done
    touch "$pristine/.ready-v4"
}

(
    flock 9
    make_pristine
) 9>"$root/.pristine.lock"

if [ ! -f "$root/pristine/.ready-v4" ]; then
    echo "wine-run: could not make the Wine prefix in $root/pristine" >&2
    exit 125
fi

# The end of a run, in the bed: only the processes of this run's prefix, which
# its wineserver ends; then the run's folder goes.
end_wine='
    /usr/lib/wine/wineserver -k >/dev/null 2>&1
    /usr/lib/wine/wineserver -w >/dev/null 2>&1'
remove_run() {
    [ -n "$run" ] && [ "${CV_KEEP_WINE_RUNS:-0}" != 1 ] && rm -rf "$run"
}

# Ended from outside (TERM from a time limit, INT from the terminal): the same
# end as a normal one.
run=
wine_started=
program_pid=
end_run() {
    trap '' TERM INT
    [ -n "$program_pid" ] && kill -TERM "$program_pid" 2>/dev/null
    [ -n "$wine_started" ] && in_bed /bin/sh -c "$end_wine"
    remove_run
    exit "$1"
}
trap 'end_run 143' TERM
trap 'end_run 130' INT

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
export WINEPREFIX="$run/prefix"
export HOME="$run/home"
export XDG_CONFIG_HOME="$run/home/.config" XDG_DATA_HOME="$run/home/.local/share"
export XDG_CACHE_HOME="$run/home/.cache"
export CV_WINE_RUN="$run"

# The program, then the end of what is left of this run. It runs in the
# background, with this script's input, so that a signal is handled at once
# rather than when the program ends.
wine_started=1
in_bed /bin/sh -c '
    /usr/lib/wine/wine64 "$@"
    status=$?'"$end_wine"'
    exit $status' - "$program" "$@" <&0 &
program_pid=$!
wait "$program_pid"
status=$?
wine_started= program_pid=

remove_run
exit $status
