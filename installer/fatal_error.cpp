// The fatal-error routine: one box, then the end of the process.
#include <windows.h>
#include <stdlib.h>

#include "fatal_error.h"

void AbnormalProgramTermination(const char* text)
{
    // The box belongs to whichever window of this thread has the keyboard
    // focus; with none it has no owner, and MB_SYSTEMMODAL with
    // MB_SETFOREGROUND still puts it in front of everything.
    HWND owner = GetFocus();
    MessageBoxA(owner, text, "Abnormal Program Termination",
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL | MB_SETFOREGROUND);
    exit(EXIT_CODE_FAILED);
}
