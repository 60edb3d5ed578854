#include "dos/confine.hpp"

#include "dos/drives.hpp"
#include "dos/hostfs.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace dos {
namespace {

struct ConfiningRoot {
  std::string host;  // lexical host path of the root, no trailing slash
  // Whether the root's own path holds no symbolic link, as it did when the
  // confinement began. Only a hint of which way to open a path first: both
  // ways give the same answer.
  bool linkFree;
};

// Each thread's confinements, innermost last.
thread_local std::vector<ConfiningRoot> confiningRoots;

// The directory that the thread's lookups keep while a SameDirectoryLookups
// lives.
struct KeptDirectory {
  int stretches = 0;
  std::string host;  // "" when none is kept
  int fd = -1;

  void release()
  {
    if (fd >= 0) ::close(fd);
    fd = -1;
    host.clear();
  }
};

thread_local KeptDirectory keptDirectory;

// Whether `host` lies strictly below `root` (component-wise).
bool liesBelow(const std::string& root, const std::string& host)
{
  if (root == "/") return host.size() > 1;
  return host.size() > root.size() + 1 && host.compare(0, root.size(), root) == 0 && host[root.size()] == '/';
}

bool isOwnCanonicalPath(const std::string& host)
{
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(host.c_str(), nullptr), &std::free);
  return resolved && host == resolved.get();
}

// Whether this thread has found the host without openat2 (an old kernel,
// or a sandbox that refuses calls it does not know).
thread_local bool lacksOpenat2 = false;

bool isMissingCall(int err)
{
  return err == ENOSYS || err == EPERM;
}

// openat2 without following a symbolic link anywhere on `path`; relative to
// `dirFd`, also never above it.
long openWithoutLinks(int dirFd, const char* path, int flags)
{
  struct open_how how = {};
  how.flags = static_cast<unsigned long long>(flags) | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | (dirFd == AT_FDCWD ? 0 : RESOLVE_BENEATH);
  for (;;) {
    long fd = ::syscall(SYS_openat2, dirFd, path, &how, sizeof how);
    // A rename elsewhere on the way may make the kernel ask for a retry.
    if (fd < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    return fd;
  }
}

// The same for a kernel without openat2: one component at a time, none of
// them followed. A link met on the way answers ELOOP.
int openByComponents(int dirFd, const std::string& path, int flags)
{
  int at = dirFd;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = path.find('/', start);
    bool last = slash == std::string::npos;
    std::string part = path.substr(start, last ? std::string::npos : slash - start);
    int fd = ::openat(at, part.c_str(),
                      last ? flags | O_NOFOLLOW | O_CLOEXEC : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int err = errno;
    if (fd < 0 && err == ENOTDIR) {
      struct stat info;
      if (::fstatat(at, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) err = ELOOP;
    }
    if (at != dirFd) ::close(at);
    if (fd < 0) {
      errno = err;
      return -1;
    }
    if (last) return fd;
    at = fd;
    start = slash + 1;
  }
}

// The outermost of the thread's confining roots that hold `host`, or null.
const ConfiningRoot* confiningRootOf(const std::string& host)
{
  const ConfiningRoot* outermost = nullptr;
  for (const ConfiningRoot& root : confiningRoots)
    if (liesBelow(root.host, host) && (outermost == nullptr || root.host.size() < outermost->host.size()))
      outermost = &root;
  return outermost;
}

}  // namespace

bool isConfined(const std::string& host)
{
  return !confiningRoots.empty() && confiningRootOf(host) != nullptr;
}

bool isConfiningRoot(const std::string& host)
{
  for (const ConfiningRoot& root : confiningRoots)
    if (root.host == host) return true;
  return false;
}

int openConfined(const std::string& host, int flags)
{
  const ConfiningRoot* confining = confiningRoots.empty() ? nullptr : confiningRootOf(host);
  if (confining == nullptr) return ::open(host.c_str(), flags | O_CLOEXEC);
  if (confining->linkFree && !lacksOpenat2) {
    // No link anywhere on the whole path: the common case, in one call.
    long fd = openWithoutLinks(AT_FDCWD, host.c_str(), flags);
    if (fd >= 0 || (errno != ELOOP && !isMissingCall(errno))) return static_cast<int>(fd);
  }
  int rootFd = ::open(confining->host.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (rootFd < 0) return -1;
  std::size_t restAt = confining->host == "/" ? 1 : confining->host.size() + 1;
  long fd = -1;
  if (!lacksOpenat2) {
    fd = openWithoutLinks(rootFd, host.c_str() + restAt, flags);
    lacksOpenat2 = fd < 0 && isMissingCall(errno);
  }
  if (lacksOpenat2) fd = openByComponents(rootFd, host.substr(restAt), flags);
  int err = errno;
  ::close(rootFd);
  errno = err;
  return static_cast<int>(fd);
}

bool keepsLookupDirectories()
{
  return keptDirectory.stretches > 0;
}

int lookupDirectory(const std::string& directory)
{
  if (keptDirectory.fd >= 0 && keptDirectory.host == directory) return keptDirectory.fd;
  int fd = openConfined(directory, O_PATH | O_DIRECTORY);
  if (fd < 0) return fd;
  keptDirectory.release();
  keptDirectory.host = directory;
  keptDirectory.fd = fd;
  return fd;
}

// Each stretch starts afresh: what an earlier one kept may be out of date.
SameDirectoryLookups::SameDirectoryLookups()
{
  ++keptDirectory.stretches;
  keptDirectory.release();
}

SameDirectoryLookups::~SameDirectoryLookups()
{
  if (--keptDirectory.stretches == 0) keptDirectory.release();
}

ConfinedRoots::ConfinedRoots(const char* root1, const char* root2)
{
  for (const char* root : {root1, root2}) {
    std::string host;
    if (root == nullptr || *root == '\0' || hostPathOf(root, host) != NO_ERROR) continue;
    confiningRoots.push_back({host, isOwnCanonicalPath(host)});
    ++pushed_;
  }
  // A kept directory was opened under the roots that held before.
  keptDirectory.release();
}

ConfinedRoots::~ConfinedRoots()
{
  confiningRoots.resize(confiningRoots.size() - pushed_);
  keptDirectory.release();
}

}  // namespace dos
