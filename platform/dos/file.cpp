#include "dos/dosfile.hpp"

#include "dos/confine.hpp"
#include "dos/drives.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

constexpr ULONG kIfExistsBits = 0x000F;
constexpr ULONG kIfNewBits = 0x00F0;
constexpr ULONG kAccessBits = 0x0007;
constexpr ULONG kShareBits = 0x0070;
constexpr ULONG kDasdFlag = 0x8000;
constexpr ULONG kGivenAttributes = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_ARCHIVED;

// How many times an open that races with others creating or removing the
// same file starts over.
constexpr int kOpenAttempts = 4;

bool toDescriptor(HFILE handle, int& fd)
{
  if (handle > static_cast<HFILE>(INT_MAX)) return false;
  fd = static_cast<int>(handle);
  return true;
}

// Gives a file that DosOpen created or replaced its size and attributes.
// Read-only is set last so that the handle keeps writing.
APIRET applyCreation(int fd, ULONG size, ULONG attributes)
{
  if (size != 0 && ::ftruncate(fd, static_cast<off_t>(size)) != 0) return errnoToRet(errno);
  if ((attributes & FILE_READONLY) == 0) return NO_ERROR;
  struct stat info;
  if (::fstat(fd, &info) != 0 || ::fchmod(fd, info.st_mode & 07555) != 0) return errnoToRet(errno);
  return NO_ERROR;
}

struct OpenRequest {
  ULONG ifExists;
  ULONG ifNew;
  int flags;
  bool writes;
  ULONG size;
  ULONG attributes;
};

// Opens an existing file: never truncates one that the layer must refuse.
APIRET openExisting(int fd, const OpenRequest& request, ULONG& action)
{
  struct stat info;
  if (::fstat(fd, &info) != 0) return errnoToRet(errno);
  if (request.ifExists == OPEN_ACTION_FAIL_IF_EXISTS) return ERROR_OPEN_FAILED;
  if (!S_ISREG(info.st_mode)) return ERROR_ACCESS_DENIED;
  if (request.writes && isReadOnlyMode(info.st_mode)) return ERROR_ACCESS_DENIED;
  if (request.ifExists == OPEN_ACTION_OPEN_IF_EXISTS) {
    action = FILE_EXISTED;
    return NO_ERROR;
  }
  if (::ftruncate(fd, 0) != 0) return errnoToRet(errno);
  action = FILE_TRUNCATED;
  return applyCreation(fd, request.size, request.attributes);
}

APIRET openFile(const PlacedPath& path, const OpenRequest& request, int& result, ULONG& action)
{
  // Below a confined root not even a read goes through a link.
  const int flags = request.flags | (path.confined() ? O_NOFOLLOW : 0);
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    int fd = ::openat(path.dir(), path.name(), flags);
    if (fd >= 0) {
      APIRET rc = openExisting(fd, request, action);
      if (rc != NO_ERROR) {
        ::close(fd);
        return rc;
      }
      result = fd;
      return NO_ERROR;
    }
    // Nothing is written through a symbolic link: the file it names may lie
    // anywhere.
    if (errno == ELOOP && (request.writes || path.confined()))
      return path.confined() ? kLinkRefused : ERROR_ACCESS_DENIED;
    if (errno != ENOENT) return path.objectError(errno);
    if (request.ifNew == OPEN_ACTION_FAIL_IF_NEW) {
      APIRET missing = path.objectError(ENOENT);
      return missing == ERROR_FILE_NOT_FOUND ? ERROR_OPEN_FAILED : missing;
    }
    fd = ::openat(path.dir(), path.name(), flags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
      APIRET rc = applyCreation(fd, request.size, request.attributes);
      if (rc != NO_ERROR) {
        ::close(fd);
        ::unlinkat(path.dir(), path.name(), 0);
        return rc;
      }
      action = FILE_CREATED;
      result = fd;
      return NO_ERROR;
    }
    // EEXIST: someone created it meanwhile, or it is a dangling symbolic
    // link; look again.
    if (errno != EEXIST) return errnoToRet(errno, PathRole::way, path.host());
  }
  return ERROR_OPEN_FAILED;
}

// Writes the whole content into a temporary file beside the target and
// renames it into place; see DosWriteFileAtomically.
APIRET writeAtomically(const PlacedPath& path, const char* data, ULONG size, ULONG attributes)
{
  struct stat seen;
  bool replacing = ::fstatat(path.dir(), path.name(), &seen, AT_SYMLINK_NOFOLLOW) == 0;
  if (!replacing && errno != ENOENT) return path.objectError(errno);
  if (replacing && (!S_ISREG(seen.st_mode) || isReadOnlyMode(seen.st_mode))) return ERROR_ACCESS_DENIED;
  std::string temporary;
  int fd = createTemporary(path.dir(), path.name(), 0666, temporary);
  if (fd < 0) return errnoToRet(errno);
  APIRET rc = NO_ERROR;
  for (ULONG done = 0; rc == NO_ERROR && done < size;) {
    ssize_t put = ::write(fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0)
      rc = put < 0 ? errnoToRet(errno) : ERROR_DISK_FULL;
    else
      done += static_cast<ULONG>(put);
  }
  struct stat made;
  if (rc == NO_ERROR && ::fstat(fd, &made) != 0) rc = errnoToRet(errno);
  if (rc == NO_ERROR) {
    mode_t mode = replacing ? seen.st_mode & 0777 : made.st_mode & 0777;
    if ((attributes & FILE_READONLY) != 0) mode &= ~mode_t{0222};
    if (::fchmod(fd, mode) != 0) rc = errnoToRet(errno);
  }
  if (rc == NO_ERROR && ::fsync(fd) != 0) rc = errnoToRet(errno);
  if (::close(fd) != 0 && rc == NO_ERROR && errno != EINTR) rc = errnoToRet(errno);
  if (rc == NO_ERROR)
    rc = moveIntoPlace(path.dir(), temporary, path.name(), replacing ? &seen : nullptr, ERROR_SHARING_VIOLATION);
  if (rc != NO_ERROR) ::unlinkat(path.dir(), temporary.c_str(), 0);
  return rc;
}

}  // namespace
}  // namespace dos

// DosOpen
APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PVOID peaop2)
{
  DOS_TRACE("file", "DosOpen(%s, %p, %p, %u, 0x%x, 0x%x, 0x%x, %p)", dos::traceString(pszFileName).c_str(),
            static_cast<void*>(phf), static_cast<void*>(pulAction), cbFile, ulAttribute, fsOpenFlags, fsOpenMode,
            peaop2);
  if (pszFileName == nullptr || phf == nullptr || pulAction == nullptr) return ERROR_INVALID_PARAMETER;
  if (peaop2 != nullptr) return ERROR_EAS_NOT_SUPPORTED;
  dos::OpenRequest request{};
  request.ifExists = fsOpenFlags & dos::kIfExistsBits;
  request.ifNew = fsOpenFlags & dos::kIfNewBits;
  if ((fsOpenFlags & ~(dos::kIfExistsBits | dos::kIfNewBits)) != 0 ||
      request.ifExists > OPEN_ACTION_REPLACE_IF_EXISTS ||
      (request.ifNew != OPEN_ACTION_FAIL_IF_NEW && request.ifNew != OPEN_ACTION_CREATE_IF_NEW) ||
      (request.ifExists == OPEN_ACTION_FAIL_IF_EXISTS && request.ifNew == OPEN_ACTION_FAIL_IF_NEW))
    return ERROR_INVALID_PARAMETER;
  if ((ulAttribute & ~dos::kGivenAttributes) != 0) return ERROR_INVALID_PARAMETER;
  ULONG access = fsOpenMode & dos::kAccessBits;
  ULONG share = fsOpenMode & dos::kShareBits;
  if (share < OPEN_SHARE_DENYREADWRITE || share > OPEN_SHARE_DENYNONE || (fsOpenMode & dos::kDasdFlag) != 0)
    return ERROR_INVALID_PARAMETER;
  if (access > OPEN_ACCESS_READWRITE) return ERROR_INVALID_ACCESS;
  // Replacing empties the file, which a handle without write access could
  // not do.
  if (access == OPEN_ACCESS_READONLY && request.ifExists == OPEN_ACTION_REPLACE_IF_EXISTS) return ERROR_INVALID_ACCESS;

  std::string host;
  APIRET rc = dos::hostPathOf(pszFileName, host);
  if (rc != NO_ERROR) return rc;
  // Non-blocking so that a pipe or device met on the way cannot hang the
  // open; it is refused as soon as it is seen. Regular files ignore the flag.
  int accessFlag = access == OPEN_ACCESS_READONLY ? O_RDONLY : access == OPEN_ACCESS_WRITEONLY ? O_WRONLY : O_RDWR;
  request.writes = access != OPEN_ACCESS_READONLY;
  request.flags = accessFlag | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (request.writes ? O_NOFOLLOW : 0);
  request.size = cbFile;
  request.attributes = ulAttribute;
  dos::PlacedPath path;
  rc = path.place(host);
  if (rc != NO_ERROR) return rc;
  int fd = -1;
  ULONG action = 0;
  rc = dos::openFile(path, request, fd, action);
  DOS_TRACE("file", "DosOpen -> %u, handle %d, action %u", rc, fd, action);
  if (rc != NO_ERROR) return rc;
  *phf = static_cast<HFILE>(fd);
  *pulAction = action;
  return NO_ERROR;
}

// DosRead
APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual)
{
  DOS_TRACE("file", "DosRead(%lu, %p, %u, %p)", static_cast<unsigned long>(hf), pBuffer, cbRead,
            static_cast<void*>(pcbActual));
  if (pcbActual == nullptr || (pBuffer == nullptr && cbRead != 0)) return ERROR_INVALID_PARAMETER;
  int fd;
  if (!dos::toDescriptor(hf, fd)) return ERROR_INVALID_HANDLE;
  char* at = static_cast<char*>(pBuffer);
  ULONG done = 0;
  while (done < cbRead) {
    ssize_t got = ::read(fd, at + done, cbRead - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *pcbActual = done;
      return dos::errnoToRet(errno);
    }
    if (got == 0) break;
    done += static_cast<ULONG>(got);
  }
  *pcbActual = done;
  return NO_ERROR;
}

// DosWrite
APIRET DosWrite(HFILE hf, const void* pBuffer, ULONG cbWrite, PULONG pcbActual)
{
  DOS_TRACE("file", "DosWrite(%lu, %p, %u, %p)", static_cast<unsigned long>(hf), pBuffer, cbWrite,
            static_cast<void*>(pcbActual));
  if (pcbActual == nullptr || (pBuffer == nullptr && cbWrite != 0)) return ERROR_INVALID_PARAMETER;
  int fd;
  if (!dos::toDescriptor(hf, fd)) return ERROR_INVALID_HANDLE;
  const char* at = static_cast<const char*>(pBuffer);
  ULONG done = 0;
  while (done < cbWrite) {
    ssize_t put = ::write(fd, at + done, cbWrite - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      *pcbActual = done;
      return put < 0 ? dos::errnoToRet(errno) : ERROR_DISK_FULL;
    }
    done += static_cast<ULONG>(put);
  }
  *pcbActual = done;
  return NO_ERROR;
}

// DosClose
APIRET DosClose(HFILE hf)
{
  DOS_TRACE("file", "DosClose(%lu)", static_cast<unsigned long>(hf));
  int fd;
  if (!dos::toDescriptor(hf, fd)) return ERROR_INVALID_HANDLE;
  // Linux has released the descriptor also when close reports EINTR.
  if (::close(fd) != 0 && errno != EINTR) return dos::errnoToRet(errno);
  return NO_ERROR;
}

// DosDelete
APIRET DosDelete(PCSZ pszFile)
{
  DOS_TRACE("file", "DosDelete(%s)", dos::traceString(pszFile).c_str());
  if (pszFile == nullptr) return ERROR_INVALID_PARAMETER;
  std::string host;
  APIRET rc = dos::hostPathOf(pszFile, host);
  if (rc != NO_ERROR) return rc;
  dos::PlacedPath path;
  rc = path.place(host);
  if (rc != NO_ERROR) return rc;
  struct stat info;
  if (::fstatat(path.dir(), path.name(), &info, AT_SYMLINK_NOFOLLOW) != 0) return path.objectError(errno);
  if (S_ISDIR(info.st_mode)) return ERROR_ACCESS_DENIED;
  // Below a confined root a link, FIFO, socket or device stays alone.
  if (path.confined() && !S_ISREG(info.st_mode)) return dos::kLinkRefused;
  if (S_ISREG(info.st_mode) && dos::isReadOnlyMode(info.st_mode)) return ERROR_ACCESS_DENIED;
  rc = ::unlinkat(path.dir(), path.name(), 0) == 0 ? NO_ERROR : path.objectError(errno);
  DOS_TRACE("file", "DosDelete -> %u", rc);
  return rc;
}

// DosWriteFileAtomically
APIRET DosWriteFileAtomically(PCSZ pszFile, const void* pData, ULONG cbData, ULONG ulAttribute)
{
  DOS_TRACE("file", "DosWriteFileAtomically(%s, %p, %u, 0x%x)", dos::traceString(pszFile).c_str(), pData, cbData,
            ulAttribute);
  if (pszFile == nullptr || (pData == nullptr && cbData != 0)) return ERROR_INVALID_PARAMETER;
  if ((ulAttribute & ~dos::kGivenAttributes) != 0) return ERROR_INVALID_PARAMETER;
  std::string host;
  APIRET rc = dos::hostPathOf(pszFile, host);
  if (rc != NO_ERROR) return rc;
  if (dos::hostName(host).empty()) return ERROR_ACCESS_DENIED;  // the host root
  dos::PlacedPath path;
  rc = path.place(host, true);
  if (rc == NO_ERROR) rc = dos::writeAtomically(path, static_cast<const char*>(pData), cbData, ulAttribute);
  DOS_TRACE("file", "DosWriteFileAtomically -> %u", rc);
  return rc;
}
