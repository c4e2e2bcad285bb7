#!/bin/bash
# Installs what is missing, builds the installers, makes the Wine bed if it is
# not there yet (scripts/wine-bed.sh) and starts the shipped 32-bit installer
# under Wine 10 there, in a Wine prefix of its own under build/run-wine. Where
# that cannot start a 32-bit program (scripts/probe32.sh: a machine that cannot
# run 32-bit code, or a broken bed or prefix) it starts the x86_64 build of the
# same sources instead, and says why.
#
# With a display ($DISPLAY set) the dialog stays open for you. Without one, a
# private Xvfb is started, a screenshot of the open dialog is saved to
# build/installer.png and the installer is closed again. However the script
# ends (Ctrl-C included), the Wine processes of its prefix end with it.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1
bash scripts/wine-bed.sh ensure || exit 1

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

# The end of every way out: only the processes of this private prefix.
. scripts/xvfb.sh
end_run() {
    scripts/wine-bed.sh run --bind "$root" -- /usr/lib/wine/wineserver -k >/dev/null 2>&1
    stop_xvfb
}
trap end_run EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -n "${DISPLAY:-}" ] && [ -n "${XAUTHORITY:-}" ] && [ -r "$XAUTHORITY" ]; then
    # The bed sees only the build tree: take the display's key along.
    cp "$XAUTHORITY" "$HOME/.Xauthority" && export XAUTHORITY="$HOME/.Xauthority"
fi

# The prefix is made first, as on a machine that runs 32-bit code, also where
# CV_PRETEND_NO_32BIT=1 hides Wine's 32-bit libraries from what runs in it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    CV_PRETEND_NO_32BIT=0 in_bed wineboot -i >/dev/null 2>&1
fi

# The shipped 32-bit build where this machine runs 32-bit Windows programs.
probe=$(bash scripts/probe32.sh --own-prefix)
probe_status=$?
[ -n "$probe" ] && echo "$probe"
why=
case $probe_status in
    0) arch=i686 ;;
    1) arch=x86_64 why="this machine cannot run 32-bit code" ;;
    3) arch=x86_64 why="this machine runs 32-bit code, but Wine in the bed could not start a 32-bit Windows program" ;;
    *) exit 1 ;;
esac
if [ -n "$why" ]; then
    echo "run: $why (see the probe32 line): starting the x86_64 build of the same sources instead of the shipped i686 installer"
fi
installer="$root/build/$arch/installer/CVInstaller.exe"

# The dialog is laid out for 120 DPI ("large fonts"): there its 70 x 205 pixel
# picture fills the 35 x 103 dialog units of its frame exactly.
in_bed reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null 2>&1

if [ -n "${DISPLAY:-}" ]; then
    echo "run: starting $installer on $DISPLAY"
    in_bed "$installer"
    exit $?
fi

start_xvfb || exit 1
echo "run: no display; starting $installer in Xvfb $DISPLAY"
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

# Close the installer.
end_run
wait "$pid" 2>/dev/null
exit $status
