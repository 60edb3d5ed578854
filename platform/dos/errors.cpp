#include "dos/private.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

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

namespace {

struct TraceChannels {
  std::string names;  // ",find,file," or "all"
  TraceChannels()
  {
    const char* env = std::getenv("MIRELKAN_TRACE");
    if (env == nullptr) return;
    names = std::strcmp(env, "all") == 0 ? "all" : "," + std::string(env) + ",";
  }
};

const TraceChannels& channels()
{
  static const TraceChannels instance;
  return instance;
}

}  // namespace

bool traceOn(const char* channel)
{
  const std::string& names = channels().names;
  if (names.empty()) return false;
  if (names == "all") return true;
  return names.find("," + std::string(channel) + ",") != std::string::npos;
}

void traceLine(const char* channel, const char* format, ...)
{
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  std::fprintf(stderr, "trace:%s: ", channel);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

}  // namespace dos
