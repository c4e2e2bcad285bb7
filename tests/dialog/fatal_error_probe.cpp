// A small program that runs into one of the text object's fatal errors, for
// the test of the fatal-error box as a user sees it.
//
//   fatal_error_probe unknown-text [no-focus]   GetText(99)
//   fatal_error_probe negative-text [no-focus]  GetText(-1)
//   fatal_error_probe unknown-language          ToggleLanguage() with language 7
//
// It opens a window of its own first, which has the keyboard focus when the
// error comes (unless "no-focus" is given: then no window of the thread has
// it), so that the box belongs to it. The window's property "CvErrorIcon"
// holds this process's handle of the system's error icon, for comparison with
// the icon of the box. Exit codes other than the fatal-error routine's: 3 when
// the call returned, 4 when the focus could not be arranged, 5 for unknown
// arguments.
#include <windows.h>

#include <string.h>

#include "installer/language_texts.h"

CLanguageSpecificText g_languageSpecificText;

namespace
{
const char kWindowClass[] = "CvFatalErrorProbe";

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

bool OpenWindow(bool focus)
{
    WNDCLASSA windowClass;
    ZeroMemory(&windowClass, sizeof(windowClass));
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA(kWindowClass, "Fatal error probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window)
        return false;
    SetPropA(window, "CvErrorIcon", LoadIcon(nullptr, IDI_ERROR));
    HWND wanted = focus ? window : nullptr;
    // Activation may take a few rounds of messages on a busy machine.
    for (int round = 0; round < 100; ++round)
    {
        SetForegroundWindow(window);
        SetFocus(wanted);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (GetFocus() == wanted)
            return true;
        Sleep(20);
    }
    return false;
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 5;
    bool focus = !(argc > 2 && strcmp(argv[2], "no-focus") == 0);
    if (!OpenWindow(focus))
        return 4;

    if (strcmp(argv[1], "unknown-text") == 0)
        g_languageSpecificText.GetText(99);
    else if (strcmp(argv[1], "negative-text") == 0)
        g_languageSpecificText.GetText(-1);
    else if (strcmp(argv[1], "unknown-language") == 0)
    {
        g_languageSpecificText.m_language = 7;
        g_languageSpecificText.ToggleLanguage();
    }
    else
        return 5;
    return 3;
}
