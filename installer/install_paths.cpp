// The eleven embedded files in their order, and the length check of the
// paths that the install sequence forms.
#include "install_paths.h"

#include <windows.h>
#include <string.h>

#include "payload_files.h"

// The install sequence writes the files in this order and stops at the first one that fails.
const InstalledFile g_installedFiles[11] =
{
    { WriteProgramFile, &g_programFile },
    { WriteGermanHelpFile, &g_germanHelpFile },
    { WriteEnglishHelpFile, &g_englishHelpFile },
    { WriteSampleSong1, &g_sampleSong1File },
    { WriteSampleSong2, &g_sampleSong2File },
    { WriteSampleSong3, &g_sampleSong3File },
    { WriteSampleSong4, &g_sampleSong4File },
    { WriteSampleSong5, &g_sampleSong5File },
    { WriteSampleSong6, &g_sampleSong6File },
    { WriteSampleSong7, &g_sampleSong7File },
    { WriteSampleSong8, &g_sampleSong8File },
};

int InstallPathsFit(const char* programDirectory)
{
    // 259 characters: MAX_PATH less the terminating zero.
    const size_t longestPath = MAX_PATH - 1;

    // The search starts from the executable's name, so the executable's path is covered too.
    size_t longestName = strlen(PRODUCT_EXE_NAME);
    for (const InstalledFile& installed : g_installedFiles)
    {
        size_t length = strlen(installed.file->fileName);
        if (length > longestName)
            longestName = length;
    }

    // Example: "C:\Program Files" is 16 characters, and its backslash makes 17.
    size_t folder = strlen(programDirectory) + strlen(PROGRAM_DIRECTORY_SEPARATOR);
    if (folder + strlen(PRODUCT_FOLDER_TEST_NAME) > longestPath)
        return 0;
    // Example: 17 + 11 for "Cantavoria\" + 14 for "Cantavoria.exe" = 42, which fits.
    if (folder + strlen(PRODUCT_DIRECTORY_NAME) + longestName > longestPath)
        return 0;
    return 1;
}
