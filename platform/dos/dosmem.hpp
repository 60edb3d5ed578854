// Memory objects.
//
// Every object is zero-filled, readable and writable from the start, whether
// or not PAG_COMMIT is asked for. Execute permission is never given: the
// program keeps only data in its objects, and memory that is both writable
// and executable is an open door, so PAG_EXECUTE is accepted and ignored.
#pragma once

#include "dos/os2types.hpp"

inline constexpr ULONG PAG_READ = 0x0001;
inline constexpr ULONG PAG_WRITE = 0x0002;
inline constexpr ULONG PAG_EXECUTE = 0x0004;
inline constexpr ULONG PAG_GUARD = 0x0008;
inline constexpr ULONG PAG_COMMIT = 0x0010;
inline constexpr ULONG OBJ_TILE = 0x0040;
inline constexpr ULONG fALLOC = PAG_COMMIT | PAG_READ | PAG_WRITE | PAG_EXECUTE | OBJ_TILE;

inline constexpr APIRET ERROR_INVALID_ADDRESS = 487;

// DosAllocMem: a new object of `cb` bytes, its address into `*ppb`.
// ERROR_INVALID_PARAMETER for 0 bytes, for flags without any of PAG_READ,
// PAG_WRITE and PAG_EXECUTE or with bits the call does not know;
// ERROR_NOT_ENOUGH_MEMORY when none is left. `*ppb` is untouched on failure.
APIRET DosAllocMem(PVOID* ppb, ULONG cb, ULONG flag);

// DosFreeMem: releases an object DosAllocMem gave; ERROR_INVALID_ADDRESS for
// any other address, one released already included.
APIRET DosFreeMem(PVOID pb);
