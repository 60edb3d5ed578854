// The exact lookup of one file, shared by the scan and the commit.
#include "engine/sync2lookup.hpp"

namespace {

bool hasWildcard(std::string_view name) noexcept
{
  for (char c : name) {
    if (c == '*' || c == '?') return true;
  }
  return false;
}

}  // namespace

APIRET lookUpFile(const char* path, std::string_view name, FILEFINDBUF3& record)
{
  HDIR handle = HDIR_CREATE;
  ULONG found = 1;
  APIRET rc = DosFindFirst(path, &handle, kEngineFileMask, &record, sizeof record, &found, FIL_STANDARD);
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
