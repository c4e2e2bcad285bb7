// The installer's one way out of a condition it cannot go on from.
#ifndef CVINSTALLER_FATAL_ERROR_H
#define CVINSTALLER_FATAL_ERROR_H

#include "exit_codes.h"

// Shows the text in a system-modal error box and ends the process
// through exit() with EXIT_CODE_FAILED, so the functions registered with
// atexit still run.
[[noreturn]] void AbnormalProgramTermination(const char* text);

#endif
