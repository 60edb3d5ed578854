#include "dos/dossem.hpp"

#include "dos/private.hpp"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

constexpr std::size_t kMaxName = 255;
constexpr char kNamePrefix[] = "\\SEM32\\";
constexpr std::size_t kNamePrefixLength = sizeof kNamePrefix - 1;
constexpr ULONG kMaxPosts = 0xFFFF;

struct EventSemaphore {
  std::mutex lock;
  std::condition_variable posted;
  bool isPosted = false;
  ULONG postCount = 0;
  // Counts the changes from reset to posted. A waiter leaves once it has
  // changed since the wait began, so that a reset made before the waiter has
  // run again does not take back the post that released it.
  std::uint64_t postings = 0;
};

// Every semaphore the process created, by handle (index + 1), and the names
// taken. Nothing is ever removed: semaphores are not closed.
struct Registry {
  std::mutex lock;
  std::deque<std::unique_ptr<EventSemaphore>> semaphores;
  std::map<std::string, HEV> names;  // upper-case name -> handle
};

Registry& registry()
{
  static Registry* instance = new Registry;  // lives until the process ends
  return *instance;
}

EventSemaphore* semaphoreOf(HEV hev)
{
  Registry& all = registry();
  std::lock_guard<std::mutex> guard(all.lock);
  if (hev == 0 || hev > all.semaphores.size()) return nullptr;
  return all.semaphores[hev - 1].get();
}

std::string upperCase(const char* text)
{
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

bool hasSemaphorePrefix(const std::string& upperName)
{
  return upperName.compare(0, kNamePrefixLength, kNamePrefix) == 0;
}

// The lock file's name: the part behind "\SEM32\" with every byte but letters
// and digits written as %XX, so that different names never share a file and
// no name can reach outside the directory. Long names fit the host's limit
// of 255 bytes a component by a hash of the whole name at their end.
std::string lockFileName(const std::string& upperName)
{
  std::string encoded = "os2sem-";
  for (unsigned char c : upperName.substr(kNamePrefixLength)) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      encoded += static_cast<char>(c);
      continue;
    }
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    encoded += hex;
  }
  if (encoded.size() <= 200) return encoded;
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : upperName) hash = (hash ^ c) * 1099511628211ULL;
  char tail[24];
  std::snprintf(tail, sizeof tail, "-%016llx", static_cast<unsigned long long>(hash));
  return encoded.substr(0, 180) + tail;
}

// The directory of the lock files: $XDG_RUNTIME_DIR when it is a directory of
// this user that it may write (after su it may name another user's), else
// /tmp/os2sem-<uid>, which must then be a directory of this user that nobody
// else may write.
APIRET lockDirectory(std::string& directory)
{
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat runtimeInfo;
  if (runtime != nullptr && runtime[0] == '/' && ::stat(runtime, &runtimeInfo) == 0 && S_ISDIR(runtimeInfo.st_mode) &&
      runtimeInfo.st_uid == ::getuid() && ::access(runtime, W_OK | X_OK) == 0) {
    directory = runtime;
    return NO_ERROR;
  }
  directory = "/tmp/os2sem-" + std::to_string(::getuid());
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return errnoToRet(errno);
  struct stat info;
  if (::lstat(directory.c_str(), &info) != 0) return errnoToRet(errno);
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return ERROR_ACCESS_DENIED;
  return NO_ERROR;
}

// Takes the name system-wide. The descriptor stays open, and so locked, until
// the process ends; it is not inherited by programs the process starts.
APIRET lockName(const std::string& upperName)
{
  std::string directory;
  APIRET rc = lockDirectory(directory);
  if (rc != NO_ERROR) return rc;
  std::string path = directory + "/" + lockFileName(upperName);
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errnoToRet(errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? ERROR_DUPLICATE_NAME : errnoToRet(err);
  }
  DOS_TRACE("sem", "locked %s", path.c_str());
  return NO_ERROR;
}

}  // namespace
}  // namespace dos

// DosCreateEventSem
APIRET DosCreateEventSem(PCSZ pszName, PHEV phev, ULONG flAttr, BOOL32 fState)
{
  using namespace dos;
  DOS_TRACE("sem", "DosCreateEventSem(%s, %p, 0x%x, %u)", traceString(pszName).c_str(), static_cast<void*>(phev),
            flAttr, fState);
  if (phev == nullptr || (flAttr & ~DC_SEM_SHARED) != 0) return ERROR_INVALID_PARAMETER;
  std::string name;
  if (pszName != nullptr) {
    name = upperCase(pszName);
    if (!hasSemaphorePrefix(name) || name.size() == kNamePrefixLength) return ERROR_INVALID_NAME;
    if (name.size() > kMaxName) return ERROR_FILENAME_EXCED_RANGE;
  }

  Registry& all = registry();
  std::lock_guard<std::mutex> guard(all.lock);
  if (!name.empty()) {
    if (all.names.count(name) != 0) return ERROR_DUPLICATE_NAME;
    APIRET rc = lockName(name);
    if (rc != NO_ERROR) {
      DOS_TRACE("sem", "DosCreateEventSem -> %u", rc);
      return rc;
    }
  }
  auto semaphore = std::make_unique<EventSemaphore>();
  semaphore->isPosted = fState != 0;
  all.semaphores.push_back(std::move(semaphore));
  HEV handle = all.semaphores.size();
  if (!name.empty()) all.names.emplace(name, handle);
  *phev = handle;
  DOS_TRACE("sem", "DosCreateEventSem -> handle %lu", static_cast<unsigned long>(handle));
  return NO_ERROR;
}

// DosPostEventSem
APIRET DosPostEventSem(HEV hev)
{
  DOS_TRACE("sem", "DosPostEventSem(%lu)", static_cast<unsigned long>(hev));
  dos::EventSemaphore* semaphore = dos::semaphoreOf(hev);
  if (semaphore == nullptr) return ERROR_INVALID_HANDLE;
  std::lock_guard<std::mutex> guard(semaphore->lock);
  if (semaphore->postCount == dos::kMaxPosts) return ERROR_TOO_MANY_POSTS;
  ++semaphore->postCount;
  if (semaphore->isPosted) return ERROR_ALREADY_POSTED;
  semaphore->isPosted = true;
  ++semaphore->postings;
  semaphore->posted.notify_all();
  return NO_ERROR;
}

// DosResetEventSem
APIRET DosResetEventSem(HEV hev, PULONG pulPostCt)
{
  DOS_TRACE("sem", "DosResetEventSem(%lu, %p)", static_cast<unsigned long>(hev), static_cast<void*>(pulPostCt));
  dos::EventSemaphore* semaphore = dos::semaphoreOf(hev);
  if (semaphore == nullptr) return ERROR_INVALID_HANDLE;
  std::lock_guard<std::mutex> guard(semaphore->lock);
  if (pulPostCt != nullptr) *pulPostCt = semaphore->postCount;
  if (!semaphore->isPosted) return ERROR_ALREADY_RESET;
  semaphore->isPosted = false;
  semaphore->postCount = 0;
  return NO_ERROR;
}

// DosWaitEventSem
APIRET DosWaitEventSem(HEV hev, ULONG ulTimeout)
{
  DOS_TRACE("sem", "DosWaitEventSem(%lu, %u)", static_cast<unsigned long>(hev), ulTimeout);
  dos::EventSemaphore* semaphore = dos::semaphoreOf(hev);
  if (semaphore == nullptr) return ERROR_INVALID_HANDLE;
  std::unique_lock<std::mutex> guard(semaphore->lock);
  const std::uint64_t postingsBefore = semaphore->postings;
  auto isPosted = [semaphore, postingsBefore] { return semaphore->isPosted || semaphore->postings != postingsBefore; };
  if (ulTimeout == SEM_INDEFINITE_WAIT) {
    semaphore->posted.wait(guard, isPosted);
    return NO_ERROR;
  }
  if (semaphore->posted.wait_for(guard, std::chrono::milliseconds(ulTimeout), isPosted)) return NO_ERROR;
  return ERROR_TIMEOUT;
}
