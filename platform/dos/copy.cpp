#include "dos/copygroup.hpp"
#include "dos/dosfile.hpp"

#include "dos/confine.hpp"
#include "dos/drives.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace dos {
namespace {

constexpr std::size_t kCopyChunk = 64u << 20;
constexpr std::size_t kFallbackBuffer = 256u << 10;
constexpr std::string_view kUserPrefix = "user.";

// Closes a descriptor at the end of its scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor()
  {
    if (fd >= 0) ::close(fd);
  }
};

bool copyRangeUnavailable(int err)
{
  return err == EXDEV || err == ENOSYS || err == EOPNOTSUPP || err == EINVAL || err == EBADF;
}

APIRET writeAll(int fd, const char* data, std::size_t size)
{
  while (size > 0) {
    ssize_t put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return put < 0 ? errnoToRet(errno) : ERROR_DISK_FULL;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return NO_ERROR;
}

// Copies from the current offsets to the end of the source, in the kernel
// where the file systems allow it, else through a buffer. `copied` receives
// the byte count.
APIRET copyContent(int source, int target, off_t expected, off_t& copied)
{
  copied = 0;
  bool inKernel = true;
  std::unique_ptr<char[]> buffer;
  for (;;) {
    ssize_t moved;
    if (inKernel) {
      moved = ::copy_file_range(source, nullptr, target, nullptr, kCopyChunk, 0);
      // Some file systems answer 0 at once instead of refusing.
      bool refused = (moved < 0 && copyRangeUnavailable(errno)) || (moved == 0 && copied == 0 && expected > 0);
      if (refused) {
        inKernel = false;
        continue;
      }
    } else {
      if (!buffer) buffer.reset(new char[kFallbackBuffer]);
      moved = ::read(source, buffer.get(), kFallbackBuffer);
      if (moved > 0) {
        APIRET rc = writeAll(target, buffer.get(), static_cast<std::size_t>(moved));
        if (rc != NO_ERROR) return rc;
      }
    }
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0) return errnoToRet(errno);
    if (moved == 0) return NO_ERROR;
    copied += moved;
  }
}

// Reads a list or a value whose size may change between asking and reading.
template <typename Read>
ssize_t readGrowing(std::vector<char>& into, Read read)
{
  for (int attempt = 0; attempt < 4; ++attempt) {
    ssize_t size = read(nullptr, 0);
    if (size <= 0) return size;
    into.resize(static_cast<std::size_t>(size));
    size = read(into.data(), into.size());
    if (size >= 0 || errno != ERANGE) return size;
  }
  errno = ERANGE;
  return -1;
}

// Copies the user extended attributes. A target file system that keeps none
// gets none, and the copy goes on without them.
APIRET copyUserAttributes(int source, int target)
{
  std::vector<char> names;
  ssize_t listed = readGrowing(names, [&](char* to, std::size_t room) { return ::flistxattr(source, to, room); });
  if (listed < 0) return errno == ENOTSUP ? NO_ERROR : errnoToRet(errno);
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
    const char* name = names.data() + at;
    std::string_view view(name);
    at += view.size() + 1;
    if (view.substr(0, kUserPrefix.size()) != kUserPrefix) continue;
    ssize_t size = readGrowing(value, [&](char* to, std::size_t room) { return ::fgetxattr(source, name, to, room); });
    if (size < 0 && errno == ENODATA) continue;  // removed meanwhile
    if (size < 0) return errnoToRet(errno);
    if (::fsetxattr(target, name, value.data(), static_cast<std::size_t>(size), 0) == 0) continue;
    if (errno == ENOTSUP) return NO_ERROR;
    return errno == E2BIG ? ERROR_EAS_DIDNT_FIT : errnoToRet(errno);
  }
  return NO_ERROR;
}

bool sameState(const struct stat& a, const struct stat& b)
{
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Fills the temporary file and gives it the source's metadata; then it only
// waits to be renamed. When it is to replace an existing target, its content
// is forced to the medium first (`flush`; a group of copies flushes its
// temporary files together instead), so that not even a power failure can
// leave the old target's name on a file whose data never arrived. A new
// target has no old content to lose; it is written back as any other file,
// as cp does, which keeps a commit of thousands of new files from waiting on
// the disk for each one.
APIRET fillTemporary(int source, const struct stat& before, int temporary, bool flush)
{
  off_t copied;
  APIRET rc = copyContent(source, temporary, before.st_size, copied);
  if (rc != NO_ERROR) return rc;
  rc = copyUserAttributes(source, temporary);
  if (rc != NO_ERROR) return rc;
  struct stat after;
  if (::fstat(source, &after) != 0) return errnoToRet(errno);
  if (!sameState(before, after) || copied != before.st_size) return ERROR_SHARING_VIOLATION;
  if (::fchmod(temporary, before.st_mode & 0777) != 0) return errnoToRet(errno);
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  if (::futimens(temporary, times) != 0) return errnoToRet(errno);
  if (flush && ::fsync(temporary) != 0) return errnoToRet(errno);
  return NO_ERROR;
}

// May an existing target be replaced? `seen` receives what is there, and
// `replacing` whether anything is. Below a confined root only a regular file
// is replaced: a symbolic link, a FIFO, a socket or a device stays alone.
APIRET checkTarget(const PlacedPath& target, ULONG option, struct stat& seen, bool& replacing)
{
  replacing = false;
  if (::fstatat(target.dir(), target.name(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? NO_ERROR : target.objectError(errno);
  replacing = true;
  if ((option & DCPY_EXISTING) == 0) return ERROR_FILE_EXISTS;
  if (S_ISDIR(seen.st_mode)) return ERROR_ACCESS_DENIED;
  if (target.confined() && !S_ISREG(seen.st_mode)) return kLinkRefused;
  if (!S_ISLNK(seen.st_mode) && isReadOnlyMode(seen.st_mode)) return ERROR_ACCESS_DENIED;
  return NO_ERROR;
}

}  // namespace

// A copy complete in its temporary file, waiting for its rename.
struct PreparedCopy {
  PlacedPath target;
  std::string temporaryName;
  struct stat seen {};
  bool replacing = false;
  APIRET appeared = NO_ERROR;
  dev_t device = 0;  // the target directory's file system
};

namespace {

// Everything of a copy up to its rename. `flushReplaced`: a temporary file
// that is to replace a target is forced to the medium here. On a failure
// nothing is left behind.
APIRET prepareCopy(const std::string& sourceHost, const std::string& targetHost, ULONG option, bool flushReplaced,
                   PreparedCopy& out)
{
  PlacedPath sourcePath;
  APIRET rc = sourcePath.place(sourceHost);
  if (rc != NO_ERROR) return rc;
  Descriptor source;
  source.fd = ::openat(sourcePath.dir(), sourcePath.name(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (source.fd < 0) {
    // The source is a symbolic link, which is never followed.
    if (errno == ELOOP) return ERROR_ACCESS_DENIED;
    return sourcePath.objectError(errno);
  }
  struct stat before;
  if (::fstat(source.fd, &before) != 0) return errnoToRet(errno);
  if (!S_ISREG(before.st_mode)) return ERROR_ACCESS_DENIED;

  if (hostName(targetHost).empty()) return ERROR_ACCESS_DENIED;  // the host root
  PlacedPath& target = out.target;
  rc = target.place(targetHost, true);
  if (rc != NO_ERROR) return rc;
  rc = checkTarget(target, option, out.seen, out.replacing);
  if (rc != NO_ERROR) return rc;

  int temporary = createTemporary(target.dir(), target.name(), 0600, out.temporaryName);
  if (temporary < 0) return errnoToRet(errno);
  rc = fillTemporary(source.fd, before, temporary, out.replacing && flushReplaced);
  // Some file systems report a failed write-back only when the file closes.
  if (::close(temporary) != 0 && rc == NO_ERROR && errno != EINTR) rc = errnoToRet(errno);
  struct stat directory;
  if (rc == NO_ERROR && ::fstat(target.dir(), &directory) == 0) out.device = directory.st_dev;
  if (rc != NO_ERROR) {
    ::unlinkat(target.dir(), out.temporaryName.c_str(), 0);
    out.temporaryName.clear();
    return rc;
  }
  // A target that another program creates while the copy runs is someone's
  // newest content: it was never checked, and it is not replaced.
  out.appeared = (option & DCPY_EXISTING) != 0 ? ERROR_SHARING_VIOLATION : ERROR_FILE_EXISTS;
  return NO_ERROR;
}

// The rename, guarded by the check that the target is still the one seen;
// on a failure the temporary file is removed.
APIRET finishCopy(PreparedCopy& copy)
{
  PlacedPath& target = copy.target;
  APIRET rc = moveIntoPlace(target.dir(), copy.temporaryName, target.name(), copy.replacing ? &copy.seen : nullptr,
                            copy.appeared);
  if (rc != NO_ERROR) ::unlinkat(target.dir(), copy.temporaryName.c_str(), 0);
  copy.temporaryName.clear();
  return rc;
}

void dropCopy(PreparedCopy& copy)
{
  if (copy.temporaryName.empty()) return;
  ::unlinkat(copy.target.dir(), copy.temporaryName.c_str(), 0);
  copy.temporaryName.clear();
}

APIRET copyFile(const std::string& sourceHost, const std::string& targetHost, ULONG option)
{
  PreparedCopy copy;
  APIRET rc = prepareCopy(sourceHost, targetHost, option, true, copy);
  if (rc != NO_ERROR) return rc;
  return finishCopy(copy);
}

}  // namespace
}  // namespace dos

// DosCopy
APIRET DosCopy(PCSZ pszSource, PCSZ pszTarget, ULONG ulOption)
{
  DOS_TRACE("copy", "DosCopy(%s, %s, 0x%x)", dos::traceString(pszSource).c_str(), dos::traceString(pszTarget).c_str(),
            ulOption);
  if (pszSource == nullptr || pszTarget == nullptr || (ulOption & ~DCPY_EXISTING) != 0) return ERROR_INVALID_PARAMETER;
  std::string sourceHost, targetHost;
  APIRET rc = dos::hostPathOf(pszSource, sourceHost);
  if (rc == NO_ERROR) rc = dos::hostPathOf(pszTarget, targetHost);
  if (rc == NO_ERROR) rc = dos::copyFile(sourceHost, targetHost, ulOption);
  DOS_TRACE("copy", "DosCopy -> %u", rc);
  return rc;
}

DosCopyGroup::DosCopyGroup() = default;

DosCopyGroup::~DosCopyGroup()
{
  discard();
}

APIRET DosCopyGroup::add(PCSZ pszSource, PCSZ pszTarget, ULONG ulOption, bool& waiting)
{
  waiting = false;
  DOS_TRACE("copy", "DosCopyGroup::add(%s, %s, 0x%x)", dos::traceString(pszSource).c_str(),
            dos::traceString(pszTarget).c_str(), ulOption);
  if (pszSource == nullptr || pszTarget == nullptr || (ulOption & ~DCPY_EXISTING) != 0) return ERROR_INVALID_PARAMETER;
  std::string sourceHost, targetHost;
  APIRET rc = dos::hostPathOf(pszSource, sourceHost);
  if (rc == NO_ERROR) rc = dos::hostPathOf(pszTarget, targetHost);
  if (rc != NO_ERROR) return rc;
  auto copy = std::make_unique<dos::PreparedCopy>();
  rc = dos::prepareCopy(sourceHost, targetHost, ulOption, false, *copy);
  if (rc != NO_ERROR) return rc;
  // Nothing old to keep: the new file goes into place at once.
  if (!copy->replacing) return dos::finishCopy(*copy);
  waiting = true;
  waiting_.push_back(std::move(copy));
  return NO_ERROR;
}

std::vector<APIRET> DosCopyGroup::commit()
{
  std::vector<APIRET> answers;
  answers.reserve(waiting_.size());
  // One flush per file system: each of them writes out every temporary file
  // on it, and none is renamed before its content is on the medium.
  std::vector<dev_t> flushed;
  APIRET flushFailed = NO_ERROR;
  for (const auto& copy : waiting_) {
    bool seen = false;
    for (dev_t device : flushed) seen = seen || device == copy->device;
    if (seen) continue;
    flushed.push_back(copy->device);
    // The directory is held as a path descriptor, which syncfs does not take.
    dos::Descriptor directory;
    directory.fd = ::openat(copy->target.dir(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory.fd < 0 || ::syncfs(directory.fd) != 0) {
      flushFailed = dos::errnoToRet(errno);
      break;
    }
  }
  for (const auto& copy : waiting_) {
    if (flushFailed != NO_ERROR) {
      dos::dropCopy(*copy);
      answers.push_back(flushFailed);
    } else {
      answers.push_back(dos::finishCopy(*copy));
    }
  }
  DOS_TRACE("copy", "DosCopyGroup::commit: %zu copies, %zu flushes", waiting_.size(), flushed.size());
  waiting_.clear();
  return answers;
}

void DosCopyGroup::discard()
{
  for (const auto& copy : waiting_) dos::dropCopy(*copy);
  waiting_.clear();
}
