// What the file-system calls of the layer share and callers never see: how a
// drive-form path lands on the host, the host rules for attributes, and the
// temporary files of whole-file replacements.
#pragma once

#include "dos/os2types.hpp"

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace dos {

// A drive-form path resolved onto the host.
struct HostPath {
  std::string host;       // absolute host path, no trailing slash ("/" for the host root)
  std::string driveRoot;  // host root of the drive the path is on
};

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
