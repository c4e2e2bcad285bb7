#!/bin/sh
# Runs a Windows program under Wine with no display and reports two things:
# whether the program itself asked for a window and was refused one, and its
# exit code.
#
#   without-display.sh WINE_ROOT PROGRAM
#
# The exit code alone cannot tell a program that ran from one that never
# started: Wine also ends with 1 when it cannot start a program at all
# ("ShellExecuteEx failed"). What shows that the program ran is Wine's own
# report, on the winediag channel, of a window that no driver could make.
# Explorer, the desktop's process, reports its own refused windows with
# "The explorer process failed to start."; a program that asks for a window
# after it gets the desktop's reason, naming the display server. That second
# report is the one that counts here.
here=$(cd "$(dirname "$0")" && pwd)
refused='err:winediag:nodrv_CreateWindow L"Make sure that your display server is running'

output=$(env -u DISPLAY CV_WINEDEBUG=-all,err+winediag \
    "$here/../wine/wine-run.sh" "$@" 2>&1)
status=$?
printf '%s\n' "$output"
if printf '%s\n' "$output" | grep -qF "$refused"; then
    echo "window refused to the program: yes"
else
    echo "window refused to the program: no"
fi
echo "exit code $status"
