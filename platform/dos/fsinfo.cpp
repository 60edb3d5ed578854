#include "dos/dosfsinfo.hpp"

#include "dos/drives.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dos {
namespace {

constexpr std::uint64_t kLargestCount = 0xFFFFFFFFu;

APIRET checkRequest(ULONG level, PVOID buffer, ULONG size)
{
  if (level != FSIL_ALLOC) return ERROR_INVALID_LEVEL;
  if (buffer == nullptr) return ERROR_INVALID_PARAMETER;
  if (size < kFsAllocateBytes) return ERROR_BUFFER_OVERFLOW;
  return NO_ERROR;
}

// The host's blocks as sectors and allocation units: 512-byte sectors where
// the block size allows, and units doubled until both counts fit 32 bits.
void writeAllocation(const struct statvfs& host, PVOID buffer)
{
  std::uint64_t unit = host.f_frsize != 0 ? host.f_frsize : host.f_bsize != 0 ? host.f_bsize : 512;
  std::uint64_t sector = unit % 512 == 0 ? 512 : unit <= 0xFFFF ? unit : 1;
  std::uint64_t sectorsPerUnit = unit / sector;
  std::uint64_t units = host.f_blocks;
  std::uint64_t available = host.f_bavail;
  while (units > kLargestCount || available > kLargestCount || sectorsPerUnit > kLargestCount) {
    if (sectorsPerUnit > kLargestCount / 2) break;
    sectorsPerUnit *= 2;
    units /= 2;
    available /= 2;
  }
  FSALLOCATE info;
  info.idFileSystem = static_cast<ULONG>(host.f_fsid);
  info.cSectorUnit = static_cast<ULONG>(sectorsPerUnit);
  info.cUnit = static_cast<ULONG>(std::min(units, kLargestCount));
  info.cUnitAvail = static_cast<ULONG>(std::min(available, kLargestCount));
  info.cbSector = static_cast<USHORT>(sector);
  std::memcpy(buffer, &info, kFsAllocateBytes);
}

}  // namespace
}  // namespace dos

// DosQueryFSInfo
APIRET DosQueryFSInfo(ULONG disknum, ULONG ulInfoLevel, PVOID pBuf, ULONG cbBuf)
{
  DOS_TRACE("fsinfo", "DosQueryFSInfo(%u, %u, %p, %u)", disknum, ulInfoLevel, pBuf, cbBuf);
  APIRET rc = dos::checkRequest(ulInfoLevel, pBuf, cbBuf);
  if (rc != NO_ERROR) return rc;
  ULONG number = disknum == 0 ? dos::currentDriveNumber() : disknum;
  if (number > 26) return ERROR_INVALID_DRIVE;
  std::string root = dos::driveRoot(static_cast<char>('A' + number - 1));
  if (root.empty()) return ERROR_INVALID_DRIVE;
  struct statvfs host;
  if (::statvfs(root.c_str(), &host) != 0) return dos::errnoToRet(errno, dos::PathRole::driveRoot, root);
  dos::writeAllocation(host, pBuf);
  return NO_ERROR;
}

// DosQueryFSInfoOfPath
APIRET DosQueryFSInfoOfPath(PCSZ pszPath, ULONG ulInfoLevel, PVOID pBuf, ULONG cbBuf)
{
  DOS_TRACE("fsinfo", "DosQueryFSInfoOfPath(%s, %u, %p, %u)", dos::traceString(pszPath).c_str(), ulInfoLevel, pBuf,
            cbBuf);
  if (pszPath == nullptr) return ERROR_INVALID_PARAMETER;
  APIRET rc = dos::checkRequest(ulInfoLevel, pBuf, cbBuf);
  if (rc != NO_ERROR) return rc;
  dos::HostPath path;
  rc = dos::resolvePath(pszPath, path);
  if (rc != NO_ERROR) return rc;
  // A directory that a commit is still to create counts with the file
  // system it will be created on; a drive whose root is missing is not ready.
  std::string at = path.host;
  struct statvfs host;
  while (::statvfs(at.c_str(), &host) != 0) {
    if (errno != ENOENT && errno != ENOTDIR && errno != EACCES) return dos::errnoToRet(errno);
    if (at == path.driveRoot || at == "/") return ERROR_NOT_READY;
    at = dos::hostParent(at);
  }
  DOS_TRACE("fsinfo", "DosQueryFSInfoOfPath: file system of %s", at.c_str());
  dos::writeAllocation(host, pBuf);
  return NO_ERROR;
}

// DosSyncFileSystem
APIRET DosSyncFileSystem(PCSZ pszPath)
{
  DOS_TRACE("fsinfo", "DosSyncFileSystem(%s)", dos::traceString(pszPath).c_str());
  if (pszPath == nullptr) return ERROR_INVALID_PARAMETER;
  dos::HostPath path;
  APIRET rc = dos::resolvePath(pszPath, path);
  if (rc != NO_ERROR) return rc;
  // The nearest directory that exists and opens. One that this process may
  // not read cannot be opened for the flush: its parent stands for it, on
  // the same file system unless the directory is a mount point.
  std::string at = path.host;
  int fd;
  while ((fd = ::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) {
    if (errno != ENOENT && errno != ENOTDIR && errno != EACCES) return dos::errnoToRet(errno);
    if (at == path.driveRoot || at == "/") return ERROR_NOT_READY;
    at = dos::hostParent(at);
  }
  rc = ::syncfs(fd) == 0 ? NO_ERROR : dos::errnoToRet(errno);
  ::close(fd);
  DOS_TRACE("fsinfo", "DosSyncFileSystem: file system of %s -> %u", at.c_str(), rc);
  return rc;
}
