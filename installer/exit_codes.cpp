// The exit code after the dialog has ended.
#include "exit_codes.h"

int ExitCodeAfterDialog(INT_PTR dialogResult, int installationCompleted)
{
    if (dialogResult == -1)
        return EXIT_CODE_FAILED;
    return installationCompleted ? EXIT_CODE_INSTALLED : EXIT_CODE_NOT_INSTALLED;
}
