// Listing folder trees, to see what a program wrote.
#include "installer_driver.h"
#include "driver_internal.h"

#include <algorithm>
#include <stdio.h>

namespace cvdriver
{

namespace
{
// Only ASCII A to Z are lowered, and other bytes pass through unchanged. Paths and skip entries
// are lowered the same way, so they compare byte for byte.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// Walks the tree depth first. folder must end in a backslash so that folder + "*" lists its
// contents and folder + name is a full path. skip must already be lower case.
void SnapshotInto(const std::string& folder, const std::set<std::string>& skip, TreeSnapshot* entries)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        std::string name = found.cFileName;
        // The continue statements jump to the loop condition, so FindNextFileA still advances past
        // skipped entries.
        if (name == "." || name == "..")
            continue;
        std::string path = Lower(folder + name);
        bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // A skip entry is the folder's full path without a trailing backslash. For example, "C:\"
        // + "Windows" lowers to "c:\windows", which matches the user-tree skip entry.
        if (isFolder && skip.count(path))
            continue;
        if (isFolder)
        {
            (*entries)[path + "\\"] = "dir";
            // A folder that is a reparse point is recorded but not entered. A link back to an
            // ancestor therefore cannot make the walk recurse without end.
            if (!isLink)
                SnapshotInto(folder + name + "\\", skip, entries);
        }
        else
        {
            char stamp[64];
            // The stamp joins the size and the last-write time, so a change to either one gives
            // "*" in TreeChanges.
            snprintf(stamp, sizeof(stamp), "%lu:%lu:%lu:%lu", found.nFileSizeHigh, found.nFileSizeLow,
                     found.ftLastWriteTime.dwHighDateTime, found.ftLastWriteTime.dwLowDateTime);
            (*entries)[path] = stamp;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}
}

TreeSnapshot SnapshotTree(const std::string& root, const std::set<std::string>& skip)
{
    // Lowered here so that callers may give skip paths in any case.
    std::set<std::string> lowerSkip;
    for (const std::string& path : skip)
        lowerSkip.insert(Lower(path));
    std::string folder = root;
    // A root without a trailing backslash gets one, so "C:" becomes "C:\".
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    TreeSnapshot entries;
    SnapshotInto(folder, lowerSkip, &entries);
    return entries;
}

std::set<std::string> ListTree(const std::string& root, const std::set<std::string>& skip)
{
    std::set<std::string> paths;
    for (const auto& entry : SnapshotTree(root, skip))
        paths.insert(entry.first);
    return paths;
}

std::vector<std::string> TreeChanges(const TreeSnapshot& before, const TreeSnapshot& after)
{
    std::vector<std::string> changes;
    // Additions and changes come first, in the key order of after. Removals follow, in the key
    // order of before.
    for (const auto& entry : after)
    {
        auto old = before.find(entry.first);
        if (old == before.end())
            changes.push_back("+" + entry.first);
        else if (old->second != entry.second)
            changes.push_back("*" + entry.first);
    }
    for (const auto& entry : before)
        if (!after.count(entry.first))
            changes.push_back("-" + entry.first);
    return changes;
}

std::vector<std::string> NewEntries(const std::set<std::string>& before, const std::set<std::string>& after)
{
    std::vector<std::string> added;
    // set_difference needs sorted input, which std::set gives, so the result is sorted too.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
}

TreeSnapshot SnapshotUserTree()
{
    return SnapshotTree("C:\\", { "c:\\windows" });
}

std::set<std::string> ListUserTree()
{
    return ListTree("C:\\", { "c:\\windows" });
}

bool FolderExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}
