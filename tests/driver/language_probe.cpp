// Ends with the system default language identifier as its exit code. It
// stays a moment first: the driver finds a program that it started with a
// locale by watching the process list.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Sleep(300);
    return GetSystemDefaultLangID();
}
