// Files: attributes and dates, opening, reading, writing and closing
// (DosOpen, DosRead, DosWrite, DosClose), deleting (DosDelete) and copying
// (DosCopy).
//
// Host rules: a file is read-only when its owner has no write permission and
// hidden when its name begins with "." (not "." or ".."); no file is a system
// file and none carries the archive attribute. The layer enforces read-only
// itself, also when running as root: opening a read-only file for writing,
// copying onto it and deleting it answer ERROR_ACCESS_DENIED.
#pragma once

#include "dos/os2types.hpp"

// File attributes.
inline constexpr ULONG FILE_NORMAL = 0x0000;
inline constexpr ULONG FILE_READONLY = 0x0001;
inline constexpr ULONG FILE_HIDDEN = 0x0002;
inline constexpr ULONG FILE_SYSTEM = 0x0004;
inline constexpr ULONG FILE_DIRECTORY = 0x0010;
inline constexpr ULONG FILE_ARCHIVED = 0x0020;

// Last-write and other dates of a file: local time, years counted from 1980.
struct FDATE {
  USHORT day : 5;
  USHORT month : 4;
  USHORT year : 7;
};

// Times of a file: local time in two-second units.
struct FTIME {
  USHORT twosecs : 5;
  USHORT minutes : 6;
  USHORT hours : 5;
};

static_assert(sizeof(FDATE) == 2 && sizeof(FTIME) == 2);

// DosOpen: what to do when the file exists (low nibble) and when it does not
// (high nibble).
inline constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x0000;
inline constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x0001;
inline constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x0002;
inline constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x0000;
inline constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x0010;

// DosOpen: access and sharing. The host has no sharing modes; one must be
// given, and none is enforced.
inline constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
inline constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
inline constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
inline constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
inline constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
inline constexpr ULONG OPEN_SHARE_DENYREAD = 0x0030;
inline constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;

// DosOpen: what it did.
inline constexpr ULONG FILE_EXISTED = 1;
inline constexpr ULONG FILE_CREATED = 2;
inline constexpr ULONG FILE_TRUNCATED = 3;

// DosCopy options.
inline constexpr ULONG DCPY_EXISTING = 0x0001;

// DosOpen: opens or creates `pszFileName` as `fsOpenFlags` and `fsOpenMode`
// say. A file created or replaced gets the size `cbFile`; with FILE_READONLY
// its write permissions are cleared once it is created, so the new handle can
// still write it. FILE_HIDDEN, FILE_SYSTEM and FILE_ARCHIVED cannot be given
// to a file here (the name decides hiddenness) and are ignored. Answers
// ERROR_ACCESS_DENIED for a read-only file opened for writing or replaced,
// and for anything that is not a regular file; ERROR_OPEN_FAILED when the
// file exists and OPEN_ACTION_FAIL_IF_EXISTS is given, or is missing and
// OPEN_ACTION_FAIL_IF_NEW is; ERROR_PATH_NOT_FOUND when the directory is
// missing. Extended attributes cannot be given at open: `peaop2` must be null.
// Handles are valid on every thread; they are not inherited by programs
// that the process starts.
APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PVOID peaop2);

// DosRead: reads up to `cbRead` bytes; fewer only at the end of the file.
APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual);

// DosWrite: writes all `cbWrite` bytes, or answers why not (ERROR_DISK_FULL)
// with the count written so far.
APIRET DosWrite(HFILE hf, const void* pBuffer, ULONG cbWrite, PULONG pcbActual);

// DosClose: closes a handle of DosOpen.
APIRET DosClose(HFILE hf);

// DosDelete: deletes a file (a symbolic link itself, never what it names;
// below a confined root, see dos/confine.hpp, a link, FIFO, socket or device
// is refused and stays). Answers ERROR_ACCESS_DENIED for a read-only file and
// for a directory, ERROR_FILE_NOT_FOUND / ERROR_PATH_NOT_FOUND when it or its
// directory is missing.
APIRET DosDelete(PCSZ pszFile);

// DosCopy: copies the file `pszSource` to `pszTarget`: content, permission
// bits, last-write and last-access time, and the user extended attributes
// (dropped where the target's file system keeps none). The copy is written to
// a temporary file beside the target, flushed, and renamed over the target
// only when complete; on any failure the temporary file is removed and an
// existing target stays as it was. An existing target is replaced only with
// DCPY_EXISTING (else ERROR_FILE_EXISTS) and only when it may be written (a
// read-only target answers ERROR_ACCESS_DENIED); a target that is a symbolic
// link is replaced, never written through (below a confined root, see
// dos/confine.hpp, only a regular file is replaced: a link, FIFO, socket or
// device answers kLinkRefused and stays). The source must be a regular file:
// a directory or device answers ERROR_ACCESS_DENIED. A source that changes
// while it is copied answers ERROR_SHARING_VIOLATION. So does a target that
// another program changes between the copy's first look at it and the rename
// (its device, inode, size, last-write or change time differ, or it is gone)
// or creates while the copy runs: it is left as that program left it (for one
// created without DCPY_EXISTING the answer is ERROR_FILE_EXISTS). A full disk
// answers ERROR_DISK_FULL.
APIRET DosCopy(PCSZ pszSource, PCSZ pszTarget, ULONG ulOption);

// DosWriteFileAtomically: makes `pszFile` a regular file holding the `cbData`
// bytes at `pData`, all at once: the bytes go into a temporary file beside
// it, which is flushed to the medium, given its attributes and renamed over
// the old file; until then the old file stays as it was, and on a failure
// the temporary file is removed. The new file keeps the permission bits of
// the one it replaces; FILE_READONLY in `ulAttribute` then clears its write
// bits (FILE_HIDDEN, FILE_SYSTEM and FILE_ARCHIVED are ignored, as DosOpen
// ignores them). Answers ERROR_ACCESS_DENIED, with nothing changed, when the
// existing file is read-only or is not a regular file (a directory, a
// symbolic link, a device), ERROR_SHARING_VIOLATION when another program
// changes or creates the file while it is written, ERROR_PATH_NOT_FOUND when
// the directory is missing.
APIRET DosWriteFileAtomically(PCSZ pszFile, const void* pData, ULONG cbData, ULONG ulAttribute);
