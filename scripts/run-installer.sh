#!/bin/bash
# Installs what is missing, builds the installers, makes the Wine bed if it is
# not there yet (scripts/wine-bed.sh) and starts the shipped 32-bit installer
# under Wine 10 there, in a Wine prefix of its own under build/run-wine.
#
# With a display ($DISPLAY set) the dialog stays open for you. Without one, a
# private Xvfb is started, a screenshot of the open dialog is saved to
# build/installer.png and the installer is closed again.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1
bash scripts/wine-bed.sh ensure || exit 1

installer="$root/build/i686/installer/CVInstaller.exe"
prefix_root="$root/build/run-wine"
mkdir -p "$prefix_root/home"
export WINEPREFIX="$prefix_root/prefix" HOME="$prefix_root/home"
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d" WINEARCH=win64
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"

# Wine in the bed: the loader, then the server's end of this prefix.
in_bed() {
    scripts/wine-bed.sh run --bind "$root" -- /bin/sh -c '
        /usr/lib/wine/wine64 "$@"
        status=$?
        /usr/lib/wine/wineserver -w
        exit $status' - "$@"
}

if [ -n "${DISPLAY:-}" ] && [ -n "${XAUTHORITY:-}" ] && [ -r "$XAUTHORITY" ]; then
    # The bed sees only the build tree: take the display's key along.
    cp "$XAUTHORITY" "$HOME/.Xauthority" && export XAUTHORITY="$HOME/.Xauthority"
fi

# The dialog is laid out for 120 DPI ("large fonts"): there its 70 x 205 pixel
# picture fills the 35 x 103 dialog units of its frame exactly.
in_bed reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null 2>&1

if [ -n "${DISPLAY:-}" ]; then
    echo "run: starting $installer on $DISPLAY"
    in_bed "$installer"
    exit $?
fi

. scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT
echo "run: no display; starting the installer in Xvfb $DISPLAY"
# Xvfb has no window manager: let Wine draw the frame and caption itself.
in_bed reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
in_bed "$installer" &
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
scripts/wine-bed.sh run --bind "$root" -- /usr/lib/wine/wineserver -k
wait "$pid" 2>/dev/null
exit $status
