/*
 * Opens C streams on host files for DOS paths, and replaces a file's content in one step through a
 * temporary file in the same directory. dos_fopen converts and places the path, and openStream
 * checks the open descriptor before fdopen wraps it. DosFileReplacement::open pins the target's
 * name and directory and creates the temporary; commit flushes what was written to the stream and
 * renames it over the target. Both end in discard, so a replacement that is not committed leaves
 * the target as it was.
 */
#include "dos/dosstdio.hpp"

#include "dos/confine.hpp"
#include "dos/drives.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

// The flags carry neither O_CREAT nor O_TRUNC, because openStream and refusalOf act on creates and
// truncates themselves. "w+" gives O_RDWR with creates, truncates and writes set.
struct StreamMode {
  int flags = 0;
  bool creates = false;
  bool truncates = false;
  bool writes = false;
  char fdopenMode[3] = {};
};

// The modes of std::fopen: "r", "w" or "a", then any of "+", "b", "t", "x"
// and "e" ("t", text, is the host's only mode; "e" is always implied).
bool parseMode(const char* mode, StreamMode& out)
{
  // The loop below starts at the second character, which for an empty mode would lie past the
  // terminator.
  if (mode[0] == '\0') return false;
  bool plus = false, exclusive = false;
  for (const char* c = mode + 1; *c != '\0'; ++c) {
    if (*c == '+')
      plus = true;
    else if (*c == 'x')
      exclusive = true;
    else if (*c != 'b' && *c != 't' && *c != 'e')
      return false;
  }
  switch (mode[0]) {
  case 'r': out.flags = plus ? O_RDWR : O_RDONLY; break;
  case 'w':
    out.flags = plus ? O_RDWR : O_WRONLY;
    out.creates = out.truncates = true;
    break;
  case 'a':
    out.flags = (plus ? O_RDWR : O_WRONLY) | O_APPEND;
    out.creates = true;
    break;
  default: return false;
  }
  // "x" demands a new file, so "rx" is refused: "r" never creates one.
  if (exclusive && !out.creates) return false;
  if (exclusive) out.flags |= O_EXCL;
  out.writes = plus || mode[0] != 'r';
  out.fdopenMode[0] = mode[0];
  // Only the letter and "+" are passed on, as the rest is settled when the descriptor is opened:
  // "wb+x" becomes "w+".
  out.fdopenMode[1] = plus ? '+' : '\0';
  return true;
}

int errnoOfRet(APIRET rc)
{
  switch (rc) {
  case ERROR_INVALID_DRIVE: return ENODEV;
  case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
  case ERROR_INVALID_NAME: return ENOENT;
  default: return EINVAL;
  }
}

// Why an open stream may not be kept: 0, or the errno to fail with.
int refusalOf(int fd, const StreamMode& mode)
{
  struct stat info;
  if (::fstat(fd, &info) != 0) return errno;
  // Terminals, pipes and devices skip the read-only check and the truncation, which concern
  // regular files.
  if (!S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) && mode.writes ? EISDIR : 0;
  if (mode.writes && isReadOnlyMode(info.st_mode)) return EACCES;
  // Truncation comes last, after every refusal, and on the descriptor, so the file that was
  // checked is the one emptied.
  if (mode.truncates && ::ftruncate(fd, 0) != 0) return errno;
  return 0;
}

// An open of an existing file first, so that one the layer refuses to
// write is neither truncated nor changed. Below a confined root no link is
// followed, not even for reading.
int openStream(const PlacedPath& path, const StreamMode& mode)
{
  bool exclusive = (mode.flags & O_EXCL) != 0;
  // O_EXCL is taken out because it has no defined meaning without O_CREAT; the creating open below
  // adds it again.
  int base = (mode.flags & ~O_EXCL) | O_CLOEXEC | O_NOCTTY | (path.confined() ? O_NOFOLLOW : 0);
  // Another process may create or remove the file between the two opens, so EEXIST leads back to
  // the plain open. Four rounds bound this; a dangling link outside a confined root uses them all
  // and ends in EEXIST.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!exclusive) {
      int fd = ::openat(path.dir(), path.name(), base);
      if (fd >= 0) {
        int refusal = refusalOf(fd, mode);
        if (refusal == 0) return fd;
        ::close(fd);
        // Set after the close, which may change errno itself.
        errno = refusal;
        return -1;
      }
      if (errno != ENOENT || !mode.creates) return -1;
    }
    // O_EXCL is used even when the caller did not ask for it: a file that appeared since the first
    // open must go through refusalOf, not be opened unchecked here.
    int fd = ::openat(path.dir(), path.name(), base | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 || errno != EEXIST || exclusive) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The target of a replacement below a confined root: its directory opened
// without following a link, and what stands there now. A link, FIFO, socket
// or device in the target's place is refused, not replaced, and so is a
// directory or a read-only file.
APIRET openConfinedTarget(const std::string& host, struct stat& info, bool& exists, std::string& name, int& dirFd)
{
  PlacedPath path;
  APIRET rc = path.place(host, true);
  if (rc != NO_ERROR) return rc;
  exists = ::fstatat(path.dir(), path.name(), &info, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return path.objectError(errno);
  if (exists && !S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) ? ERROR_ACCESS_DENIED : kLinkRefused;
  if (exists && isReadOnlyMode(info.st_mode)) return ERROR_ACCESS_DENIED;
  name = path.name();
  // Assigned only on success, and from then on the caller has to close it; after an early return
  // dirFd is unchanged.
  dirFd = path.releaseDir();
  return NO_ERROR;
}

}  // namespace
}  // namespace dos

// dos_fopen
FILE* dos_fopen(PCSZ path, const char* mode)
{
  DOS_TRACE("stdio", "dos_fopen(%s, %s)", dos::traceString(path).c_str(), dos::traceString(mode).c_str());
  dos::StreamMode parsed;
  if (path == nullptr || mode == nullptr || !dos::parseMode(mode, parsed)) {
    errno = EINVAL;
    return nullptr;
  }
  std::string host;
  APIRET rc = dos::hostPathOf(path, host);
  if (rc != NO_ERROR) {
    errno = dos::errnoOfRet(rc);
    return nullptr;
  }
  dos::PlacedPath placed;
  rc = placed.place(host);
  if (rc != NO_ERROR) {
    // Only below a confined root: a link on the way, a way that is missing.
    errno = rc == dos::kLinkRefused ? EACCES : ENOENT;
    return nullptr;
  }
  int fd = dos::openStream(placed, parsed);
  // traceLine restores errno, so the value openStream left still reaches the caller.
  DOS_TRACE("stdio", "dos_fopen -> descriptor %d", fd);
  if (fd < 0) return nullptr;
  FILE* stream = ::fdopen(fd, parsed.fdopenMode);
  if (stream == nullptr) {
    int err = errno;
    ::close(fd);
    errno = err;
  }
  return stream;
}

DosFileReplacement::~DosFileReplacement()
{
  discard();
}

// Returns to the state without a replacement and may be called repeatedly. The temporary is
// removed relative to dirFd_, so that must happen before the descriptor is closed.
void DosFileReplacement::discard()
{
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (dirFd_ >= 0) {
    if (!temporary_.empty()) ::unlinkat(dirFd_, temporary_.c_str(), 0);
    ::close(dirFd_);
  }
  dirFd_ = -1;
  temporary_.clear();
}

// DosFileReplacement::open
APIRET DosFileReplacement::open(PCSZ path)
{
  DOS_TRACE("stdio", "DosFileReplacement::open(%s)", dos::traceString(path).c_str());
  discard();
  if (path == nullptr) return ERROR_INVALID_PARAMETER;
  std::string host;
  APIRET rc = dos::hostPathOf(path, host);
  if (rc != NO_ERROR) return rc;
  struct stat info;
  keepMode_ = false;
  if (dos::isConfined(host)) {
    rc = dos::openConfinedTarget(host, info, keepMode_, name_, dirFd_);
    if (rc != NO_ERROR) return rc;
    if (keepMode_) mode_ = info.st_mode & 0777;
  } else {
    // A link is resolved first, since the rename in commit would otherwise replace the link and
    // not the file it points to. A dangling link fails in realpath.
    if (::lstat(host.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(host.c_str(), nullptr), &std::free);
      if (!resolved) return dos::errnoToRet(errno, dos::PathRole::object, host);
      host = resolved.get();
    }
    if (::stat(host.c_str(), &info) == 0) {
      if (!S_ISREG(info.st_mode) || dos::isReadOnlyMode(info.st_mode)) return ERROR_ACCESS_DENIED;
      keepMode_ = true;
      mode_ = info.st_mode & 0777;
    } else if (errno != ENOENT) {
      return dos::errnoToRet(errno, dos::PathRole::object, host);
    }
    name_ = std::string(dos::hostName(host));
    if (name_.empty()) return ERROR_ACCESS_DENIED;
    std::string directory = dos::hostParent(host);
    // The temporary and the rename both go through this descriptor, so they stay in one directory
    // even if its path changes meanwhile.
    dirFd_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) return dos::errnoToRet(errno, dos::PathRole::directory, directory);
  }
  if (::fstat(dirFd_, &info) != 0 || dos::isReadOnlyMode(info.st_mode)) {
    discard();
    return ERROR_ACCESS_DENIED;
  }
  // An existing target's mode is set only in commit; until then the temporary is asked for with
  // 0600, so others cannot read unfinished content.
  int fd = dos::createTemporary(dirFd_, name_, keepMode_ ? 0600 : 0666, temporary_);
  if (fd < 0) {
    rc = dos::errnoToRet(errno);
    // Cleared so that discard does not unlink a name this call failed to create.
    temporary_.clear();
    discard();
    return rc;
  }
  stream_ = ::fdopen(fd, "w");
  if (stream_ == nullptr) {
    ::close(fd);
    discard();
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  DOS_TRACE("stdio", "replace %s by %s", host.c_str(), temporary_.c_str());
  return NO_ERROR;
}

// DosFileReplacement::commit
APIRET DosFileReplacement::commit()
{
  DOS_TRACE("stdio", "DosFileReplacement::commit(%p)", static_cast<void*>(this));
  if (stream_ == nullptr) return ERROR_INVALID_HANDLE;
  APIRET rc = NO_ERROR;
  // ferror can report an earlier failed write without setting errno; a zero left here then yields
  // ERROR_GEN_FAILURE instead of a stale code.
  errno = 0;
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) rc = errno != 0 ? dos::errnoToRet(errno) : ERROR_GEN_FAILURE;
  int fd = fileno(stream_);
  if (rc == NO_ERROR && keepMode_ && ::fchmod(fd, mode_) != 0) rc = dos::errnoToRet(errno);
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (rc == NO_ERROR && ::fsync(fd) != 0) rc = dos::errnoToRet(errno);
  // Closed whatever rc says, and stream_ is nulled so that discard does not close it twice. A
  // second commit then gets ERROR_INVALID_HANDLE.
  int closed = std::fclose(stream_);
  stream_ = nullptr;
  if (rc == NO_ERROR && closed != 0) rc = dos::errnoToRet(errno);
  if (rc == NO_ERROR && ::renameat(dirFd_, temporary_.c_str(), dirFd_, name_.c_str()) != 0) rc = dos::errnoToRet(errno);
  // The rename used up the temporary name. After a failure it is still set, and discard removes
  // the file.
  if (rc == NO_ERROR) temporary_.clear();
  discard();
  return rc;
}
