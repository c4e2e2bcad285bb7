// The file-system path of one of the shell's special folders.
#ifndef CVINSTALLER_SPECIAL_FOLDER_H
#define CVINSTALLER_SPECIAL_FOLDER_H

// Fills folderPath (MAX_PATH characters) with the folder of the CSIDL value
// and returns 1; returns 0 with folderPath empty when the shell cannot give
// it (no item list, no path, or no allocator). The item list is freed
// on every path on which it was obtained.
int GetSpecialFolderPath(int specialFolder, char* folderPath);

#endif
