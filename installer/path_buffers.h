// The process-wide paths that the install sequence fills.
#ifndef CVINSTALLER_PATH_BUFFERS_H
#define CVINSTALLER_PATH_BUFFERS_H

#include <windows.h>

extern char g_programDirectory[MAX_PATH];
extern char g_productDirectory[MAX_PATH];
extern char g_productExePath[MAX_PATH];

#endif
