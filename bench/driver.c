/* Benchmark driver, an x86_64 program run under Wine in the bed of
 * scripts/wine-bed.sh. Starts one installer, 32- or 64-bit, and times it with
 * QueryPerformanceCounter from inside Wine.
 *
 *   bench-driver ours INSTALLER.EXE
 *       starts the installer, waits for its dialog, clicks the accepting radio
 *       button (1002) and Install (1000), waits for the success box, presses
 *       its OK button and waits for the process to end.
 *   bench-driver silent INSTALLER.EXE TARGET-FOLDER
 *       starts an NSIS installer with /S /D=TARGET-FOLDER and waits for the
 *       process to end.
 *   bench-driver pages INSTALLER.EXE
 *       starts an NSIS installer with its pages, presses Install on its
 *       folder page and waits for the process to end.
 *
 * Prints one line of NAME=VALUE pairs (milliseconds) and exits with 0 when
 * every step was seen, 1 otherwise.
 */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#define CAPTION "SetupCantavoria2600"
#define ID_INSTALL 1000
#define ID_ACCEPT 1002
#define STEP_TIMEOUT_MS 60000

static LARGE_INTEGER g_frequency;
static LARGE_INTEGER g_start;

static double ElapsedMs(void)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)(now.QuadPart - g_start.QuadPart) * 1000.0 / (double)g_frequency.QuadPart;
}

struct WindowSearch
{
    DWORD processId;
    HWND exclude;
    int wantCaption;   /* 1: a dialog of class #32770 with our caption */
    HWND found;
    char otherCaption[64];  /* another dialog of the process, e.g. an error box */
};

static BOOL CALLBACK MatchWindow(HWND window, LPARAM param)
{
    struct WindowSearch* search = (struct WindowSearch*)param;
    DWORD processId = 0;
    char text[64];

    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId || window == search->exclude || !IsWindowVisible(window))
        return TRUE;
    if (search->wantCaption)
    {
        if (!GetClassNameA(window, text, sizeof text) || strcmp(text, "#32770") != 0)
            return TRUE;
        if (!GetWindowTextA(window, text, sizeof text) || strcmp(text, CAPTION) != 0)
        {
            strcpy(search->otherCaption, text);
            return TRUE;
        }
    }
    search->found = window;
    return FALSE;
}

/* Polls for a visible top-level window of the process; NULL when the process
 * ended, another dialog came up instead (named in *otherCaption) or the time
 * ran out. */
static HWND WaitForWindow(HANDLE process, DWORD processId, int wantCaption, HWND exclude,
                          char* otherCaption)
{
    double deadline = ElapsedMs() + STEP_TIMEOUT_MS;
    while (ElapsedMs() < deadline)
    {
        struct WindowSearch search = { processId, exclude, wantCaption, NULL, "" };
        EnumWindows(MatchWindow, (LPARAM)&search);
        if (search.found)
            return search.found;
        if (search.otherCaption[0] && otherCaption)
        {
            strcpy(otherCaption, search.otherCaption);
            return NULL;
        }
        if (WaitForSingleObject(process, 1) == WAIT_OBJECT_0)
            return NULL;
    }
    return NULL;
}

static int Fail(HANDLE process, const char* what, const char* otherCaption)
{
    printf("error=%s elapsed_ms=%.1f", what, ElapsedMs());
    if (otherCaption && otherCaption[0])
        printf(" window=\"%s\"", otherCaption);
    printf("\n");
    fflush(stdout);
    if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
        TerminateProcess(process, 1);
    return 1;
}

static int Start(char* commandLine, PROCESS_INFORMATION* info)
{
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    QueryPerformanceCounter(&g_start);
    if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, info))
    {
        printf("error=CreateProcess(%lu)\n", GetLastError());
        return 0;
    }
    CloseHandle(info->hThread);
    return 1;
}

static int WaitForExit(HANDLE process, double* exitMs, DWORD* exitCode)
{
    if (WaitForSingleObject(process, STEP_TIMEOUT_MS) != WAIT_OBJECT_0)
        return 0;
    *exitMs = ElapsedMs();
    GetExitCodeProcess(process, exitCode);
    return 1;
}

static int DriveOurs(char* commandLine)
{
    PROCESS_INFORMATION info;
    HWND dialog, install, box, ok;
    char other[64] = "";
    double dialogMs, clickMs, successMs, exitMs;
    DWORD exitCode = 0;

    if (!Start(commandLine, &info))
        return 1;
    dialog = WaitForWindow(info.hProcess, info.dwProcessId, 1, NULL, other);
    if (!dialog)
        return Fail(info.hProcess, "no-dialog", other);
    dialogMs = ElapsedMs();

    /* The radio button's click is handled before SendMessage returns; the
     * Install button must be enabled by then. */
    SendMessageA(GetDlgItem(dialog, ID_ACCEPT), BM_CLICK, 0, 0);
    install = GetDlgItem(dialog, ID_INSTALL);
    if (!install || !IsWindowEnabled(install))
        return Fail(info.hProcess, "install-disabled", NULL);
    /* Posted: the click runs the whole install and then the modal success box. */
    clickMs = ElapsedMs();
    PostMessageA(install, BM_CLICK, 0, 0);

    box = WaitForWindow(info.hProcess, info.dwProcessId, 1, dialog, other);
    if (!box)
        return Fail(info.hProcess, "no-success-box", other);
    successMs = ElapsedMs();
    ok = GetDlgItem(box, IDOK);
    if (ok)
        PostMessageA(ok, BM_CLICK, 0, 0);
    else
        PostMessageA(box, WM_COMMAND, IDOK, 0);

    if (!WaitForExit(info.hProcess, &exitMs, &exitCode))
        return Fail(info.hProcess, "no-exit", NULL);
    printf("total_ms=%.1f dialog_ms=%.1f install_ms=%.1f close_ms=%.1f exit_code=%lu\n",
           exitMs, dialogMs, successMs - clickMs, exitMs - successMs, exitCode);
    CloseHandle(info.hProcess);
    return 0;
}

static int RunToEnd(char* commandLine)
{
    PROCESS_INFORMATION info;
    double exitMs;
    DWORD exitCode = 0;

    if (!Start(commandLine, &info))
        return 1;
    if (!WaitForExit(info.hProcess, &exitMs, &exitCode))
        return Fail(info.hProcess, "no-exit", NULL);
    printf("total_ms=%.1f exit_code=%lu\n", exitMs, exitCode);
    CloseHandle(info.hProcess);
    return exitCode == 0 ? 0 : 1;
}

/* An NSIS installer with its pages: waits for its window, presses the
 * default button (1, "Install" on the folder page) and waits for the process
 * to end (the script closes the window when the files are in place). */
static int DriveNsisPages(char* commandLine)
{
    PROCESS_INFORMATION info;
    HWND window, button = NULL;
    double windowMs, clickMs, exitMs, deadline;
    DWORD exitCode = 0;

    if (!Start(commandLine, &info))
        return 1;
    window = WaitForWindow(info.hProcess, info.dwProcessId, 0, NULL, NULL);
    if (!window)
        return Fail(info.hProcess, "no-window", NULL);
    windowMs = ElapsedMs();
    deadline = windowMs + STEP_TIMEOUT_MS;
    while (ElapsedMs() < deadline)
    {
        button = GetDlgItem(window, IDOK);
        if (button && IsWindowEnabled(button) && IsWindowVisible(button))
            break;
        button = NULL;
        Sleep(1);
    }
    if (!button)
        return Fail(info.hProcess, "no-install-button", NULL);
    clickMs = ElapsedMs();
    PostMessageA(button, BM_CLICK, 0, 0);
    if (!WaitForExit(info.hProcess, &exitMs, &exitCode))
        return Fail(info.hProcess, "no-exit", NULL);
    printf("total_ms=%.1f dialog_ms=%.1f install_ms=%.1f exit_code=%lu\n",
           exitMs, windowMs, exitMs - clickMs, exitCode);
    CloseHandle(info.hProcess);
    return exitCode == 0 ? 0 : 1;
}

/* Brings up this process's own window system (Wine loads its display driver
 * on first use), so that it does not compete with the installer's start-up
 * inside the measured time. */
static void WarmUpWindowSystem(void)
{
    struct WindowSearch search = { 0, NULL, 0, NULL, "" };
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    if (window)
        DestroyWindow(window);
    EnumWindows(MatchWindow, (LPARAM)&search);
}

int main(int argc, char** argv)
{
    static char commandLine[2 * MAX_PATH + 32];
    QueryPerformanceFrequency(&g_frequency);
    WarmUpWindowSystem();
    setvbuf(stdout, NULL, _IONBF, 0);
    if (argc < 3 || strlen(argv[2]) >= MAX_PATH || (argc > 3 && strlen(argv[3]) >= MAX_PATH))
    {
        fprintf(stderr, "usage: bench-driver ours|pages INSTALLER.EXE\n"
                        "       bench-driver silent INSTALLER.EXE TARGET-FOLDER\n");
        return 2;
    }
    if (strcmp(argv[1], "silent") == 0 && argc > 3)
    {
        /* NSIS wants /D= last and unquoted, spaces and all. */
        sprintf(commandLine, "\"%s\" /S /D=%s", argv[2], argv[3]);
        return RunToEnd(commandLine);
    }
    sprintf(commandLine, "\"%s\"", argv[2]);
    if (strcmp(argv[1], "ours") == 0)
        return DriveOurs(commandLine);
    if (strcmp(argv[1], "pages") == 0)
        return DriveNsisPages(commandLine);
    fprintf(stderr, "bench-driver: unknown mode %s\n", argv[1]);
    return 2;
}
