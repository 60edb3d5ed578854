#include "dos/private.hpp"

#include "dos/hostfs.hpp"

#include <cerrno>

namespace dos {

APIRET errnoToRet(int err)
{
  switch (err) {
  case 0: return NO_ERROR;
  case ENOENT: return ERROR_FILE_NOT_FOUND;
  case ENOTDIR:
  case ELOOP: return ERROR_PATH_NOT_FOUND;
  case EACCES:
  case EPERM:
  case EISDIR: return ERROR_ACCESS_DENIED;
  case EROFS: return ERROR_WRITE_PROTECT;
  case EMFILE:
  case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
  case EBADF: return ERROR_INVALID_HANDLE;
  case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
  case ENOSPC:
  case EDQUOT:
  case EFBIG: return ERROR_DISK_FULL;
  case EEXIST: return ERROR_FILE_EXISTS;
  case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
  case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
  case EINVAL: return ERROR_INVALID_PARAMETER;
  case EBUSY:
  case ETXTBSY: return ERROR_SHARING_VIOLATION;
  case EXDEV: return ERROR_NOT_SAME_DEVICE;
  case EINTR: return ERROR_INTERRUPT;
  case ENOTSUP: return ERROR_NOT_SUPPORTED;
  case ENODEV:
  case ENXIO:
  case ENOMEDIUM: return ERROR_NOT_READY;
  default: return ERROR_GEN_FAILURE;
  }
}

APIRET errnoToRet(int err, PathRole role, const std::string& host)
{
  if (err != ENOENT && err != ENOTDIR) return errnoToRet(err);
  switch (role) {
  case PathRole::object: return err == ENOENT ? notFoundCode(host) : ERROR_PATH_NOT_FOUND;
  case PathRole::way: return err == ENOENT ? missingPathCode(host) : ERROR_PATH_NOT_FOUND;
  case PathRole::directory: return ERROR_PATH_NOT_FOUND;
  case PathRole::driveRoot: return ERROR_NOT_READY;
  }
  return ERROR_GEN_FAILURE;
}

}  // namespace dos
