// The file-system path of one of the shell's folders (desktop, Start-menu programs).
#ifndef CVINSTALLER_SHELL_FOLDER_H
#define CVINSTALLER_SHELL_FOLDER_H

// Fills folderPath (MAX_PATH characters) with the folder of the CSIDL value
// and returns 1; returns 0 with folderPath empty when the shell cannot give
// it (no item list, no path, or no allocator). The item list is freed
// on every path on which it was obtained.
int GetShellFolderPath(int shellFolder, char* folderPath);

#endif
