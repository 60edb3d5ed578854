#include "dos/dosdir.hpp"

#include "dos/confine.hpp"
#include "dos/drives.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace dos {
namespace {

// Below a confined root the directory is made in its parent as opened
// without following a link, so a link on the way is refused, not entered.
APIRET createDirectory(const std::string& host)
{
  PlacedPath path;
  APIRET rc = path.place(host);
  if (rc != NO_ERROR) return rc;
  if (::mkdirat(path.dir(), path.name(), 0777) == 0) return NO_ERROR;
  if (errno == EEXIST) return ERROR_ACCESS_DENIED;
  return errnoToRet(errno, PathRole::way, host);
}

}  // namespace
}  // namespace dos

// DosCreateDir
APIRET DosCreateDir(PCSZ pszDirName, PVOID peaop2)
{
  DOS_TRACE("dir", "DosCreateDir(%s, %p)", dos::traceString(pszDirName).c_str(), peaop2);
  if (pszDirName == nullptr) return ERROR_INVALID_PARAMETER;
  if (peaop2 != nullptr) return ERROR_EAS_NOT_SUPPORTED;
  std::string host;
  APIRET rc = dos::hostPathOf(pszDirName, host);
  if (rc != NO_ERROR) return rc;
  // A drive's root is never made: it exists (5, as any existing directory),
  // or the drive is not there (21).
  if (host == dos::driveRootOfHost(host))
    rc = dos::missingPathCode(host) == ERROR_NOT_READY ? ERROR_NOT_READY : ERROR_ACCESS_DENIED;
  else
    rc = dos::createDirectory(host);
  DOS_TRACE("dir", "DosCreateDir -> %u", rc);
  return rc;
}

// DosQueryCurrentDisk
APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical)
{
  DOS_TRACE("dir", "DosQueryCurrentDisk(%p, %p)", static_cast<void*>(pdisknum), static_cast<void*>(plogical));
  if (pdisknum == nullptr || plogical == nullptr) return ERROR_INVALID_PARAMETER;
  ULONG drives = 0;
  for (int index = 0; index < 26; ++index)
    if (!dos::driveRoot(static_cast<char>('A' + index)).empty()) drives |= ULONG{1} << index;
  *pdisknum = dos::currentDriveNumber();
  *plogical = drives;
  return NO_ERROR;
}

// DosQueryCurrentDir
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf)
{
  DOS_TRACE("dir", "DosQueryCurrentDir(%u, %p, %p)", disknum, static_cast<void*>(pBuf), static_cast<void*>(pcbBuf));
  if (pcbBuf == nullptr || (pBuf == nullptr && *pcbBuf != 0)) return ERROR_INVALID_PARAMETER;
  std::string directory;
  APIRET rc = dos::currentDirectoryOf(disknum, directory);
  if (rc != NO_ERROR) return rc;
  ULONG number = disknum == 0 ? dos::currentDriveNumber() : disknum;
  // A drive whose root is missing has no medium in it.
  struct stat info;
  std::string root = dos::driveRoot(static_cast<char>('A' + number - 1));
  if (::stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return ERROR_NOT_READY;
  if (directory.size() + 1 > *pcbBuf) {
    *pcbBuf = static_cast<ULONG>(directory.size() + 1);
    return ERROR_BUFFER_OVERFLOW;
  }
  std::memcpy(pBuf, directory.c_str(), directory.size() + 1);
  return NO_ERROR;
}
