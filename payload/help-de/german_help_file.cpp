// The German help file: its entry in the payload and its writer.
#include "payload_files.h"
#include "german_help_file_data.h"

const PayloadFile g_germanHelpFile =
{
    "CantavoriaDeutscheHilfe.hlp",
    g_germanHelpFileData,
    g_germanHelpFileChunks,
    GERMAN_HELP_FILE_CHUNK_COUNT,
    { 0x40634300, 0x01C5A4DA }      // 2005-08-19 16:22:54 UTC
};

int WriteGermanHelpFile(const char* productDirectory)
{
    return WritePayloadFile(&g_germanHelpFile, productDirectory);
}
