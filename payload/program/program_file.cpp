// The application's executable: its entry in the payload and its writer.
#include "payload_files.h"
#include "program_file_data.h"

const PayloadFile g_programFile =
{
    "Cantavoria.exe",
    g_programFileData,
    g_programFileChunks,
    PROGRAM_FILE_CHUNK_COUNT,
    { 0x396ACC00, 0x01C5AC62 }      // 2005-08-29 06:23:52 UTC
};

int WriteProgramFile(const char* productDirectory)
{
    return WritePayloadFile(&g_programFile, productDirectory);
}
