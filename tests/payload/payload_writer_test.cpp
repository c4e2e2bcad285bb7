// The eleven writers against the file system of the Wine prefix.
//
// What Wine 10 on ext4 reports for the times of a written file: the last-write
// time (mtime) and the last-access time (atime) as SetFileTime set them, and,
// as the creation time, the last-write time again (Wine does not use ext4's
// birth time and drops the creation time given to SetFileTime). So the
// creation time reads the fixed time here because the last-write time does;
// on Windows it is the creation time that the writer set. That the writer
// passes all three times is checked in the seam test.
//
// The file system is mounted relatime: the first read of a file whose access
// time lies before its change time moves the access time to now. Times are
// therefore checked before any read.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payload_test_support.h"

namespace {

const unsigned long long kProgramTime = 0x01C5AC62396ACC00ull;      // 2005-08-29 06:23:52 UTC
const unsigned long long kGermanHelpTime = 0x01C5A4DA40634300ull;   // 2005-08-19 16:22:54 UTC
const unsigned long long kEnglishHelpTime = 0x01C5A4DA48BB7E00ull;  // 2005-08-19 16:23:08 UTC
const unsigned long long kSongTime = 0x01C5A28C51B71000ull;         // 2005-08-16 18:00:00 UTC

unsigned long long FixedTimeOf(size_t index)
{
    switch (index)
    {
    case 0: return kProgramTime;
    case 1: return kGermanHelpTime;
    case 2: return kEnglishHelpTime;
    default: return kSongTime;
    }
}

// The file at `path` is input `index` with the fixed times and the archive
// attribute alone. Times come first: reading the bytes moves the access time.
void ExpectInstalledFile(const std::string& path, size_t index)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(QueryFile(path, &data)) << path;
    unsigned long long fixed = FixedTimeOf(index);
    EXPECT_EQ(fixed, FileTimeValue(data.ftLastWriteTime));
    EXPECT_EQ(fixed, FileTimeValue(data.ftLastAccessTime));
    EXPECT_EQ(fixed, FileTimeValue(data.ftCreationTime));
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE), data.dwFileAttributes);

    std::vector<unsigned char> input;
    std::vector<unsigned char> written;
    ASSERT_TRUE(ReadInputFile(index, &input));
    EXPECT_EQ(input.size(), FileSizeOf(data));
    ASSERT_TRUE(ReadWholeFile(path, &written));
    EXPECT_TRUE(input == written) << path << ": the bytes differ from the input";
}

// Creates folders below `base` (which exists and ends in a backslash) until
// the folder path, its final backslash included, is `length` characters long.
std::string MakeFolderOfLength(std::string base, size_t length)
{
    while (base.size() < length)
    {
        size_t remaining = length - base.size();
        size_t take = remaining - 1;            // the name; its backslash follows
        if (take > 200)
            take = remaining - 201 == 1 ? 199 : 200;
        if (take == 0)
            return std::string();
        base += std::string(take, 'd');
        if (!CreateDirectoryA(base.c_str(), nullptr))
            return std::string();
        base += "\\";
    }
    return base;
}

std::wstring Wide(const std::string& ansi)
{
    int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

TEST(PayloadWriters, EachWriterInstallsItsInputWithItsFixedTimes)
{
    std::string folder = MakeTestFolder("all");
    ASSERT_FALSE(folder.empty());
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
        EXPECT_EQ(1, kPayloadEntries[i].writer(folder.c_str())) << kPayloadEntries[i].label;

    for (size_t i = 0; i < kPayloadEntryCount; ++i)
    {
        SCOPED_TRACE(kPayloadEntries[i].label);
        ExpectInstalledFile(PathOf(folder, kPayloadEntries[i].file), i);
    }

    // The eleven files and nothing else; the song names reach the file system
    // as code page 1252 (the ANSI code page of this prefix).
    EXPECT_EQ(1252u, GetACP());
    std::vector<std::string> names = ListFolder(folder);
    std::vector<std::string> expected;
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
        expected.push_back(kPayloadEntries[i].file->fileName);
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, names);
}

// Under Wine run as root, CREATE_ALWAYS would empty a read-only or hidden
// file even without the attribute reset, but the file would keep those
// attributes: the archive attribute alone afterwards shows the reset.
TEST(PayloadWriters, ReplacesAnExistingFileWhateverItsAttributesAndLength)
{
    struct Case
    {
        size_t index;
        DWORD attributes;
        size_t existingSize;
        size_t beyondInput;     // or so many bytes longer than the input
    };
    static const Case kCases[] =
    {
        { 3, FILE_ATTRIBUTE_READONLY, 50, 0 },
        { 4, FILE_ATTRIBUTE_HIDDEN, 201, 0 },
        { 8, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, 10, 0 },
        { 9, FILE_ATTRIBUTE_NORMAL, 0, 4000 },
        { 1, FILE_ATTRIBUTE_NORMAL, 0, 300000 },
        { 0, FILE_ATTRIBUTE_READONLY, 0, 70000 },           // read-only as well
        { 2, FILE_ATTRIBUTE_HIDDEN, 0, 70000 },             // hidden as well
    };
    std::string folder = MakeTestFolder("replace");
    ASSERT_FALSE(folder.empty());
    for (const Case& c : kCases)
    {
        const PayloadEntry& entry = kPayloadEntries[c.index];
        SCOPED_TRACE(entry.label);
        std::string path = PathOf(folder, entry.file);
        size_t existingSize = c.beyondInput ? kPayloadInputFigures[c.index].size + c.beyondInput
                                            : c.existingSize;
        ASSERT_TRUE(WriteWholeFile(path, std::vector<unsigned char>(existingSize, 0xA5)));
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), c.attributes));
        // Wine shows every file with the archive attribute besides the others.
        ASSERT_EQ(c.attributes & ~FILE_ATTRIBUTE_NORMAL,
                  GetFileAttributesA(path.c_str()) & ~FILE_ATTRIBUTE_ARCHIVE);

        EXPECT_EQ(1, entry.writer(folder.c_str()));
        ExpectInstalledFile(path, c.index);
    }
}

TEST(PayloadWriters, SecondCallLeavesTheSameFileAgain)
{
    static const size_t kIndexes[] = { 2, 5 };
    std::string folder = MakeTestFolder("again");
    ASSERT_FALSE(folder.empty());
    for (size_t index : kIndexes)
    {
        const PayloadEntry& entry = kPayloadEntries[index];
        SCOPED_TRACE(entry.label);
        std::string path = PathOf(folder, entry.file);
        ASSERT_EQ(1, entry.writer(folder.c_str()));

        // Spoil the first result: other bytes, another length, today's times.
        ASSERT_TRUE(WriteWholeFile(path, std::vector<unsigned char>(100, 0x3C)));

        EXPECT_EQ(1, entry.writer(folder.c_str()));
        ExpectInstalledFile(path, index);
    }
}

TEST(PayloadWriters, MissingProductFolderGivesZeroAndCreatesNothing)
{
    std::string parent = MakeTestFolder("missing");
    ASSERT_FALSE(parent.empty());
    std::string folder = parent + "Cantavoria\\";
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
        EXPECT_EQ(0, kPayloadEntries[i].writer(folder.c_str())) << kPayloadEntries[i].label;
    EXPECT_TRUE(ListFolder(parent).empty());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.c_str()));
}

// The path buffer holds 259 characters and the zero. A path that fills it is
// written; one character more gives 0 before anything is touched: no file is
// created, and an existing file at that path (made through the wide API)
// keeps its bytes and its read-only attribute.
TEST(PayloadWriters, PathFillingTheBufferWorksAndOneMoreCharacterGivesZero)
{
    static const size_t kIndexes[] = { 1, 9 };
    for (size_t index : kIndexes)
    {
        const PayloadEntry& entry = kPayloadEntries[index];
        SCOPED_TRACE(entry.label);
        size_t nameLength = strlen(entry.file->fileName);

        std::string fits = MakeTestFolder("fits" + std::to_string(index));
        fits = MakeFolderOfLength(fits, MAX_PATH - 1 - nameLength);
        ASSERT_FALSE(fits.empty());
        ASSERT_EQ(static_cast<size_t>(MAX_PATH - 1), PathOf(fits, entry.file).size());
        EXPECT_EQ(1, entry.writer(fits.c_str()));
        ExpectInstalledFile(PathOf(fits, entry.file), index);

        std::string over = MakeTestFolder("over" + std::to_string(index));
        over = MakeFolderOfLength(over, MAX_PATH - nameLength);
        ASSERT_FALSE(over.empty());
        std::string overPath = PathOf(over, entry.file);
        ASSERT_EQ(static_cast<size_t>(MAX_PATH), overPath.size());
        EXPECT_EQ(0, entry.writer(over.c_str()));
        EXPECT_TRUE(ListFolder(over).empty());

        std::wstring longPath = L"\\\\?\\" + Wide(overPath);
        HANDLE existing = CreateFileW(longPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, existing);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(existing, "keep", 4, &written, nullptr));
        CloseHandle(existing);
        ASSERT_TRUE(SetFileAttributesW(longPath.c_str(), FILE_ATTRIBUTE_READONLY));

        EXPECT_EQ(0, entry.writer(over.c_str()));
        WIN32_FILE_ATTRIBUTE_DATA data;
        ASSERT_TRUE(GetFileAttributesExW(longPath.c_str(), GetFileExInfoStandard, &data));
        EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_READONLY),
                  data.dwFileAttributes & ~FILE_ATTRIBUTE_ARCHIVE);
        EXPECT_EQ(4u, FileSizeOf(data));
    }
}

}  // namespace
