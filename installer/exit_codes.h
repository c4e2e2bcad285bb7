// The installer's exit codes, so that whatever started it can tell how it
// ended.
#ifndef CVINSTALLER_EXIT_CODES_H
#define CVINSTALLER_EXIT_CODES_H

#include <windows.h>

// The installation was completed.
#define EXIT_CODE_INSTALLED 0
// A fatal error, an installation that could not be completed, or a dialog
// that could not be created.
#define EXIT_CODE_FAILED 1
// The user ended the dialog without installing.
#define EXIT_CODE_NOT_INSTALLED 2

// The exit code after the dialog's modal run: its result (-1 when it could
// not be created) and whether the installation was completed in it.
int ExitCodeAfterDialog(INT_PTR dialogResult, int installationCompleted);

#endif
