// The eleven embedded files and their writers.
#ifndef CVINSTALLER_PAYLOAD_FILES_H
#define CVINSTALLER_PAYLOAD_FILES_H

#include "payload_writer.h"

// Each PayloadFile pairs a file name and a file time with the file's bytes and the chunk lengths
// that divide them.
extern const PayloadFile g_programFile;
extern const PayloadFile g_germanHelpFile;
extern const PayloadFile g_englishHelpFile;
extern const PayloadFile g_sampleSong1File;
extern const PayloadFile g_sampleSong2File;
extern const PayloadFile g_sampleSong3File;
extern const PayloadFile g_sampleSong4File;
extern const PayloadFile g_sampleSong5File;
extern const PayloadFile g_sampleSong6File;
extern const PayloadFile g_sampleSong7File;
extern const PayloadFile g_sampleSong8File;

// As the help-file writers show, a writer hands its file to WritePayloadFile. That call appends
// the file name straight after productDirectory, so productDirectory must end in a backslash. It
// returns 1 once the file is written and stamped with its stored time, and 0 otherwise.
int WriteProgramFile(const char* productDirectory);
int WriteGermanHelpFile(const char* productDirectory);
int WriteEnglishHelpFile(const char* productDirectory);
int WriteSampleSong1(const char* productDirectory);
int WriteSampleSong2(const char* productDirectory);
int WriteSampleSong3(const char* productDirectory);
int WriteSampleSong4(const char* productDirectory);
int WriteSampleSong5(const char* productDirectory);
int WriteSampleSong6(const char* productDirectory);
int WriteSampleSong7(const char* productDirectory);
int WriteSampleSong8(const char* productDirectory);

#endif
