// Directory searches (DosFindFirst, DosFindNext, DosFindClose).
//
// A search names a directory and, in its last component, a name or a
// wildcard pattern: "?" matches one character, "*" any run of them, and a
// pattern that ends in ".*" also matches the names its part before ".*"
// matches, so "*.*" matches every name, also one without a dot. Letter case
// follows the host. A search of a directory returns "." and ".." first, except
// in the root of a drive; symbolic links, devices, pipes and sockets are never
// returned, nor names that hold a backslash (no drive-form path can name them).
//
// The attribute mask works as on the original platform: its low byte names
// the attributes a returned entry may have beyond the ordinary ones (hidden,
// system, directory; read-only and archived entries are always returned), its
// second byte (MUST_HAVE_*) those it must have. So MUST_HAVE_DIRECTORY |
// FILE_DIRECTORY returns the directories that are neither hidden nor system,
// and FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY every entry
// that is not a directory.
//
// Each call returns one record. Handles are valid on every thread; two
// threads may search at the same time.
#pragma once

#include "dos/dosfile.hpp"
#include "dos/os2types.hpp"

#include <type_traits>

inline constexpr ULONG MUST_HAVE_READONLY = 0x0100;
inline constexpr ULONG MUST_HAVE_HIDDEN = 0x0200;
inline constexpr ULONG MUST_HAVE_SYSTEM = 0x0400;
inline constexpr ULONG MUST_HAVE_DIRECTORY = 0x1000;
inline constexpr ULONG MUST_HAVE_ARCHIVED = 0x2000;

inline constexpr HDIR HDIR_CREATE = static_cast<HDIR>(-1);

inline constexpr ULONG FIL_STANDARD = 1;

inline constexpr ULONG CCHMAXPATHCOMP = 256;
inline constexpr ULONG CCHMAXPATH = 260;

// The standard-level record of a search. Sizes are 64-bit on this platform.
// The creation date and time read as zero: the host keeps no reliable
// creation time. A directory's sizes are 0; a file's allocated size is what
// the host has allocated for it.
//
// The last-write date and time are local time, clamped to 1980-01-01 ..
// 2107-12-31, for showing. Files are ordered by lastWriteUtc2s instead: the
// host's last-write time in seconds since the epoch (UTC), divided by 2 and
// rounded down (also before 1970), so that the repeated hour of a clock
// change and dates outside the shown range compare right.
struct FILEFINDBUF3 {
  ULONG oNextEntryOffset;  // always 0: one record per call
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  LONGLONG lastWriteUtc2s;
  ULONGLONG cbFile;
  ULONGLONG cbFileAlloc;
  ULONG attrFile;
  UCHAR cchName;
  CHAR achName[CCHMAXPATHCOMP];
};

static_assert(std::is_standard_layout_v<FILEFINDBUF3>);

using PFILEFINDBUF3 = FILEFINDBUF3*;

// DosFindFirst: starts a search of `pszFileSpec` with the attribute mask
// `flAttribute` and fills `pfindbuf` with the first entry found.
// `*phdir` is HDIR_CREATE for a new handle, which the call stores there, or
// an open handle, whose search is replaced. `*pcFileNames` asks for records
// and receives the number returned: 1, or 0 when the call fails. A count of 0
// asks for one record too, so a caller that keeps the variable of its last
// search (which ended with 0) starts the next one alike. `cbBuf` must hold the record up to the end of
// its name (ERROR_BUFFER_OVERFLOW). Answers ERROR_NO_MORE_FILES when nothing
// matches, ERROR_FILE_NOT_FOUND when the one file named is missing,
// ERROR_PATH_NOT_FOUND when the directory is; without a handle then. Below a
// confined root (dos/confine.hpp) the one file named answers kLinkRefused
// where it is a link, FIFO, socket or device, or where its way meets a link.
APIRET DosFindFirst(PCSZ pszFileSpec, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames,
                    ULONG ulInfoLevel);

// DosFindNext: the next entry of the search, or ERROR_NO_MORE_FILES. An entry
// whose record does not fit `cbBuf` answers ERROR_BUFFER_OVERFLOW and is
// kept for the next call.
APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames);

// DosFindClose: ends the search and frees the handle.
APIRET DosFindClose(HDIR hDir);
