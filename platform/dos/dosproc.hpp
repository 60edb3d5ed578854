// Processes, threads and sessions: information blocks, the executable's own
// path, priority, sleeping, starting a program, and the runtime's search of
// a file along an environment variable.
#pragma once

#include "dos/os2types.hpp"

#include <cstddef>

inline constexpr APIRET ERROR_BAD_LENGTH = 24;
inline constexpr APIRET ERROR_INVALID_PDELTA = 304;
inline constexpr APIRET ERROR_INVALID_PCLASS = 305;
inline constexpr APIRET ERROR_INVALID_SCOPE = 306;
inline constexpr APIRET ERROR_INVALID_THREADID = 309;

// ---- Information blocks -----------------------------------------------

struct TIB2 {
  ULONG tib2_ultid;  // the host's thread id
  ULONG tib2_ulpri;
  ULONG tib2_version;
  USHORT tib2_usMCCount;
  USHORT tib2_fMCForceFlag;
};

struct TIB {
  PVOID tib_pexchain;
  PVOID tib_pstack;
  PVOID tib_pstacklimit;
  TIB2* tib_ptib2;
  ULONG tib_version;
  ULONG tib_ordinal;
};

struct PIB {
  ULONG pib_ulpid;
  ULONG pib_ulppid;
  HMODULE pib_hmte;  // the running executable, for DosQueryModuleName
  PCHAR pib_pchcmd;  // the program, a zero, the arguments joined by blanks, two zeros
  PCHAR pib_pchenv;  // the environment at the first call: strings, each with its zero, then a zero
  ULONG pib_flstatus;
  ULONG pib_ultype;
};

using PTIB = TIB*;
using PPIB = PIB*;

// DosGetInfoBlocks: the calling thread's block and the process's block;
// either pointer may be null. The blocks stay valid while the thread
// (TIB) or the process (PIB) lives.
APIRET DosGetInfoBlocks(PTIB* pptib, PPIB* pppib);

// DosQueryModuleName: the full path of module `hmod` (the executable's, from
// the process block) in the program's drive form ("C:\home\me\bin\mirelkan"),
// zero-terminated, into `pch` of `cbName` bytes. ERROR_BAD_LENGTH, and the
// buffer untouched, when path and zero do not fit; ERROR_INVALID_HANDLE for
// any other module.
APIRET DosQueryModuleName(HMODULE hmod, ULONG cbName, PCHAR pch);

// ---- Priority and sleeping --------------------------------------------

inline constexpr ULONG PRTYS_PROCESS = 0;
inline constexpr ULONG PRTYS_PROCESSTREE = 1;
inline constexpr ULONG PRTYS_THREAD = 2;

inline constexpr ULONG PRTYC_NOCHANGE = 0;
inline constexpr ULONG PRTYC_IDLETIME = 1;
inline constexpr ULONG PRTYC_REGULAR = 2;
inline constexpr ULONG PRTYC_TIMECRITICAL = 3;
inline constexpr ULONG PRTYC_FOREGROUNDSERVER = 4;

inline constexpr LONG PRTYD_MINIMUM = -31;
inline constexpr LONG PRTYD_MAXIMUM = 31;

// DosSetPriority: changes the calling thread's priority (scope PRTYS_THREAD,
// thread 0 or the caller's own id). Here that is the thread's nice value: a
// class sets its base (idle time 19, regular 0, foreground server -10, time
// critical -20), then the delta moves it by delta * 20 / 31 steps, a lowering
// by 31 reaching 19, the lowest. Raising may need a privilege the process
// lacks; the call then keeps the old value and still answers 0, as the
// original platform allowed it. The process scopes answer
// ERROR_NOT_SUPPORTED: the host has no priority of a whole process.
APIRET DosSetPriority(ULONG ulScope, ULONG ulClass, LONG lDelta, ULONG ulID);

// DosSleep: sleeps `msec` milliseconds; 0 gives the processor to another
// thread.
APIRET DosSleep(ULONG msec);

// ---- Sessions -----------------------------------------------------------

inline constexpr USHORT SSF_RELATED_INDEPENDENT = 0;
inline constexpr USHORT SSF_RELATED_CHILD = 1;
inline constexpr USHORT SSF_FGBG_FORE = 0;
inline constexpr USHORT SSF_FGBG_BACK = 1;
inline constexpr USHORT SSF_TRACEOPT_NONE = 0;
inline constexpr USHORT SSF_INHERTOPT_SHELL = 0;
inline constexpr USHORT SSF_INHERTOPT_PARENT = 1;
inline constexpr USHORT SSF_TYPE_DEFAULT = 0;
inline constexpr USHORT SSF_CONTROL_VISIBLE = 0;

struct STARTDATA {
  USHORT Length;
  USHORT Related;
  USHORT FgBg;
  USHORT TraceOpt;
  PSZ PgmTitle;
  PSZ PgmName;
  PBYTE PgmInputs;
  PBYTE TermQ;
  PBYTE Environment;
  USHORT InheritOpt;
  USHORT SessionType;
  PSZ IconFile;
  ULONG PgmHandle;
  USHORT PgmControl;
  USHORT InitXPos;
  USHORT InitYPos;
  USHORT InitXSize;
  USHORT InitYSize;
  USHORT Reserved;
  PSZ ObjectBuffer;
  ULONG ObjectBuffLen;
};

using PSTARTDATA = STARTDATA*;

// DosStartSession: starts program `PgmName` and does not wait for it. Length
// must cover at least PgmName and PgmInputs (24 in the original platform's
// units, where 60 is the whole record; sizeof(STARTDATA) is accepted). A bare
// name is looked for along PATH exactly as _searchenv looks for it, and the
// first file found is the one started; a name with a backslash, a slash or a
// drive is a path in the program's drive form. The program is started
// directly, never through a shell: its first argument is the host path
// started, and PgmInputs, when given and not empty, is its second and last,
// byte for byte (blanks and quote characters included). The program's title,
// window position, session type, icon and foreground wish are the started
// program's own business here. A child that ends is reaped by a thread of
// the layer that waits for it alone, so none is left behind as a zombie and
// no signal disposition of the process changes. An independent session
// (Related 0) gets a session of its own, a related child stays in this
// program's. Answers 0 and the process id in `*ppid` (and a session number
// in `*pidSession`; either may be null), 2 when the program is not found, 5
// when it may not be executed, ERROR_NOT_SUPPORTED for a termination queue or
// an environment of its own; `*ppid` and `*pidSession` are untouched on
// failure.
APIRET DosStartSession(PSTARTDATA psd, PULONG pidSession, PID* ppid);

// ---- The runtime's search along an environment variable -----------------

// The bytes of a buffer that holds any path that _searchenv can find, with
// its zero: the host refuses longer paths (PATH_MAX), so such a buffer never
// cuts a found path.
inline constexpr std::size_t CCHMAXHOSTPATH = 4096;

namespace dos {
// Looks for file `name` in each directory named by environment variable
// `envVar` (separated by ':' or ';'; empty entries are skipped, the current
// directory is not searched unless named) and writes the first existing
// non-directory's full host path, zero-terminated, into `result` of `size`
// bytes. A path that would not fit, and a file not found, give an empty
// `result` (when `size` > 0).
void searchEnvironment(const char* name, const char* envVar, char* result, std::size_t size);
}  // namespace dos

// _searchenv: the runtime's call, for a receiving array of any size; the
// array's size bounds what is written.
template <std::size_t N>
void _searchenv(const char* name, const char* envVar, char (&result)[N])
{
  dos::searchEnvironment(name, envVar, result, N);
}
