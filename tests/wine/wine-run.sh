#!/bin/bash
# Runs one Windows program under 64-bit Wine in a prefix of its own.
#
#   wine-run.sh WINE_ROOT PROGRAM [ARGS...]
#
# WINE_ROOT is a folder in the build tree. A pristine prefix is made there once
# (under a lock, so parallel tests wait for it); every run gets a fresh copy of
# it and a HOME of its own, both removed afterwards unless CV_KEEP_WINE_RUNS=1.
# The exit code is the program's.
set -u

root=$1; shift
program=$1; shift

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEARCH=win64
unset WINELOADER WINESERVER

mkdir -p "$root"
root=$(cd "$root" && pwd)

make_pristine() {
    local pristine="$root/pristine"
    [ -f "$pristine/.ready-v3" ] && return 0
    rm -rf "$pristine" "$root/pristine-home"
    mkdir -p "$root/pristine-home"
    HOME="$root/pristine-home" WINEPREFIX="$pristine" "$wine" wineboot -i >/dev/null 2>&1
    # Child processes do not always inherit WINEDLLOVERRIDES: switch the menu
    # builder off in the prefix itself, so that no run writes .desktop files.
    HOME="$root/pristine-home" WINEPREFIX="$pristine" "$wine" reg add \
        'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d "" /f >/dev/null 2>&1
    # Without a window manager, Wine waits about two seconds whenever a managed
    # window is hidden or destroyed; unmanaged windows close at once.
    HOME="$root/pristine-home" WINEPREFIX="$pristine" "$wine" reg add \
        'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    HOME="$root/pristine-home" WINEPREFIX="$pristine" "$wineserver" -w
    # A new prefix links the user's folders (Desktop among them) into HOME;
    # make them real folders so that every copy has its own.
    local users="$pristine/drive_c/users"
    local link
    for link in $(find "$users" -maxdepth 2 -type l 2>/dev/null); do
        rm -f "$link"
        mkdir -p "$link"
    done
    touch "$pristine/.ready-v3"
}

(
    flock 9
    make_pristine
) 9>"$root/.pristine.lock"

if [ ! -f "$root/pristine/.ready-v3" ]; then
    echo "wine-run: could not make the Wine prefix in $root/pristine" >&2
    exit 125
fi

mkdir -p "$root/runs"
run=$(mktemp -d "$root/runs/run.XXXXXX")
# The system folder holds only Wine's own binaries, which no run changes:
# link it; copy everything else (registry, user folders, ini files).
mkdir -p "$run/prefix"
tar -C "$root/pristine" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$run/prefix" -xf -
cp -al "$root/pristine/drive_c/windows/system32" "$run/prefix/drive_c/windows/"
mkdir -p "$run/home"
export WINEPREFIX="$run/prefix"
export HOME="$run/home"
export XDG_CONFIG_HOME="$run/home/.config" XDG_DATA_HOME="$run/home/.local/share"
export XDG_CACHE_HOME="$run/home/.cache"
export CV_WINE_RUN="$run"

"$wine" "$program" "$@"
status=$?

# End what is left of this run: only the processes of this prefix.
"$wineserver" -k >/dev/null 2>&1
"$wineserver" -w >/dev/null 2>&1

if [ "${CV_KEEP_WINE_RUNS:-0}" != 1 ]; then
    rm -rf "$run"
fi
exit $status
