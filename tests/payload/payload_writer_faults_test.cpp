// Faults made for real in the Wine prefix: a device that refuses every write,
// and a file that another handle holds open without sharing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payload_test_support.h"

namespace {

// The handle that the next CreateFileA will return. Wine, like Windows,
// hands out the lowest free slot of the handle table, so a call that opens
// and closes one file uses this value and leaves it free again.
HANDLE NextHandle()
{
    HANDLE probe = CreateFileA("C:\\cvpayload\\probe", GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_ALWAYS, 0, nullptr);
    if (probe != INVALID_HANDLE_VALUE)
        CloseHandle(probe);
    return probe;
}

// The target is a device that fails every write with "no space left": a
// device node like /dev/full made in the run's drive_c (or, where device
// nodes cannot be made, a symbolic link to /dev/full). The first write fails
// and the writer gives 0. Wine does not apply sharing rules to devices, so
// the closing shows in the handle table instead: the handle the writer got
// is closed again. Such a device keeps no bytes, so there is no part written
// to look at here (none can precede the first chunk anyway); the seam test
// looks at the part written after later failures.
TEST(PayloadWriterFaults, WriteOnAFullDeviceGivesZeroAndClosesTheFile)
{
    std::string folder = MakeTestFolder("full");
    ASSERT_FALSE(folder.empty());
    std::string run = WineRunFolder();
    ASSERT_FALSE(run.empty()) << "CV_WINE_RUN is not set";
    std::string target = run + "/prefix/drive_c/cvpayload/full/" + g_programFile.fileName;
    ASSERT_TRUE(StartLinuxShell("mknod '" + target + "' c 1 7 2>/dev/null || ln -s /dev/full '" +
                                target + "'"));
    ASSERT_TRUE(WaitForName(folder, g_programFile.fileName, 10000));

    HANDLE writersHandle = NextHandle();
    ASSERT_NE(INVALID_HANDLE_VALUE, writersHandle);
    EXPECT_EQ(0, WriteProgramFile(folder.c_str()));

    DWORD flags = 0;
    EXPECT_FALSE(GetHandleInformation(writersHandle, &flags)) << "the writer left the file open";
    EXPECT_EQ(writersHandle, NextHandle());
}

// Another handle holds the file open without sharing (as a running program
// holds its executable): the writer cannot open it and gives 0; the file
// keeps its bytes. The attribute reset before the open still happened.
TEST(PayloadWriterFaults, FileHeldOpenWithoutSharingGivesZeroAndKeepsItsBytes)
{
    static const size_t kIndexes[] = { 0, 6 };
    std::string folder = MakeTestFolder("held");
    ASSERT_FALSE(folder.empty());
    for (size_t index : kIndexes)
    {
        const PayloadEntry& entry = kPayloadEntries[index];
        SCOPED_TRACE(entry.label);
        std::string path = PathOf(folder, entry.file);
        std::vector<unsigned char> earlier(3000, 0x77);
        ASSERT_TRUE(WriteWholeFile(path, earlier));
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));

        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
        EXPECT_EQ(0, entry.writer(folder.c_str()));
        CloseHandle(held);

        std::vector<unsigned char> after;
        ASSERT_TRUE(ReadWholeFile(path, &after));
        EXPECT_TRUE(earlier == after);
        EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE), GetFileAttributesA(path.c_str()));
    }
}

}  // namespace
