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

// What the installer itself gives each entry: its name (for a song, the title
// that starts it) and its fixed file time.
struct FixedPart
{
    const char* name;
    DWORD timeHigh;
    DWORD timeLow;
};
const FixedPart kFixedParts[] =
{
    { "Cantavoria.exe", 0x01C5AC62, 0x396ACC00 },               // 2005-08-29 06:23:52 UTC
    { "CantavoriaDeutscheHilfe.hlp", 0x01C5A4DA, 0x40634300 },  // 2005-08-19 16:22:54 UTC
    { "CantavoriaEnglishHelp.hlp", 0x01C5A4DA, 0x48BB7E00 },    // 2005-08-19 16:23:08 UTC
    { "An Irish Blessing", 0x01C5A28C, 0x51B71000 },            // 2005-08-16 18:00:00 UTC
    { "April Is In My Mistress\xB4 Face", 0x01C5A28C, 0x51B71000 },
    { "Deep River", 0x01C5A28C, 0x51B71000 },
    { "Gaudeamus Igitur", 0x01C5A28C, 0x51B71000 },
    { "Lollipop", 0x01C5A28C, 0x51B71000 },
    { "Madonna Ma Piet\xE0", 0x01C5A28C, 0x51B71000 },
    { "Tourdion", 0x01C5A28C, 0x51B71000 },
    { "Vem Kan Segla", 0x01C5A28C, 0x51B71000 },
};

unsigned int SizeOf(const PayloadFile* file)
{
    return (file->chunkCount - 1) * PAYLOAD_CHUNK_SIZE + file->chunks[file->chunkCount - 1].length;
}

// The indexes of the chunks that hold zero bytes only.
std::vector<unsigned int> ZeroChunks(const PayloadFile* file)
{
    std::vector<unsigned int> zero;
    for (unsigned int k = 0; k < file->chunkCount; ++k)
        if (IsAllZero(file->data + k * PAYLOAD_CHUNK_SIZE, file->chunks[k].length))
            zero.push_back(k);
    return zero;
}

// How many chunks of zeros end the file.
unsigned int TrailingZeroChunks(const PayloadFile* file, const std::vector<unsigned int>& zero)
{
    unsigned int trailing = 0;
    while (trailing < zero.size() && zero[zero.size() - 1 - trailing] == file->chunkCount - 1 - trailing)
        ++trailing;
    return trailing;
}

// Any build, with the stand-ins or with other files: each entry has its
// input's name, size, chunk count, last chunk and chunks of zeros (figures
// that the build takes from the input file), and the installer's own fixed
// time; a song's name is "<title> (<composer or arranger>).cvn".
TEST(PayloadEntries, CarryTheirInputsFiguresAndTheirFixedTimes)
{
    ASSERT_EQ(sizeof(kFixedParts) / sizeof(kFixedParts[0]), kPayloadEntryCount);
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
    {
        const PayloadFile* file = kPayloadEntries[i].file;
        const PayloadInputFigures& figures = kPayloadInputFigures[i];
        const FixedPart& fixed = kFixedParts[i];
        SCOPED_TRACE(kPayloadEntries[i].label);
        std::string name = file->fileName;
        EXPECT_EQ(figures.name, name);
        if (i < 3)
        {
            EXPECT_EQ(fixed.name, name);
        }
        else
        {
            std::string start = std::string(fixed.name) + " (";
            EXPECT_EQ(start, name.substr(0, start.size()));
            ASSERT_GT(name.size(), start.size() + 5);
            EXPECT_EQ(").cvn", name.substr(name.size() - 5));
        }
        ASSERT_EQ(figures.chunkCount, file->chunkCount);
        EXPECT_EQ(figures.lastChunkLength, file->chunks[file->chunkCount - 1].length);
        EXPECT_EQ(figures.size, SizeOf(file));
        std::vector<unsigned int> zero = ZeroChunks(file);
        EXPECT_EQ(figures.zeroChunkCount, zero.size());
        EXPECT_EQ(figures.trailingZeroChunkCount, TrailingZeroChunks(file, zero));
        EXPECT_EQ(fixed.timeHigh, file->fileTime.dwHighDateTime);
        EXPECT_EQ(fixed.timeLow, file->fileTime.dwLowDateTime);
    }
}

// What the installer carries looks like what it stands for: a PE32 GUI
// program for i386, two Windows help files that state their own size, songs
// that differ from one another.
TEST(PayloadEntries, ContentsHaveTheirFileFormatsHeaders)
{
    const unsigned char* exe = g_programFile.data;
    unsigned int exeSize = SizeOf(&g_programFile);
    ASSERT_GE(exeSize, 0x40u);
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
        ASSERT_GE(SizeOf(help), 16u);
        EXPECT_EQ(0, memcmp(help->data, "\x3F\x5F\x03\x00", 4));
        EXPECT_EQ(SizeOf(help), ReadLe32(help->data + 12));
    }

    std::set<std::string> songs;
    for (size_t i = 3; i < kPayloadEntryCount; ++i)
    {
        const PayloadFile* song = kPayloadEntries[i].file;
        songs.insert(std::string(reinterpret_cast<const char*>(song->data), SizeOf(song)));
    }
    EXPECT_EQ(8u, songs.size());
}

#ifdef CV_PAYLOAD_STANDINS
// The default build's stand-ins have the figures of the application's own
// files: their sizes, how they are cut, and the German help file's ten chunks
// of zeros, the last three among them. (Other files are checked against their
// own figures above; configuring with them warns of every size that differs.)
TEST(PayloadEntries, StandInsHaveTheApplicationsFigures)
{
    struct Figures
    {
        unsigned int size;
        unsigned int chunkCount;
        unsigned int lastLength;
    };
    static const Figures kFigures[] =
    {
        { 1929216, 7536, 256 },
        { 689788, 2695, 124 },
        { 626992, 2450, 48 },
        { 201, 1, 201 }, { 201, 1, 201 }, { 201, 1, 201 }, { 201, 1, 201 },
        { 201, 1, 201 }, { 201, 1, 201 }, { 201, 1, 201 }, { 201, 1, 201 },
    };
    ASSERT_EQ(sizeof(kFigures) / sizeof(kFigures[0]), kPayloadEntryCount);
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
    {
        const PayloadFile* file = kPayloadEntries[i].file;
        SCOPED_TRACE(kPayloadEntries[i].label);
        ASSERT_EQ(kFigures[i].chunkCount, file->chunkCount);
        EXPECT_EQ(kFigures[i].lastLength, file->chunks[file->chunkCount - 1].length);
        EXPECT_EQ(kFigures[i].size, SizeOf(file));
    }

    std::vector<unsigned int> zero = ZeroChunks(&g_germanHelpFile);
    ASSERT_EQ(10u, zero.size());
    EXPECT_EQ(2692u, zero[7]);
    EXPECT_EQ(2693u, zero[8]);
    EXPECT_EQ(2694u, zero[9]);
}
#endif

}  // namespace
