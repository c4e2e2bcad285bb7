// Whether a path names an existing folder (a file of that name does not count).
#ifndef CVINSTALLER_FOLDER_EXISTS_H
#define CVINSTALLER_FOLDER_EXISTS_H

int FolderExists(const char* path);

#endif
