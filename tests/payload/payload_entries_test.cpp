// The embedded files as the build made them: chunk tables, names, times and
// the leading bytes of each kind of file.
#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "payload_test_support.h"

namespace {

bool IsAllZero(const unsigned char* bytes, unsigned int length)
{
    for (unsigned int i = 0; i < length; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

unsigned int ReadLe32(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<unsigned int>(bytes[3]) << 24);
}

unsigned int ReadLe16(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8);
}

// Any input: every chunk but the last holds 256 bytes, the last 1 to 256, the
// chunks follow one another without gap, and together they are the input.
TEST(PayloadEntries, EachEntryIsItsInputCutIntoChunks)
{
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
    {
        const PayloadEntry& entry = kPayloadEntries[i];
        SCOPED_TRACE(entry.label);
        std::vector<unsigned char> input;
        ASSERT_TRUE(ReadInputFile(i, &input));
        ASSERT_FALSE(input.empty());

        const PayloadFile* file = entry.file;
        ASSERT_EQ((input.size() + PAYLOAD_CHUNK_SIZE - 1) / PAYLOAD_CHUNK_SIZE, file->chunkCount);
        size_t expectedOffset = 0;
        for (unsigned int k = 0; k < file->chunkCount; ++k)
        {
            const PayloadChunk& chunk = file->chunks[k];
            bool last = k + 1 == file->chunkCount;
            bool lengthOk = last ? chunk.length >= 1 && chunk.length <= PAYLOAD_CHUNK_SIZE
                                 : chunk.length == PAYLOAD_CHUNK_SIZE;
            if (!lengthOk)
            {
                ADD_FAILURE() << "chunk " << k << " at offset " << expectedOffset << ": length "
                              << chunk.length;
                break;
            }
            expectedOffset += chunk.length;
        }
        EXPECT_EQ(input.size(), expectedOffset);
        EXPECT_EQ(0, memcmp(file->data, input.data(), input.size()));
    }
}

// The application's files: the names the installer gives them, their sizes,
// how they are cut, and their fixed times.
TEST(PayloadEntries, CarryTheApplicationsFileFigures)
{
    if (!InputsHaveTheApplicationsSizes())
        GTEST_SKIP() << "the build carries other files than the application's";
    struct Figures
    {
        size_t index;
        const char* name;            // the whole name, or the song's title
        unsigned int size;
        unsigned int chunkCount;
        unsigned int lastLength;
        DWORD timeHigh;
        DWORD timeLow;
    };
    static const Figures kFigures[] =
    {
        { 0, "Cantavoria.exe", 1929216, 7536, 256, 0x01C5AC62, 0x396ACC00 },
        { 1, "CantavoriaDeutscheHilfe.hlp", 689788, 2695, 124, 0x01C5A4DA, 0x40634300 },
        { 2, "CantavoriaEnglishHelp.hlp", 626992, 2450, 48, 0x01C5A4DA, 0x48BB7E00 },
        { 3, "An Irish Blessing", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 4, "April Is In My Mistress\xB4 Face", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 5, "Deep River", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 6, "Gaudeamus Igitur", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 7, "Lollipop", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 8, "Madonna Ma Piet\xE0", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 9, "Tourdion", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
        { 10, "Vem Kan Segla", 201, 1, 201, 0x01C5A28C, 0x51B71000 },
    };
    ASSERT_EQ(sizeof(kFigures) / sizeof(kFigures[0]), kPayloadEntryCount);
    for (const Figures& figures : kFigures)
    {
        const PayloadFile* file = kPayloadEntries[figures.index].file;
        SCOPED_TRACE(kPayloadEntries[figures.index].label);
        std::string name = file->fileName;
        if (figures.index < 3)
        {
            EXPECT_EQ(figures.name, name);
        }
        else
        {
            // "<title> (<composer or arranger>).cvn"
            std::string start = std::string(figures.name) + " (";
            EXPECT_EQ(start, name.substr(0, start.size()));
            ASSERT_GT(name.size(), start.size() + 5);
            EXPECT_EQ(").cvn", name.substr(name.size() - 5));
        }
        ASSERT_EQ(figures.chunkCount, file->chunkCount);
        const PayloadChunk& last = file->chunks[file->chunkCount - 1];
        EXPECT_EQ(figures.lastLength, last.length);
        EXPECT_EQ(figures.size, (file->chunkCount - 1) * PAYLOAD_CHUNK_SIZE + last.length);
        EXPECT_EQ(figures.timeHigh, file->fileTime.dwHighDateTime);
        EXPECT_EQ(figures.timeLow, file->fileTime.dwLowDateTime);
    }
}

// What the installer carries looks like what it stands for: a PE32 GUI
// program for i386, two Windows help files that state their own size, songs
// that differ from one another; the German help file has zero chunks, the
// last three among them.
TEST(PayloadEntries, ContentsHaveTheirFileFormatsHeaders)
{
    if (!InputsHaveTheApplicationsSizes())
        GTEST_SKIP() << "the build carries other files than the application's";
    const unsigned char* exe = g_programFile.data;
    unsigned int exeSize = g_programFile.chunkCount * PAYLOAD_CHUNK_SIZE;
    ASSERT_EQ(0, memcmp(exe, "MZ", 2));
    unsigned int pe = ReadLe32(exe + 0x3C);
    ASSERT_LT(pe + 24 + 70, exeSize);
    EXPECT_EQ(0, memcmp(exe + pe, "PE\0\0", 4));
    EXPECT_EQ(0x014Cu, ReadLe16(exe + pe + 4));          // i386
    EXPECT_EQ(0x010Bu, ReadLe16(exe + pe + 24));         // PE32
    EXPECT_EQ(2u, ReadLe16(exe + pe + 24 + 68));         // Windows GUI

    const PayloadFile* helpFiles[] = { &g_germanHelpFile, &g_englishHelpFile };
    for (const PayloadFile* help : helpFiles)
    {
        SCOPED_TRACE(help->fileName);
        const PayloadChunk& last = help->chunks[help->chunkCount - 1];
        unsigned int size = (help->chunkCount - 1) * PAYLOAD_CHUNK_SIZE + last.length;
        EXPECT_EQ(0, memcmp(help->data, "\x3F\x5F\x03\x00", 4));
        EXPECT_EQ(size, ReadLe32(help->data + 12));
    }

    std::vector<unsigned int> zeroChunks;
    for (unsigned int k = 0; k < g_germanHelpFile.chunkCount; ++k)
    {
        const PayloadChunk& chunk = g_germanHelpFile.chunks[k];
        if (IsAllZero(g_germanHelpFile.data + k * PAYLOAD_CHUNK_SIZE, chunk.length))
            zeroChunks.push_back(k);
    }
    ASSERT_EQ(10u, zeroChunks.size());
    EXPECT_EQ(2692u, zeroChunks[7]);
    EXPECT_EQ(2693u, zeroChunks[8]);
    EXPECT_EQ(2694u, zeroChunks[9]);

    std::set<std::string> songs;
    for (size_t i = 3; i < kPayloadEntryCount; ++i)
    {
        const PayloadFile* song = kPayloadEntries[i].file;
        songs.insert(std::string(reinterpret_cast<const char*>(song->data), song->chunks[0].length));
    }
    EXPECT_EQ(8u, songs.size());
}

}  // namespace
