// What the file-system calls of the layer share and callers never see: how a
// drive-form path lands on the host, the host rules for attributes, and the
// temporary files of whole-file replacements.
#pragma once

#include "dos/os2types.hpp"

#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace dos {

// A drive-form path resolved onto the host.
struct HostPath {
  std::string host;       // absolute host path, no trailing slash ("/" for the host root)
  std::string driveRoot;  // host root of the drive the path is on
};

// Confinement to the trees of a pair (ConfinedRoots).
//
// Whether `host` lies below one of the calling thread's confined roots.
bool isConfined(const std::string& host);
// Whether `host` is itself one of the calling thread's confined roots.
bool isConfiningRoot(const std::string& host);
// Opens `host` as open() does, with O_CLOEXEC added; but below a confined
// root no symbolic link on the way or as the object is followed: the call
// fails with ELOOP (with O_PATH | O_NOFOLLOW a final link is opened itself).
// Answers the descriptor, or -1 with errno set.
int openConfined(const std::string& host, int flags);

// Whether a SameDirectoryLookups lives on the calling thread.
bool keepsLookupDirectories();
// The directory `directory` (below a confined root) opened as openConfined
// opens it, for a lookup while a SameDirectoryLookups lives: the one kept
// from the previous lookup where it names the same directory. The caller
// never closes it. -1 with errno set.
int lookupDirectory(const std::string& directory);

// A call's host path, ready for the host's *at calls. Below a confined root,
// dir() is the directory that holds the object, opened without following a
// link, and name() the object's name in it. A confined root itself may be a
// link, which is followed: dir() is then the root and name() ".". Elsewhere
// dir() is AT_FDCWD and name() the whole host path, which the host resolves
// as usual; or, when the caller asks for the directory, that directory opened
// as usual.
class PlacedPath {
public:
  PlacedPath() = default;
  PlacedPath(const PlacedPath&) = delete;
  PlacedPath& operator=(const PlacedPath&) = delete;
  ~PlacedPath() { close(); }

  // Answers kLinkRefused when the way to the object meets a link below a
  // confined root, 3 or 21 when it is missing (2 never: the object itself
  // is not looked at).
  APIRET place(const std::string& host, bool openDirectory = false);
  int dir() const { return dirFd_; }
  const char* name() const { return host_.c_str() + nameAt_; }
  bool confined() const { return confined_; }
  const std::string& host() const { return host_; }
  // The open directory, which the caller closes from now on.
  int releaseDir();
  // A path of the object itself for the host's calls that take no
  // directory descriptor (the l*xattr family): the host path, or one through
  // the open directory.
  std::string pathForLinkCalls() const;
  // The answer for a failure of a host call on the object: a link met
  // below a confined root is refused; a missing object is 2 where its
  // directory was open, else what notFoundCode says.
  APIRET objectError(int err) const;

private:
  void close();

  int dirFd_ = AT_FDCWD;
  std::string host_;
  std::size_t nameAt_ = 0;
  bool confined_ = false;
};

// Whether the file `now` is still the one `seen` was taken of: the same
// device and inode, size, and last-write and change times to the nanosecond.
// The change time covers every other change of its metadata.
inline bool isSameFile(const struct stat& seen, const struct stat& now)
{
  return seen.st_dev == now.st_dev && seen.st_ino == now.st_ino && seen.st_size == now.st_size &&
         seen.st_mtim.tv_sec == now.st_mtim.tv_sec && seen.st_mtim.tv_nsec == now.st_mtim.tv_nsec &&
         seen.st_ctim.tv_sec == now.st_ctim.tv_sec && seen.st_ctim.tv_nsec == now.st_ctim.tv_nsec;
}

// Renames the complete temporary file over `name` in `dirFd`, both in that
// directory. `seen` is what the caller found at `name` when it began, or null
// where nothing was there. A file that is no longer the one seen (edited,
// replaced or removed meanwhile) answers ERROR_SHARING_VIOLATION; a file made
// where none was answers `appeared`. Either is left as it is, and so is the
// temporary file, which the caller removes on every failure.
APIRET moveIntoPlace(int dirFd, const std::string& temporary, const char* name, const struct stat* seen,
                     APIRET appeared);

// Resolves `path` (not null) and the drive it names. Answers what
// hostPathOf answers for a path it refuses.
APIRET resolvePath(const char* path, HostPath& out);

// The answer for a host path that the host reported missing (ENOENT): 2 when
// the directory that would hold it exists, else what missingPathCode says.
APIRET notFoundCode(const std::string& host);

// The answer for a host path whose way is missing: 3, or 21 when the mapped
// directory of its drive is itself gone (a stick that is not mounted). Such a
// drive is not ready, as a drive without its medium was: nothing on it is
// merely missing, so no caller takes its files for deleted.
APIRET missingPathCode(const std::string& host);

// The directory part of a host path ("/" for "/x") and its last component.
std::string hostParent(const std::string& host);
std::string_view hostName(const std::string& host);

// Read-only on this host: the owner has no write permission.
inline bool isReadOnlyMode(mode_t mode)
{
  return (mode & S_IWUSR) == 0;
}

// Hidden on this host: the name begins with "." and is neither "." nor "..".
inline bool isHiddenName(std::string_view name)
{
  return name.size() > 1 && name[0] == '.' && !(name.size() == 2 && name[1] == '.');
}

// Whether the wildcard `pattern` matches `name` as directory searches and
// DosEditName match: "?" one character, "*" any run, and a pattern ending in
// ".*" also matches what its part before ".*" matches. Case-sensitive.
bool matchesWildcard(std::string_view pattern, std::string_view name);

// Temporary files of replacements are named ".<name>.mirelkan-XXXXXX" beside
// the file they replace; the name part is cut short where the whole would
// exceed 255 bytes. One that a killed process left behind is never returned
// by a directory search, so a scan neither lists nor copies it.
bool isTemporaryName(std::string_view name);

// Creates a new temporary file for `name` in the directory `dirFd`, open for
// writing, with `mode` (before the umask). Answers the descriptor, or -1 with
// errno set; `temporary` receives the name created.
int createTemporary(int dirFd, std::string_view name, mode_t mode, std::string& temporary);

}  // namespace dos
