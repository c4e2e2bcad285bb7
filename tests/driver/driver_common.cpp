// Paths of the build, the last error and the polling wait.
#include "installer_driver.h"
#include "driver_internal.h"

namespace cvdriver
{

const char* const kInstallerCaption = "SetupCantavoria2600";

namespace
{
// Only Fail writes this, so it keeps the reason of the latest failure, and a later success leaves
// that reason in place.
std::string g_lastError;
}

std::string InstallerPath()
{
#ifdef CV_INSTALLER_EXE
    return CV_INSTALLER_EXE;
#else
    return std::string();
#endif
}

std::string LocaleFolder()
{
#ifdef CV_LOCALE_DIR
    return CV_LOCALE_DIR;
#else
    return std::string();
#endif
}

bool HasLocale(const std::string& locale)
{
    std::string folder = LocaleFolder();
    // Without a locale folder, no locale counts as compiled.
    if (folder.empty())
        return false;
    // The locale folder is a Unix path, so it is turned into a drive path before the Win32
    // attribute query.
    return FolderExists(WindowsPathOfUnixPath(folder + "/" + locale));
}

const std::string& LastError()
{
    return g_lastError;
}

bool Fail(const std::string& reason)
{
    g_lastError = reason;
    return false;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;)
    {
        if (condition())
            return true;
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps. The
        // condition is tested once before this check, so a timeout of 0 still gets one try.
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(20);
    }
}

std::string WindowsPathOfUnixPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return path;
    std::string result = "Z:" + path;
    for (char& c : result)
        if (c == '/')
            c = '\\';
    return result;
}

std::string Win32ErrorText(const char* what)
{
    return std::string(what) + " failed, error " + std::to_string(GetLastError());
}

}
