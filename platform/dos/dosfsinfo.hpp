// Free space of file systems (DosQueryFSInfo, DosQueryFSInfoOfPath) and
// flushing one to its medium (DosSyncFileSystem).
//
// One drive letter can span several file systems here (drive C is the whole
// host tree), so the space that matters for copying into a directory is that
// of the file system holding the directory: DosQueryFSInfoOfPath answers it.
#pragma once

#include "dos/os2types.hpp"

inline constexpr ULONG FSIL_ALLOC = 1;

// Allocation information. Free bytes are cUnitAvail * cSectorUnit * cbSector,
// to be taken at 64 bits. On a file system too large for 32-bit counts the
// unit is made larger by powers of two, so the free space comes out rounded
// down by less than one unit.
struct FSALLOCATE {
  ULONG idFileSystem;
  ULONG cSectorUnit;  // sectors per allocation unit
  ULONG cUnit;        // allocation units of the file system
  ULONG cUnitAvail;   // allocation units that the user may still fill
  USHORT cbSector;    // bytes per sector
};

// The bytes a caller's buffer must hold: the record without its padding.
inline constexpr ULONG kFsAllocateBytes = 18;

// DosQueryFSInfo: allocation information of the file system at the root of
// drive `disknum` (1 for A, 0 for the current drive), level FSIL_ALLOC, into
// `pBuf` of `cbBuf` bytes (at least 18). Answers ERROR_INVALID_DRIVE for a
// drive that is not mapped, ERROR_NOT_READY when its root is missing,
// ERROR_INVALID_LEVEL for another level, ERROR_BUFFER_OVERFLOW for a small
// buffer.
APIRET DosQueryFSInfo(ULONG disknum, ULONG ulInfoLevel, PVOID pBuf, ULONG cbBuf);

// DosQueryFSInfoOfPath: as DosQueryFSInfo, for the file system that holds the
// drive-form path `pszPath`, or, when it does not exist, its nearest existing
// ancestor on the same drive.
APIRET DosQueryFSInfoOfPath(PCSZ pszPath, ULONG ulInfoLevel, PVOID pBuf, ULONG cbBuf);

// DosSyncFileSystem: writes everything that the file system holding the
// drive-form path `pszPath` (or, when it does not exist, its nearest existing
// ancestor on the same drive) keeps in memory out to its medium, and waits
// for it. Answers ERROR_NOT_READY when the drive's root is missing, and the
// code of the host's failure to write back.
APIRET DosSyncFileSystem(PCSZ pszPath);
