// The installer's one way out of a condition it cannot go on from.
#ifndef CVINSTALLER_FATAL_ERROR_H
#define CVINSTALLER_FATAL_ERROR_H

// The process's exit code after a fatal error: not 0, so that an installation
// that could not go on never reads as a success.
#define FATAL_ERROR_EXIT_CODE 1

// Shows the text in a system-modal error box and ends the process
// through exit(), so the functions registered with atexit still run.
[[noreturn]] void AbnormalProgramTermination(const char* text);

#endif
