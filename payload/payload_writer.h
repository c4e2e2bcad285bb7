// Embedded files and the one routine that writes them into the product folder.
#ifndef CVINSTALLER_PAYLOAD_WRITER_H
#define CVINSTALLER_PAYLOAD_WRITER_H

#include <windows.h>

#define PAYLOAD_CHUNK_SIZE 256

// One run of an embedded file's bytes: where it starts in the file's data
// and how many bytes it holds (PAYLOAD_CHUNK_SIZE, or 1 to 256 for the last).
struct PayloadChunk
{
    unsigned int offset;
    unsigned int length;
};

struct PayloadFile
{
    const char* fileName;           // bare name, code page 1252
    const unsigned char* data;      // the file's bytes
    const PayloadChunk* chunks;     // in file order
    unsigned int chunkCount;
    FILETIME fileTime;              // creation, last-access and last-write time
};

// Takes the product folder path (ending in a backslash); 1 on success, 0 otherwise.
typedef int (*PayloadWriter)(const char* productDirectory);

int WritePayloadFile(const PayloadFile* file, const char* productDirectory);

#endif
