// The eight sample songs: their entries in the payload and their writers.
// Each file name ("<title> (<composer>).cvn") comes with the song's input file.
#include "payload_files.h"
#include "sample_song1_data.h"
#include "sample_song2_data.h"
#include "sample_song3_data.h"
#include "sample_song4_data.h"
#include "sample_song5_data.h"
#include "sample_song6_data.h"
#include "sample_song7_data.h"
#include "sample_song8_data.h"

// 2005-08-16 18:00:00 UTC, the same for all eight songs.
#define SAMPLE_SONG_TIME { 0x51B71000, 0x01C5A28C }

// Each entry is constant data built from the song's generated header: name, bytes, chunk table and
// chunk count. All eight share SAMPLE_SONG_TIME, so WritePayloadFile gives every song the same
// creation, last-access and last-write time.
const PayloadFile g_sampleSong1File =
{
    SAMPLE_SONG1_FILE_NAME,
    g_sampleSong1FileData,
    g_sampleSong1FileChunks,
    SAMPLE_SONG1_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

// Same layout as song 1. Only the header-supplied name, data, chunks and count differ.
const PayloadFile g_sampleSong2File =
{
    SAMPLE_SONG2_FILE_NAME,
    g_sampleSong2FileData,
    g_sampleSong2FileChunks,
    SAMPLE_SONG2_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

const PayloadFile g_sampleSong3File =
{
    SAMPLE_SONG3_FILE_NAME,
    g_sampleSong3FileData,
    g_sampleSong3FileChunks,
    SAMPLE_SONG3_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

const PayloadFile g_sampleSong4File =
{
    SAMPLE_SONG4_FILE_NAME,
    g_sampleSong4FileData,
    g_sampleSong4FileChunks,
    SAMPLE_SONG4_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

const PayloadFile g_sampleSong5File =
{
    SAMPLE_SONG5_FILE_NAME,
    g_sampleSong5FileData,
    g_sampleSong5FileChunks,
    SAMPLE_SONG5_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

const PayloadFile g_sampleSong6File =
{
    SAMPLE_SONG6_FILE_NAME,
    g_sampleSong6FileData,
    g_sampleSong6FileChunks,
    SAMPLE_SONG6_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

const PayloadFile g_sampleSong7File =
{
    SAMPLE_SONG7_FILE_NAME,
    g_sampleSong7FileData,
    g_sampleSong7FileChunks,
    SAMPLE_SONG7_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

const PayloadFile g_sampleSong8File =
{
    SAMPLE_SONG8_FILE_NAME,
    g_sampleSong8FileData,
    g_sampleSong8FileChunks,
    SAMPLE_SONG8_FILE_CHUNK_COUNT,
    SAMPLE_SONG_TIME
};

// Has the PayloadWriter signature, so it can be held as one. productDirectory must end in a
// backslash, because WritePayloadFile appends the bare file name to it. The result is 1 only when
// the whole file was written and its times were set. On 0, a partly written file may remain on
// disk.
int WriteSampleSong1(const char* productDirectory)
{
    // The entry is passed by address. WritePayloadFile reads its chunks in table order, each
    // starting where the previous one ended.
    return WritePayloadFile(&g_sampleSong1File, productDirectory);
}

int WriteSampleSong2(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong2File, productDirectory);
}

int WriteSampleSong3(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong3File, productDirectory);
}

int WriteSampleSong4(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong4File, productDirectory);
}

int WriteSampleSong5(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong5File, productDirectory);
}

int WriteSampleSong6(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong6File, productDirectory);
}

int WriteSampleSong7(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong7File, productDirectory);
}

// Works like the seven writers above. Each writer touches only its own file, so one returning 0
// leaves the other songs' files as they were.
int WriteSampleSong8(const char* productDirectory)
{
    return WritePayloadFile(&g_sampleSong8File, productDirectory);
}
