/*
 * Serves the process, priority, sleep and session calls from the Linux host: /proc and pthreads
 * fill the information blocks, nice values stand for priorities, and posix_spawn starts programs.
 * The process block is built once and shared by all threads, while each thread that asks has its
 * own thread block; callers receive pointers into both. DosStartSession finds the program through
 * hostPathOf or searchEnvironment, spawns it, and hands the child to reapLater, whose thread waits
 * for it to end.
 */
#include "dos/dosproc.hpp"

#include "dos/drives.hpp"
#include "dos/private.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace dos {
namespace {

// The one module handle there is: the process block reports it, and DosQueryModuleName refuses any
// other.
constexpr HMODULE kExecutableModule = 1;
constexpr USHORT kStartDataShortest = 24;  // up to TermQ, in the original platform's units
constexpr USHORT kStartDataWithEnvironment = 30;
// DosStartSession sizes its search buffer by the first constant, so it holds the longest host path
// and its closing null.
static_assert(CCHMAXHOSTPATH == kMaxHostPath + 1);

// The process block, built at the first call and kept until the process ends.
struct ProcessBlock {
  // pib points into the two strings below. The block must therefore not be copied or moved, nor
  // the strings changed, once it is built.
  PIB pib{};
  std::string command;
  std::string environment;

  ProcessBlock()
  {
    // The kernel separates the arguments with nulls. For prog, a and b, program becomes "prog" and
    // arguments "a b"; command then holds "prog", a null, "a b" and two nulls.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t end = raw.find('\0');
    std::string program = raw.substr(0, end);
    std::string arguments = end == std::string::npos ? "" : raw.substr(end + 1);
    while (!arguments.empty() && arguments.back() == '\0') arguments.pop_back();
    for (char& c : arguments)
      if (c == '\0') c = ' ';
    command = program + '\0' + arguments + '\0' + '\0';
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
      environment += *entry;
      environment += '\0';
    }
    // One more null behind the last entry's own marks the end of the list. The block is a
    // snapshot: later changes to the environment do not show in it.
    environment += '\0';
    pib.pib_ulpid = static_cast<ULONG>(::getpid());
    pib.pib_ulppid = static_cast<ULONG>(::getppid());
    pib.pib_hmte = kExecutableModule;
    // Taken only now that both strings are complete, since appending could move their storage.
    pib.pib_pchcmd = command.data();
    pib.pib_pchenv = environment.data();
  }
};

// One thread's blocks. tib points at tib2 in the same object, so this too must stay where it was
// built.
struct ThreadBlock {
  TIB tib{};
  TIB2 tib2{};

  ThreadBlock()
  {
    tib2.tib2_ultid = static_cast<ULONG>(::gettid());
    tib2.tib2_ulpri = PRTYC_REGULAR << 8;
    tib.tib_ptib2 = &tib2;
    tib.tib_ordinal = tib2.tib2_ultid;
    pthread_attr_t attributes;
    // On failure the stack bounds keep their null values, and the rest of the block is still
    // valid.
    if (::pthread_getattr_np(::pthread_self(), &attributes) != 0) return;
    void* stack = nullptr;
    std::size_t size = 0;
    if (::pthread_attr_getstack(&attributes, &stack, &size) == 0) {
      tib.tib_pstacklimit = stack;
      // pthread_attr_getstack gives the lowest address, so the other end is that plus the size:
      // 0x1000 with a size of 0x2000 gives 0x3000.
      tib.tib_pstack = static_cast<char*>(stack) + size;
    }
    ::pthread_attr_destroy(&attributes);
  }
};

ProcessBlock& processBlock()
{
  static ProcessBlock* instance = new ProcessBlock;  // lives until the process ends
  return *instance;
}

// The executable's host path. A running program whose file was replaced or
// removed reads back as "<path> (deleted)"; the path it was started from is
// the one meant.
std::string executablePath()
{
  std::vector<char> buffer(kMaxHostPath + 1);
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path silently and adds no null, so a completely filled buffer may hold
  // only part of the path and counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "";
  std::string path(buffer.data(), static_cast<std::size_t>(length));
  constexpr std::string_view kDeleted = " (deleted)";
  struct stat info;
  // The suffix is dropped only when nothing exists under the full name; a program whose file name
  // really ends in " (deleted)" keeps it.
  if (path.size() > kDeleted.size() && path.compare(path.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0 &&
      ::lstat(path.c_str(), &info) != 0)
    path.resize(path.size() - kDeleted.size());
  return path;
}

// Nice value a priority class starts from; the regular class is the host's
// ordinary 0.
int classBase(ULONG priorityClass, int current)
{
  // A lower nice value means a higher priority. A class without a case here keeps the current
  // value, so the caller's delta counts from there.
  switch (priorityClass) {
  case PRTYC_IDLETIME: return 19;
  case PRTYC_REGULAR: return 0;
  case PRTYC_TIMECRITICAL: return -20;
  case PRTYC_FOREGROUNDSERVER: return -10;
  default: return current;
  }
}

bool namesAPath(const char* name)
{
  // "sub/prog" and "C:prog" name a path, so DosStartSession resolves them directly; a bare "prog"
  // is searched for along PATH.
  if (std::strchr(name, '\\') != nullptr || std::strchr(name, '/') != nullptr) return true;
  return name[0] != '\0' && name[1] == ':';
}

// Waits for the child in a thread of its own, so that a program that ends
// is never left as a zombie and no signal disposition of the process changes.
void reapLater(pid_t child)
{
  try {
    std::thread([child] {
      int status;
      // Waiting for this one pid leaves the exit status of other children to whoever waits for
      // them.
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
  } catch (const std::system_error&) {
    DOS_TRACE("process", "no thread to reap %d", static_cast<int>(child));
  }
}

}  // namespace

void searchEnvironment(const char* name, const char* envVar, char* result, std::size_t size)
{
  DOS_TRACE("process", "_searchenv(%s, %s, %p, %zu)", traceString(name).c_str(), traceString(envVar).c_str(),
            static_cast<void*>(result), size);
  // An empty result is the only sign of failure, so it is set before anything can return.
  if (result != nullptr && size > 0) result[0] = '\0';
  if (result == nullptr || size == 0 || name == nullptr || *name == '\0' || envVar == nullptr) return;
  const char* list = std::getenv(envVar);
  if (list == nullptr) return;
  std::string directories(list);
  std::size_t start = 0;
  while (start <= directories.size()) {
    std::size_t end = directories.find_first_of(":;", start);
    if (end == std::string::npos) end = directories.size();
    std::string directory = directories.substr(start, end - start);
    start = end + 1;
    // Empty elements are skipped; they do not stand for the current directory.
    if (directory.empty()) continue;
    if (directory[0] != '/') {
      std::vector<char> cwd(kMaxHostPath + 2);
      if (::getcwd(cwd.data(), cwd.size()) == nullptr) continue;
      directory = std::string(cwd.data()) + "/" + directory;
    }
    if (directory.back() != '/') directory += '/';
    std::string candidate = directory + name;
    struct stat info;
    // The first entry that exists and is not a directory wins; execute permission plays no part.
    if (::stat(candidate.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
    DOS_TRACE("process", "_searchenv -> %s", candidate.c_str());
    // A match that does not fit ends the search with an empty result, so that a file from a later
    // directory is not returned in its place.
    if (candidate.size() + 1 > size) return;
    std::memcpy(result, candidate.c_str(), candidate.size() + 1);
    return;
  }
}

}  // namespace dos

// DosGetInfoBlocks
APIRET DosGetInfoBlocks(PTIB* pptib, PPIB* pppib)
{
  DOS_TRACE("process", "DosGetInfoBlocks(%p, %p)", static_cast<void*>(pptib), static_cast<void*>(pppib));
  // The pointer given out for this block is valid only until the calling thread ends; the process
  // block has no such limit.
  thread_local dos::ThreadBlock thread;
  if (pptib != nullptr) *pptib = &thread.tib;
  if (pppib != nullptr) *pppib = &dos::processBlock().pib;
  return NO_ERROR;
}

// DosQueryModuleName
APIRET DosQueryModuleName(HMODULE hmod, ULONG cbName, PCHAR pch)
{
  DOS_TRACE("process", "DosQueryModuleName(%lu, %u, %p)", static_cast<unsigned long>(hmod), cbName,
            static_cast<void*>(pch));
  if (hmod != dos::kExecutableModule) return ERROR_INVALID_HANDLE;
  if (pch == nullptr) return ERROR_INVALID_PARAMETER;
  std::string host = dos::executablePath();
  if (host.empty()) return ERROR_GEN_FAILURE;
  std::string path = dos::driveFormOfHost(host);
  DOS_TRACE("process", "DosQueryModuleName -> %s", path.c_str());
  // The closing null needs room too: a path of 10 characters takes a cbName of at least 11.
  // Nothing is written when it does not fit.
  if (path.size() + 1 > cbName) return ERROR_BAD_LENGTH;
  std::memcpy(pch, path.c_str(), path.size() + 1);
  return NO_ERROR;
}

// DosSetPriority
APIRET DosSetPriority(ULONG ulScope, ULONG ulClass, LONG lDelta, ULONG ulID)
{
  DOS_TRACE("process", "DosSetPriority(%u, %u, %d, %u)", ulScope, ulClass, lDelta, ulID);
  if (ulScope > PRTYS_THREAD) return ERROR_INVALID_SCOPE;
  if (ulClass > PRTYC_FOREGROUNDSERVER) return ERROR_INVALID_PCLASS;
  if (lDelta < PRTYD_MINIMUM || lDelta > PRTYD_MAXIMUM) return ERROR_INVALID_PDELTA;
  if (ulScope != PRTYS_THREAD) return ERROR_NOT_SUPPORTED;
  pid_t self = ::gettid();
  // Only the calling thread can be changed, named by 0 or by the id that its own thread block
  // reports.
  if (ulID != 0 && ulID != static_cast<ULONG>(self)) return ERROR_INVALID_THREADID;

  // -1 is also a valid nice value, so only errno, cleared beforehand, tells a failure from it.
  errno = 0;
  int current = ::getpriority(PRIO_PROCESS, static_cast<id_t>(self));
  if (current == -1 && errno != 0) return dos::errnoToRet(errno);
  // Scales a delta of up to 31 to at most 20 nice steps, rounded: 31 gives 20, 10 gives 6 and 1
  // gives 1. In the regular class a delta of 10 thus aims at nice -6.
  int steps = (std::abs(lDelta) * 20 + 15) / 31;
  int target = dos::classBase(ulClass, current) + (lDelta < 0 ? steps : -steps);
  if (target < -20) target = -20;
  if (target > 19) target = 19;
  if (::setpriority(PRIO_PROCESS, static_cast<id_t>(self), target) != 0) {
    int err = errno;
    // Raising priority usually needs a privilege that ordinary users lack. Such a refusal counts
    // as success and the old priority stays; a failure to lower it is still reported.
    if ((err == EACCES || err == EPERM) && target < current) return NO_ERROR;
    return dos::errnoToRet(err);
  }
  DOS_TRACE("process", "DosSetPriority: nice %d -> %d", current, target);
  return NO_ERROR;
}

// DosSleep
APIRET DosSleep(ULONG msec)
{
  DOS_TRACE("process", "DosSleep(%u)", msec);
  if (msec == 0) {
    ::sched_yield();
    return NO_ERROR;
  }
  // The split keeps the nanoseconds below one second: 1500 ms becomes 1 s and 500000000 ns.
  timespec remaining{static_cast<time_t>(msec / 1000), static_cast<long>(msec % 1000) * 1000000L};
  // nanosleep stores the time left when a signal interrupts it, so the next round sleeps only the
  // rest.
  while (::nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {}
  return NO_ERROR;
}

// DosStartSession
APIRET DosStartSession(PSTARTDATA psd, PULONG pidSession, PID* ppid)
{
  using namespace dos;
  DOS_TRACE("process", "DosStartSession(%p, %p, %p)", static_cast<void*>(psd), static_cast<void*>(pidSession),
            static_cast<void*>(ppid));
  if (psd == nullptr || psd->Length < kStartDataShortest) return ERROR_INVALID_PARAMETER;
  if (psd->PgmName == nullptr || psd->PgmName[0] == '\0') return ERROR_INVALID_PARAMETER;
  if (psd->TermQ != nullptr) return ERROR_NOT_SUPPORTED;
  // Length is tested first, because a caller with a shorter structure has no Environment field to
  // read.
  if (psd->Length >= kStartDataWithEnvironment && psd->Environment != nullptr) return ERROR_NOT_SUPPORTED;

  std::string program;
  if (namesAPath(psd->PgmName)) {
    APIRET rc = hostPathOf(psd->PgmName, program);
    if (rc != NO_ERROR) return rc;
  } else {
    // The program that a search along PATH finds is the one started, so a
    // caller that looked for it first starts what it found.
    std::vector<char> found(CCHMAXHOSTPATH);
    searchEnvironment(psd->PgmName, "PATH", found.data(), found.size());
    if (found[0] == '\0') return ERROR_FILE_NOT_FOUND;
    program = found.data();
  }
  // No shell and no splitting: the parameter text is one argument.
  std::string inputs = psd->PgmInputs != nullptr ? reinterpret_cast<const char*>(psd->PgmInputs) : "";
  // argv points into program and inputs, so neither string may change before the spawn.
  std::vector<char*> argv{program.data()};
  if (!inputs.empty()) argv.push_back(inputs.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  ::posix_spawnattr_init(&attributes);
  ::posix_spawn_file_actions_init(&actions);
  // Blocked and ignored signals would otherwise pass to the new program. SIGKILL and SIGSTOP are
  // left out because their handling cannot be changed.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  // An independent session leaves the caller's terminal session, so it has no controlling terminal
  // of its own at the start.
  if (psd->Related == SSF_RELATED_INDEPENDENT) flags |= POSIX_SPAWN_SETSID;
  ::posix_spawnattr_setflags(&attributes, flags);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // nothing but the standard streams passes on

  pid_t child = 0;
  // posix_spawn returns the error number itself, and child is meaningful only when that is 0.
  int err = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  if (err != 0) {
    DOS_TRACE("process", "DosStartSession: %s -> errno %d", program.c_str(), err);
    return errnoToRet(err);
  }
  reapLater(child);

  // Numbers start at 1 and are used up only by successful starts whose caller asks for one; the
  // atomic keeps concurrent callers from sharing a number.
  static std::atomic<ULONG> sessions{0};
  if (pidSession != nullptr) *pidSession = ++sessions;
  if (ppid != nullptr) *ppid = static_cast<PID>(child);
  DOS_TRACE("process", "DosStartSession: %s -> pid %d", program.c_str(), static_cast<int>(child));
  return NO_ERROR;
}
