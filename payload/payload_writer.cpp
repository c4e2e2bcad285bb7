// The one procedure by which every embedded file reaches the disk.
#include "payload_writer.h"

#include <string.h>

int WritePayloadFile(const PayloadFile* file, const char* productDirectory)
{
    char path[MAX_PATH];
    HANDLE fileHandle;
    FILETIME creationTime;
    FILETIME lastAccessTime;
    FILETIME lastWriteTime;
    DWORD written;
    unsigned char chunkBuffer[PAYLOAD_CHUNK_SIZE];
    const unsigned char* chunkBytes;
    unsigned int index;

    // The folder, the name and the terminating zero must fit the buffer.
    if (strlen(productDirectory) + strlen(file->fileName) >= sizeof(path))
        return 0;
    strcpy(path, productDirectory);
    strcat(path, file->fileName);

    // Clears read-only, hidden and system on an existing file, so that
    // CREATE_ALWAYS can replace it; fails harmlessly when there is none.
    SetFileAttributesA(path, FILE_ATTRIBUTE_ARCHIVE);

    fileHandle = CreateFileA(path, GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, NULL);
    if (fileHandle == INVALID_HANDLE_VALUE)
        return 0;

    chunkBytes = file->data;
    for (index = 0; index < file->chunkCount; ++index)
    {
        const PayloadChunk* chunk = &file->chunks[index];
        memcpy(chunkBuffer, chunkBytes, chunk->length);
        chunkBytes += chunk->length;
        if (!WriteFile(fileHandle, chunkBuffer, chunk->length, &written, NULL))
        {
            CloseHandle(fileHandle);
            return 0;
        }
        if (written != chunk->length)
        {
            CloseHandle(fileHandle);
            return 0;
        }
    }

    creationTime = file->fileTime;
    lastAccessTime = file->fileTime;
    lastWriteTime = file->fileTime;
    if (!SetFileTime(fileHandle, &creationTime, &lastAccessTime, &lastWriteTime))
    {
        CloseHandle(fileHandle);
        return 0;
    }

    CloseHandle(fileHandle);
    return 1;
}
