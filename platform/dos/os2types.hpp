// Base types and return codes of the Control Program calls.
//
// The program compares return codes with their numeric values, so the codes
// below keep the numbers the program was written against.
#pragma once

#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using UCHAR = std::uint8_t;
using BYTE = std::uint8_t;
using CHAR = char;
using BOOL32 = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using APIRET = ULONG;

using PSZ = char*;
using PCSZ = const char*;
using PCH = char*;
using PVOID = void*;
using PULONG = ULONG*;
using PUSHORT = USHORT*;
using PBYTE = BYTE*;
using PCHAR = char*;

using LHANDLE = std::uintptr_t;
using HFILE = LHANDLE;
using PHFILE = HFILE*;
using HDIR = LHANDLE;
using PHDIR = HDIR*;
using HEV = LHANDLE;
using PHEV = HEV*;
using HMODULE = LHANDLE;
using PID = ULONG;
using TID = ULONG;

#ifndef TRUE
// Guarded, so a definition that an earlier header made stays in force.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The codes are typed APIRET, so that a comparison with a returned value stays unsigned, and
// inline, so that the source files share one definition.
inline constexpr APIRET NO_ERROR = 0;
inline constexpr APIRET ERROR_INVALID_FUNCTION = 1;
inline constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
inline constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
inline constexpr APIRET ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr APIRET ERROR_ACCESS_DENIED = 5;
inline constexpr APIRET ERROR_INVALID_HANDLE = 6;
// DosAllocMem also answers this when the block was obtained but could not be recorded among the
// live objects; the block is then freed again and the caller's pointer left alone.
inline constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr APIRET ERROR_INVALID_ACCESS = 12;
inline constexpr APIRET ERROR_INVALID_DRIVE = 15;
inline constexpr APIRET ERROR_CURRENT_DIRECTORY = 16;
inline constexpr APIRET ERROR_NOT_SAME_DEVICE = 17;
inline constexpr APIRET ERROR_NO_MORE_FILES = 18;
inline constexpr APIRET ERROR_WRITE_PROTECT = 19;
inline constexpr APIRET ERROR_NOT_READY = 21;
inline constexpr APIRET ERROR_GEN_FAILURE = 31;
inline constexpr APIRET ERROR_SHARING_VIOLATION = 32;
inline constexpr APIRET ERROR_HANDLE_EOF = 38;
inline constexpr APIRET ERROR_HANDLE_DISK_FULL = 39;
// DosSetPriority answers this for a valid scope that it does not serve; it checks scope, class and
// delta first, so a value out of range gets a code of its own.
inline constexpr APIRET ERROR_NOT_SUPPORTED = 50;
inline constexpr APIRET ERROR_FILE_EXISTS = 80;
inline constexpr APIRET ERROR_CANNOT_MAKE = 82;
inline constexpr APIRET ERROR_INVALID_PARAMETER = 87;
inline constexpr APIRET ERROR_INTERRUPT = 95;
inline constexpr APIRET ERROR_OPEN_FAILED = 110;
inline constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
inline constexpr APIRET ERROR_DISK_FULL = 112;
inline constexpr APIRET ERROR_INVALID_LEVEL = 124;
// A semaphore name without its prefix, or with nothing behind it, gets this code; one that is too
// long gets ERROR_FILENAME_EXCED_RANGE.
inline constexpr APIRET ERROR_INVALID_NAME = 123;
inline constexpr APIRET ERROR_DIR_NOT_EMPTY = 145;
inline constexpr APIRET ERROR_ALREADY_EXISTS = 183;
inline constexpr APIRET ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr APIRET ERROR_EA_LIST_INCONSISTENT = 255;
inline constexpr APIRET ERROR_EAS_DIDNT_FIT = 275;
inline constexpr APIRET ERROR_EA_FILE_CORRUPT = 276;
inline constexpr APIRET ERROR_EA_TABLE_FULL = 277;
inline constexpr APIRET ERROR_INVALID_EA_HANDLE = 278;
inline constexpr APIRET ERROR_EAS_NOT_SUPPORTED = 282;
inline constexpr APIRET ERROR_NEED_EAS_FOUND = 283;
inline constexpr APIRET ERROR_DUPLICATE_HANDLE = 284;
inline constexpr APIRET ERROR_DUPLICATE_NAME = 285;
inline constexpr APIRET ERROR_TOO_MANY_HANDLES = 290;
// DosPostEventSem has already raised the post count when it answers this: three posts after a
// reset leave a count of 3, though two of them report 299.
inline constexpr APIRET ERROR_ALREADY_POSTED = 299;
// DosResetEventSem has stored the post count for the caller by the time it answers this.
inline constexpr APIRET ERROR_ALREADY_RESET = 300;
inline constexpr APIRET ERROR_SEM_BUSY = 301;
// A wait with timeout 0 on a semaphore that is not posted answers this without blocking, which
// makes it a poll.
inline constexpr APIRET ERROR_TIMEOUT = 640;
inline constexpr APIRET ERROR_INVALID_EA_NAME = 254;
