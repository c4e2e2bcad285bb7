; The peer installer of the benchmark, a measuring stick only: it installs the
; same eleven files into one folder and makes the same two shortcuts.
;
;   makensis -INPUTCHARSET UTF8 -DOUTFILE=... -DFILES=... -DTARGET=x86-unicode|amd64-unicode
;            [-DUNCOMPRESSED] peer.nsi
;
; FILES names a list of File commands written by bench/bench.py (UTF-8 with a
; byte order mark): each takes a staged copy with a plain ASCII name and gives
; it its real name through /oname=, so the names with CP1252 characters
; (´ and à) reach the installer as Unicode, whatever makensis makes of file
; names on the Linux side. TARGET picks NSIS's stub: x86-unicode makes a
; 32-bit installer like our shipped one, amd64-unicode a 64-bit one. Either way
; the folder page proposes the Program Files folder of the installer's own
; registry view ("Program Files (x86)" for the 32-bit one on 64-bit Windows).
; UNCOMPRESSED switches compression off; without it NSIS uses its default,
; zlib. Run with /S it shows nothing; run without, it shows its folder page,
; and Install there writes the files and closes.

Unicode true
Target ${TARGET}

!ifdef UNCOMPRESSED
SetCompress off
!endif

Name "Cantavoria"
OutFile "${OUTFILE}"
!if "${TARGET}" == "amd64-unicode"
InstallDir "$PROGRAMFILES64\Cantavoria"
!else
InstallDir "$PROGRAMFILES\Cantavoria"
!endif
RequestExecutionLevel user
ShowInstDetails nevershow
AutoCloseWindow true

Page directory
Page instfiles

Section
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    CreateShortcut "$DESKTOP\Cantavoria.lnk" "$INSTDIR\Cantavoria.exe"
    CreateShortcut "$SMPROGRAMS\Cantavoria.lnk" "$INSTDIR\Cantavoria.exe"
SectionEnd
