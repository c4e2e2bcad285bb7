// The English help file: its entry in the payload and its writer.
#include "payload_files.h"
#include "english_help_file_data.h"

const PayloadFile g_englishHelpFile =
{
    "CantavoriaEnglishHelp.hlp",
    g_englishHelpFileData,
    g_englishHelpFileChunks,
    ENGLISH_HELP_FILE_CHUNK_COUNT,
    { 0x48BB7E00, 0x01C5A4DA }      // 2005-08-19 16:23:08 UTC
};

int WriteEnglishHelpFile(const char* productDirectory)
{
    return WritePayloadFile(&g_englishHelpFile, productDirectory);
}
