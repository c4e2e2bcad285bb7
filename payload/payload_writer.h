// Embedded files and the one routine that writes them into the product folder.
#ifndef CVINSTALLER_PAYLOAD_WRITER_H
#define CVINSTALLER_PAYLOAD_WRITER_H

#include <windows.h>

#define PAYLOAD_CHUNK_SIZE 256

// One run of an embedded file's bytes: how many bytes it holds
// (PAYLOAD_CHUNK_SIZE, or 1 to 256 for the last). The chunks follow one
// another in the file's data without gap, so each starts where the one
// before it ended.
struct PayloadChunk
{
    unsigned short length;
};

// One embedded file. The build generates the data and the chunk table from
// the input file; both are constant data of the program image.
struct PayloadFile
{
    const char* fileName;           // bare name, code page 1252
    const unsigned char* data;      // the file's bytes, the chunks one after another
    const PayloadChunk* chunks;     // in file order
    unsigned int chunkCount;
    FILETIME fileTime;              // creation, last-access and last-write time
};

// Takes the product folder path (ending in a backslash); 1 on success, 0 otherwise.
typedef int (*PayloadWriter)(const char* productDirectory);

// Creates or replaces productDirectory + file->fileName with the file's
// chunks and stamps its fixed times. 1 when the file was written whole and
// its times were set; 0 when the path does not fit into MAX_PATH characters
// (nothing is touched then), the file cannot be created, a write fails or
// falls short, or the times cannot be set. What was written stays on disk.
int WritePayloadFile(const PayloadFile* file, const char* productDirectory);

#endif
