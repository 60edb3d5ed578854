// Event semaphores: manual-reset events, named or unnamed.
//
// A post releases every waiter and leaves the semaphore posted until it is
// reset; a wait on a posted semaphore returns at once. Names begin with
// "\SEM32\" and, as on the original platform, ignore letter case.
//
// A name is taken system-wide for as long as the process that created it
// runs: the creator holds a lock on a file named after the semaphore in
// $XDG_RUNTIME_DIR, or, where that is not set, in a directory of its own user
// under /tmp. A second running copy of a program therefore finds the name
// taken (ERROR_DUPLICATE_NAME), and so does a second creation in one process.
// Semaphores are never closed; they live until the process ends.
#pragma once

#include "dos/os2types.hpp"

inline constexpr ULONG DC_SEM_SHARED = 0x01;
inline constexpr ULONG SEM_INDEFINITE_WAIT = 0xFFFFFFFF;
inline constexpr ULONG SEM_IMMEDIATE_RETURN = 0;

inline constexpr APIRET ERROR_TOO_MANY_POSTS = 298;

// DosCreateEventSem: a new event semaphore, posted when `fState` is true.
// `pszName` may be null for an unnamed one. Answers ERROR_INVALID_NAME for a
// name that does not begin with "\SEM32\" or has nothing behind it,
// ERROR_DUPLICATE_NAME when the name is taken, and leaves `*phev` unchanged
// on failure.
APIRET DosCreateEventSem(PCSZ pszName, PHEV phev, ULONG flAttr, BOOL32 fState);

// DosPostEventSem: posts; answers ERROR_ALREADY_POSTED when it was posted
// already (the post still counts). ERROR_INVALID_HANDLE for 0 or a handle no
// creation gave.
APIRET DosPostEventSem(HEV hev);

// DosResetEventSem: resets and gives the number of posts since the last
// reset in `*pulPostCt` (which may be null); ERROR_ALREADY_RESET when it was
// not posted.
APIRET DosResetEventSem(HEV hev, PULONG pulPostCt);

// DosWaitEventSem: waits until the semaphore is posted, at most `ulTimeout`
// milliseconds (SEM_INDEFINITE_WAIT: no limit; 0: only looks); ERROR_TIMEOUT
// when the time ran out.
APIRET DosWaitEventSem(HEV hev, ULONG ulTimeout);
