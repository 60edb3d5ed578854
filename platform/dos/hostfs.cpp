/*
 * Pins a host path to an open directory and a name inside it, chooses the return code for what
 * turns out to be missing, and makes and renames the temporary files of replacements.
 * createTemporary and moveIntoPlace work through a directory descriptor, so with the same
 * descriptor both act in the same directory even if its path is renamed in between. For missing
 * things, notFoundCode looks at the parent directory first and leaves the rest to missingPathCode,
 * which looks at the drive's root.
 */
#include "dos/hostfs.hpp"

#include "dos/confine.hpp"
#include "dos/drives.hpp"
#include "dos/private.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/random.h>
#include <unistd.h>

namespace dos {
namespace {

constexpr std::string_view kTemporaryMark = ".mirelkan-";
constexpr std::size_t kTemporarySuffix = 6;
// createTemporary draws from these 62 characters, and isSuffixCharacter must accept the same set;
// otherwise isTemporaryName would miss files made here.
constexpr char kSuffixAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isSuffixCharacter(char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::uint64_t randomBits()
{
  thread_local std::mt19937_64 generator = [] {
    std::uint64_t seed = 0;
    // GRND_NONBLOCK fails instead of waiting while the kernel's random pool is not ready, and
    // random_device then supplies the seed. Equal names cost only retries, because O_EXCL in
    // createTemporary decides whether a name is free.
    if (getrandom(&seed, sizeof seed, GRND_NONBLOCK) != sizeof seed) seed = std::random_device{}();
    return std::mt19937_64(seed ^ static_cast<std::uint64_t>(getpid()));
  }();
  return generator();
}

}  // namespace

void PlacedPath::close()
{
  if (dirFd_ >= 0) ::close(dirFd_);
  dirFd_ = AT_FDCWD;
}

APIRET PlacedPath::place(const std::string& host, bool openDirectory)
{
  // An object can be placed again: the directory of the previous path is closed first, and with
  // nameAt_ at 0 an early return leaves name() as the whole path.
  close();
  host_ = host;
  nameAt_ = 0;
  confined_ = isConfined(host);
  if (!confined_ && isConfiningRoot(host)) {
    int fd = ::open(host.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      // For the root "/a/b", host_ becomes "/a/b/." and nameAt_ 5, so name() is ".".
      host_ += "/.";
      nameAt_ = host_.size() - 1;
      dirFd_ = fd;
      return NO_ERROR;
    }
  }
  if (!confined_ && !openDirectory) return NO_ERROR;
  std::string parent = hostParent(host);
  // For "/x/y" the parent is "/x" and the name starts at 3; for "/x" the parent "/" already ends
  // in the slash, so it starts at 1.
  nameAt_ = parent == "/" ? 1 : parent.size() + 1;
  int fd =
      confined_ ? openConfined(parent, O_PATH | O_DIRECTORY) : ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    return confined_ && (err == ELOOP || err == EXDEV) ? kLinkRefused : errnoToRet(err, PathRole::way, host);
  }
  dirFd_ = fd;
  return NO_ERROR;
}

int PlacedPath::releaseDir()
{
  // nameAt_ stays as it is, so a short name() now fits only the descriptor handed out here, while
  // dir() goes back to AT_FDCWD.
  int fd = dirFd_;
  dirFd_ = AT_FDCWD;
  return fd;
}

std::string PlacedPath::pathForLinkCalls() const
{
  if (dirFd_ < 0) return host_;
  return "/proc/self/fd/" + std::to_string(dirFd_) + "/" + name();
}

APIRET PlacedPath::objectError(int err) const
{
  if (confined_ && (err == ELOOP || err == EXDEV)) return kLinkRefused;
  if (dirFd_ < 0) return errnoToRet(err, PathRole::object, host_);
  if (err == ENOENT) return ERROR_FILE_NOT_FOUND;
  if (err == ENOTDIR) return ERROR_PATH_NOT_FOUND;
  return errnoToRet(err);
}

APIRET moveIntoPlace(int dirFd, const std::string& temporary, const char* name, const struct stat* seen,
                     APIRET appeared)
{
  if (seen == nullptr) {
    if (::renameat2(dirFd, temporary.c_str(), dirFd, name, RENAME_NOREPLACE) == 0) return NO_ERROR;
    if (errno == EEXIST) return appeared;
    // EINVAL and ENOSYS mean that the file system or kernel lacks RENAME_NOREPLACE; other errors
    // are final.
    if (errno != EINVAL && errno != ENOSYS) return errnoToRet(errno);
    // A file system that cannot refuse to replace: one more look just before.
    struct stat info;
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) return appeared;
  } else {
    // The last look at the file to be replaced, as late as it can be: a copy
    // of minutes must not bury what another program wrote into it meanwhile.
    struct stat now;
    if (::fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || !isSameFile(*seen, now))
      return ERROR_SHARING_VIOLATION;
  }
  return ::renameat(dirFd, temporary.c_str(), dirFd, name) == 0 ? NO_ERROR : errnoToRet(errno);
}

APIRET resolvePath(const char* path, HostPath& out)
{
  APIRET rc = hostPathOf(path, out.host);
  if (rc != NO_ERROR) return rc;
  // Drive numbers count from 1, so 3 gives 'C'. The test of path[0] keeps an empty path from being
  // read past its end.
  char letter = path[0] != '\0' && path[1] == ':' ? path[0] : static_cast<char>('A' + currentDriveNumber() - 1);
  out.driveRoot = driveRoot(letter);
  return NO_ERROR;
}

APIRET notFoundCode(const std::string& host)
{
  struct stat info;
  if (::stat(hostParent(host).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return ERROR_FILE_NOT_FOUND;
  return missingPathCode(host);
}

APIRET missingPathCode(const std::string& host)
{
  struct stat info;
  std::string root = driveRootOfHost(host);
  if (::stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return ERROR_NOT_READY;
  return ERROR_PATH_NOT_FOUND;
}

std::string hostParent(const std::string& host)
{
  std::size_t slash = host.find_last_of('/');
  if (slash == 0 || slash == std::string::npos) return "/";
  return host.substr(0, slash);
}

std::string_view hostName(const std::string& host)
{
  // The view points into `host`, so the string passed in must outlive the result.
  std::size_t slash = host.find_last_of('/');
  return std::string_view(host).substr(slash == std::string::npos ? 0 : slash + 1);
}

bool isTemporaryName(std::string_view name)
{
  constexpr std::size_t tail = kTemporaryMark.size() + kTemporarySuffix;
  if (name.size() < 1 + tail || name[0] != '.') return false;
  std::string_view end = name.substr(name.size() - tail);
  if (end.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
  for (char c : end.substr(kTemporaryMark.size()))
    if (!isSuffixCharacter(c)) return false;
  return true;
}

int createTemporary(int dirFd, std::string_view name, mode_t mode, std::string& temporary)
{
  constexpr std::size_t fixed = 1 + kTemporaryMark.size() + kTemporarySuffix;
  std::size_t keep = name.size();
  // The fixed parts take 17 bytes, which leaves 238 for the name. If a three-byte character fills
  // bytes 237 to 239, byte 238 is a continuation byte and keep drops to 237.
  if (fixed + keep > 255) {
    keep = 255 - fixed;
    // Never keep half of a multi-byte character.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  for (int attempt = 0; attempt < 64; ++attempt) {
    temporary.assign(1, '.');
    temporary.append(name.substr(0, keep));
    temporary.append(kTemporaryMark);
    std::uint64_t bits = randomBits();
    for (std::size_t i = 0; i < kTemporarySuffix; ++i, bits /= 62) temporary.push_back(kSuffixAlphabet[bits % 62]);
    int fd = ::openat(dirFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    // Only a taken name is worth another draw; other failures return at once with errno intact.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace dos
