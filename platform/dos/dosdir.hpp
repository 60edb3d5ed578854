// Directories: creating one (DosCreateDir), the current drive and the current
// directory of a drive (DosQueryCurrentDisk, DosQueryCurrentDir).
//
// The current drive is the mapped drive that holds the working directory;
// every other drive's current directory is its root.
#pragma once

#include "dos/os2types.hpp"

// DosCreateDir: creates one directory level. Answers ERROR_ACCESS_DENIED when
// the name exists already, ERROR_PATH_NOT_FOUND when its parent is missing.
// Extended attributes cannot be given here: `peaop2` must be null.
APIRET DosCreateDir(PCSZ pszDirName, PVOID peaop2);

// DosQueryCurrentDisk: the current drive's number (1 for A) and the map of
// the drives that exist, bit 0 for A up to bit 25 for Z.
APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical);

// DosQueryCurrentDir: the current directory of drive `disknum` (1 for A, 0 for
// the current drive), without drive and leading backslash, "" for the root.
// `*pcbBuf` gives the room in `pBuf`; when the text and its zero do not fit,
// the call answers ERROR_BUFFER_OVERFLOW and stores the room needed there.
// Answers ERROR_INVALID_DRIVE for a drive that is not mapped and
// ERROR_NOT_READY for one whose root is missing (a medium not inserted).
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf);
