// Helpers shared by the driver's source files.
#ifndef CV_TESTS_DRIVER_INTERNAL_H
#define CV_TESTS_DRIVER_INTERNAL_H

#include <windows.h>

#include <string>

namespace cvdriver
{

// Cross-process messages may wait for a busy program; never forever.
const UINT kSendTimeoutMs = 15000;

// Records the reason in LastError() and returns false.
bool Fail(const std::string& reason);

// "/a/b" becomes "Z:\a\b"; a Windows path stays as it is.
std::string WindowsPathOfUnixPath(const std::string& path);

// "<what> failed, error <GetLastError()>".
std::string Win32ErrorText(const char* what);

}

#endif
