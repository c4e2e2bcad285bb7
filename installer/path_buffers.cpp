// The process-wide paths that the install sequence fills; zero until then.
#include "path_buffers.h"

char g_programDirectory[MAX_PATH];
char g_productDirectory[MAX_PATH];
char g_productExePath[MAX_PATH];
