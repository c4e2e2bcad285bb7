// Faults that the file system under Wine cannot produce on demand: a write
// that fails part-way through a file, a write that reports success with a
// count other than the chunk's length, SetFileTime or CloseHandle failing;
// and the arguments with which the file is opened, which no file on disk
// shows.
//
// The writer's source is compiled a second time into this test, with
// CreateFileA, WriteFile, SetFileTime and CloseHandle routed to doubles and
// the routine renamed; the doubles pass every call through to the real
// function unless the case tells them to fail. The payload library's own
// object is untouched.
#include <windows.h>

#include "payload_writer.h"

namespace seam {
HANDLE WINAPI CreateFileADouble(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                DWORD disposition, DWORD attributes, HANDLE templateFile);
BOOL WINAPI WriteFileDouble(HANDLE file, LPCVOID buffer, DWORD length, LPDWORD written,
                            LPOVERLAPPED overlapped);
BOOL WINAPI SetFileTimeDouble(HANDLE file, const FILETIME* creation, const FILETIME* access,
                              const FILETIME* write);
BOOL WINAPI CloseHandleDouble(HANDLE file);
}  // namespace seam

#define CreateFileA seam::CreateFileADouble
#define WriteFile seam::WriteFileDouble
#define SetFileTime seam::SetFileTimeDouble
#define CloseHandle seam::CloseHandleDouble
#define WritePayloadFile SeamWritePayloadFile
#include "payload_writer.cpp"
#undef CreateFileA
#undef WriteFile
#undef SetFileTime
#undef CloseHandle
#undef WritePayloadFile

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payload_test_support.h"

namespace seam {

const long kNever = -1;

// What the doubles do: the failing call (by its index among the WriteFile
// calls), and an odd write that puts `oddBytes` on disk and reports `oddCount`.
struct Script
{
    long failWrite = kNever;
    long oddWrite = kNever;
    DWORD oddBytes = 0;
    DWORD oddCount = 0;
    bool failSetFileTime = false;
    bool failCloseHandle = false;
};

// How the writer opened the file (CreateFileA).
struct Open
{
    std::string path;
    DWORD access = 0;
    DWORD share = 0;
    bool securityGiven = false;
    DWORD disposition = 0;
    DWORD attributes = 0;
    bool templateGiven = false;
    HANDLE handle = nullptr;
};

// What the writer did, in order: 'W' a write, 'T' SetFileTime, 'C' CloseHandle.
struct Record
{
    std::vector<Open> opens;
    std::string calls;
    std::vector<DWORD> writeLengths;
    std::vector<const void*> buffers;
    HANDLE writeHandle = nullptr;
    HANDLE closedHandle = nullptr;
    bool overlappedGiven = false;
    bool countMissing = false;
    bool timeMissing = false;
    unsigned long long times[3] = { 0, 0, 0 };
};

Script g_script;
Record g_record;

void Reset(const Script& script)
{
    g_script = script;
    g_record = Record();
}

HANDLE WINAPI CreateFileADouble(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                DWORD disposition, DWORD attributes, HANDLE templateFile)
{
    Open open;
    open.path = path;
    open.access = access;
    open.share = share;
    open.securityGiven = security != nullptr;
    open.disposition = disposition;
    open.attributes = attributes;
    open.templateGiven = templateFile != nullptr;
    open.handle = ::CreateFileA(path, access, share, security, disposition, attributes, templateFile);
    g_record.opens.push_back(open);
    return open.handle;
}

BOOL WINAPI WriteFileDouble(HANDLE file, LPCVOID buffer, DWORD length, LPDWORD written,
                            LPOVERLAPPED overlapped)
{
    long index = static_cast<long>(g_record.writeLengths.size());
    g_record.calls += 'W';
    g_record.writeLengths.push_back(length);
    g_record.buffers.push_back(buffer);
    g_record.writeHandle = file;
    g_record.overlappedGiven |= overlapped != nullptr;
    g_record.countMissing |= written == nullptr;
    if (index == g_script.failWrite)
    {
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    if (index == g_script.oddWrite)
    {
        DWORD done = 0;
        if (g_script.oddBytes != 0 && !::WriteFile(file, buffer, g_script.oddBytes, &done, nullptr))
            return FALSE;
        *written = g_script.oddCount;
        return TRUE;
    }
    return ::WriteFile(file, buffer, length, written, overlapped);
}

BOOL WINAPI SetFileTimeDouble(HANDLE file, const FILETIME* creation, const FILETIME* access,
                              const FILETIME* write)
{
    g_record.calls += 'T';
    const FILETIME* given[3] = { creation, access, write };
    for (int i = 0; i < 3; ++i)
    {
        if (given[i] == nullptr)
            g_record.timeMissing = true;
        else
            g_record.times[i] = FileTimeValue(*given[i]);
    }
    if (g_script.failSetFileTime)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return ::SetFileTime(file, creation, access, write);
}

BOOL WINAPI CloseHandleDouble(HANDLE file)
{
    g_record.calls += 'C';
    g_record.closedHandle = file;
    BOOL closed = ::CloseHandle(file);
    return g_script.failCloseHandle ? FALSE : closed;
}

}  // namespace seam

namespace {

using seam::g_record;

unsigned long long LastWriteTime(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return QueryFile(path, &data) ? FileTimeValue(data.ftLastWriteTime) : 0;
}

// The writes of a file of `size` bytes: 256 each, then the rest (1 to 256).
std::vector<DWORD> ChunkLengthsOfSize(size_t size)
{
    std::vector<DWORD> lengths((size - 1) / PAYLOAD_CHUNK_SIZE, PAYLOAD_CHUNK_SIZE);
    lengths.push_back(static_cast<DWORD>(size - lengths.size() * PAYLOAD_CHUNK_SIZE));
    return lengths;
}

// A successful call: the file opened once, for reading and writing, shared
// for reading and writing, replacing any file, with the archive attribute;
// one write per chunk with the chunk's own length (so no empty write after a
// full last chunk), each from the one chunk buffer and not from the payload
// itself, no overlapped structure; then SetFileTime with all three times,
// then CloseHandle on the same handle.
TEST(PayloadWriterSeam, OpensWritesEachChunkOnceWithItsLengthThenStampsAndCloses)
{
    static const size_t kIndexes[] = { 0, 1, 2, 3 };
    std::string folder = MakeTestFolder("seam-success");
    ASSERT_FALSE(folder.empty());
    for (size_t index : kIndexes)
    {
        const PayloadFile* file = kPayloadEntries[index].file;
        SCOPED_TRACE(kPayloadEntries[index].label);
        std::vector<unsigned char> input;
        ASSERT_TRUE(ReadInputFile(index, &input));
        std::vector<DWORD> expectedLengths = ChunkLengthsOfSize(input.size());

        seam::Reset(seam::Script());
        EXPECT_EQ(1, SeamWritePayloadFile(file, folder.c_str()));

        ASSERT_EQ(1u, g_record.opens.size());
        const seam::Open& open = g_record.opens[0];
        EXPECT_EQ(PathOf(folder, file), open.path);
        EXPECT_EQ(static_cast<DWORD>(GENERIC_READ | GENERIC_WRITE), open.access);
        EXPECT_EQ(static_cast<DWORD>(FILE_SHARE_READ | FILE_SHARE_WRITE), open.share);
        EXPECT_FALSE(open.securityGiven);
        EXPECT_EQ(static_cast<DWORD>(CREATE_ALWAYS), open.disposition);
        EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE), open.attributes);
        EXPECT_FALSE(open.templateGiven);
        EXPECT_EQ(open.handle, g_record.writeHandle);
        EXPECT_EQ(std::string(expectedLengths.size(), 'W') + "TC", g_record.calls);
        EXPECT_EQ(expectedLengths, g_record.writeLengths);
        EXPECT_FALSE(g_record.overlappedGiven);
        EXPECT_FALSE(g_record.countMissing);
        bool oneBuffer = true;
        for (const void* buffer : g_record.buffers)
        {
            oneBuffer = oneBuffer && buffer == g_record.buffers[0];
            const unsigned char* at = static_cast<const unsigned char*>(buffer);
            EXPECT_FALSE(at >= file->data && at < file->data + input.size());
        }
        EXPECT_TRUE(oneBuffer);
        EXPECT_FALSE(g_record.timeMissing);
        unsigned long long fixed = FileTimeValue(file->fileTime);
        EXPECT_EQ(fixed, g_record.times[0]);
        EXPECT_EQ(fixed, g_record.times[1]);
        EXPECT_EQ(fixed, g_record.times[2]);
        EXPECT_EQ(g_record.writeHandle, g_record.closedHandle);
    }
}

// A write that fails or reports a count other than the chunk's length stops
// the writer: result 0, no later write, no SetFileTime, the file closed, and
// the part written so far left on disk with the file system's own times.
// The cases follow the build's inputs; with the application's figures, the
// last chunks are the German help's 2,694 (124 bytes), the English help's
// 2,449 (48 bytes), the program's 7,535 (256 bytes) and a song's only one.
TEST(PayloadWriterSeam, FailedOrShortWriteStopsClosesAndLeavesThePartWritten)
{
    struct Case
    {
        const char* label;
        size_t index;
        seam::Script script;
        size_t calls;           // writes made
        size_t sizeOnDisk;
    };
    auto failAt = [](long k) { seam::Script s; s.failWrite = k; return s; };
    auto oddAt = [](long k, DWORD bytes, DWORD count) {
        seam::Script s;
        s.oddWrite = k;
        s.oddBytes = bytes;
        s.oddCount = count;
        return s;
    };
    // The last chunk of entry `index`: its number and its length.
    auto lastOf = [](size_t index) { return kPayloadInputFigures[index].chunkCount - 1; };
    auto lengthOfLast = [](size_t index) { return kPayloadInputFigures[index].lastChunkLength; };
    const unsigned int programMiddle = kPayloadInputFigures[0].chunkCount / 2;
    const Case kCases[] =
    {
        { "the first write of a song fails", 3, failAt(0), 1, 0 },
        { "a write in the middle of the program fails", 0, failAt(programMiddle),
          programMiddle + 1, programMiddle * 256 },
        { "write 5 of the English help takes 100 of 256", 2, oddAt(5, 100, 100), 6, 5 * 256 + 100 },
        { "the last German write takes one byte less", 1,
          oddAt(lastOf(1), lengthOfLast(1) - 1, lengthOfLast(1) - 1),
          lastOf(1) + 1, lastOf(1) * 256 + lengthOfLast(1) - 1 },
        { "the last English write takes none", 2, oddAt(lastOf(2), 0, 0),
          lastOf(2) + 1, lastOf(2) * 256 },
        { "the last program write takes one byte less", 0,
          oddAt(lastOf(0), lengthOfLast(0) - 1, lengthOfLast(0) - 1),
          lastOf(0) + 1, lastOf(0) * 256 + lengthOfLast(0) - 1 },
        { "a song's write reports one byte more than it holds", 4,
          oddAt(lastOf(4), lengthOfLast(4), lengthOfLast(4) + 1),
          lastOf(4) + 1, kPayloadInputFigures[4].size },
    };
    std::string folder = MakeTestFolder("seam-faults");
    ASSERT_FALSE(folder.empty());
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.label);
        const PayloadFile* file = kPayloadEntries[c.index].file;
        std::string path = PathOf(folder, file);
        std::vector<unsigned char> input;
        ASSERT_TRUE(ReadInputFile(c.index, &input));

        seam::Reset(c.script);
        EXPECT_EQ(0, SeamWritePayloadFile(file, folder.c_str()));

        EXPECT_EQ(std::string(c.calls, 'W') + "C", g_record.calls);
        EXPECT_EQ(g_record.writeHandle, g_record.closedHandle);
        EXPECT_NE(FileTimeValue(file->fileTime), LastWriteTime(path));
        std::vector<unsigned char> onDisk;
        ASSERT_TRUE(ReadWholeFile(path, &onDisk));
        ASSERT_EQ(c.sizeOnDisk, onDisk.size());
        EXPECT_TRUE(std::equal(onDisk.begin(), onDisk.end(), input.begin()));
    }
}

// SetFileTime failing gives 0 after the whole file was written; the file is
// closed and keeps the file system's times. CloseHandle failing at the end
// is not looked at: the result is 1.
TEST(PayloadWriterSeam, SetFileTimeFailureGivesZeroAndCloseFailureIsIgnored)
{
    std::string folder = MakeTestFolder("seam-times");
    ASSERT_FALSE(folder.empty());
    const PayloadFile* file = &g_englishHelpFile;
    std::string path = PathOf(folder, file);
    std::vector<unsigned char> input;
    ASSERT_TRUE(ReadInputFile(2, &input));
    std::string allWrites(ChunkLengthsOfSize(input.size()).size(), 'W');

    seam::Script timesFail;
    timesFail.failSetFileTime = true;
    seam::Reset(timesFail);
    EXPECT_EQ(0, SeamWritePayloadFile(file, folder.c_str()));
    EXPECT_EQ(allWrites + "TC", g_record.calls);
    EXPECT_EQ(g_record.writeHandle, g_record.closedHandle);
    EXPECT_NE(FileTimeValue(file->fileTime), LastWriteTime(path));
    std::vector<unsigned char> onDisk;
    ASSERT_TRUE(ReadWholeFile(path, &onDisk));
    EXPECT_TRUE(input == onDisk);

    seam::Script closeFails;
    closeFails.failCloseHandle = true;
    seam::Reset(closeFails);
    EXPECT_EQ(1, SeamWritePayloadFile(file, folder.c_str()));
    EXPECT_EQ(allWrites + "TC", g_record.calls);
    EXPECT_EQ(FileTimeValue(file->fileTime), LastWriteTime(path));
}

}  // namespace
