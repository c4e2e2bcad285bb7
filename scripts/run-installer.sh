#!/bin/bash
# Installs what is missing, builds both installers and starts the installer
# (the x86_64 build of the same sources; this machine runs 64-bit Wine only)
# in a Wine prefix of its own under build/run-wine.
#
# With a display ($DISPLAY set) the dialog stays open for you. Without one, a
# private Xvfb is started, a screenshot of the open dialog is saved to
# build/installer.png and the installer is closed again.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1

installer="$root/build/x86_64/installer/CVInstaller.exe"
prefix_root="$root/build/run-wine"
mkdir -p "$prefix_root/home"
export WINEPREFIX="$prefix_root/prefix" HOME="$prefix_root/home"
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d" WINEARCH=win64
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# The dialog is laid out for 120 DPI ("large fonts"): there its 70 x 205 pixel
# picture fills the 35 x 103 dialog units of its frame exactly.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null 2>&1
"$wineserver" -w

if [ -n "${DISPLAY:-}" ]; then
    echo "run: starting $installer on $DISPLAY"
    "$wine" "$installer"
    status=$?
    "$wineserver" -w
    exit $status
fi

. scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT
echo "run: no display; starting the installer in Xvfb $DISPLAY"
# Xvfb has no window manager: let Wine draw the frame and caption itself.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
"$wineserver" -w
"$wine" "$installer" &
pid=$!

found=
for _ in $(seq 1 120); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"SetupCantavoria2600"'; then
        found=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done

status=0
if [ -n "$found" ]; then
    sleep 1
    import -window root "$root/build/installer.png"
    echo "run: the dialog is open; screenshot saved to build/installer.png"
else
    echo "run: the dialog did not appear" >&2
    status=1
fi

# Close the installer: only the processes of this private prefix.
"$wineserver" -k
wait "$pid" 2>/dev/null
exit $status
