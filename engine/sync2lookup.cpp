// The exact lookups and the bare-drive rule, shared by the scan, the
// free-space check and the commit.
#include "engine/sync2lookup.hpp"

#include "dos/confine.hpp"

namespace {

// The directory search of the existence test also admits hidden and system
// directories: here every directory whose name begins with a dot is hidden,
// and a partner root such as "C:\home\me\.mirror" exists although a search
// for ordinary directories would not report it, which would ask for (and
// fail to make) a directory that is there.
constexpr ULONG kDirectoryMask = MUST_HAVE_DIRECTORY | FILE_DIRECTORY | FILE_HIDDEN | FILE_SYSTEM;

bool hasWildcard(std::string_view name) noexcept
{
  for (char c : name) {
    if (c == '*' || c == '?') return true;
  }
  return false;
}

// The one entry of exactly this path that `mask` admits; `name` is the last
// component, the part a directory search matches.
APIRET lookUpExactly(const char* path, std::string_view name, ULONG mask, FILEFINDBUF3& record)
{
  HDIR handle = HDIR_CREATE;
  ULONG found = 1;
  APIRET rc = DosFindFirst(path, &handle, mask, &record, sizeof record, &found, FIL_STANDARD);
  if (rc != NO_ERROR) return rc;
  if (hasWildcard(name)) {
    while (rc == NO_ERROR && name != std::string_view(record.achName)) {
      found = 1;
      rc = DosFindNext(handle, &record, sizeof record, &found);
    }
    if (rc != NO_ERROR) rc = ERROR_FILE_NOT_FOUND;
  }
  DosFindClose(handle);
  return rc;
}

// The last component of a path: all of it without a backslash, nothing
// behind a trailing one ("A:\").
std::string_view lastComponent(std::string_view path) noexcept
{
  const std::size_t separator = path.rfind('\\');
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

APIRET lookUpFile(const char* path, std::string_view name, FILEFINDBUF3& record)
{
  return lookUpExactly(path, name, kEngineFileMask, record);
}

DirectoryLookup lookUpDirectory(const IString& directory)
{
  const IString spec = asDirectory(directory);
  FILEFINDBUF3 record;
  const APIRET rc = lookUpExactly(spec, lastComponent(spec.view()), kDirectoryMask, record);
  if (rc == NO_ERROR) return DirectoryLookup::exists;
  if (rc == dos::kLinkRefused) return DirectoryLookup::refused;
  return DirectoryLookup::missing;
}

bool isBareDrive(const IString& path) noexcept
{
  return path.length() == 2 && path.charAt(2) == ':';
}

IString asDirectory(const IString& path)
{
  return isBareDrive(path) ? path + '\\' : path;
}
