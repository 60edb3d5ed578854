#include "dos/dosfind.hpp"

#include "dos/confine.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dos {
namespace {

constexpr ULONG kAttributeBits = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY | FILE_ARCHIVED;
// Attributes that keep an entry out of a search whose mask lacks them.
constexpr ULONG kExclusiveAttributes = FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;
constexpr std::size_t kRecordHead = offsetof(FILEFINDBUF3, achName);
constexpr std::size_t kDirentBytes = 32 * 1024;

static_assert(sizeof(HDIR) >= 8, "handles carry a generation in their upper half");

struct Mask {
  ULONG mayHave;
  ULONG mustHave;

  explicit Mask(ULONG attributes) : mayHave(attributes & kAttributeBits), mustHave((attributes >> 8) & kAttributeBits)
  {}

  bool admits(ULONG attributes) const
  {
    return (attributes & kExclusiveAttributes & ~mayHave) == 0 && (attributes & mustHave) == mustHave;
  }
};

// Local time of `when` in the platform's date and time words, clamped to the
// range they can hold.
void toDateAndTime(time_t when, FDATE& date, FTIME& time)
{
  struct tm local = {};
  // A time whose year does not fit an int has no calendar date; it lies
  // beyond either end of the range, as its sign says.
  if (localtime_r(&when, &local) == nullptr) local.tm_year = when < 0 ? -1900 : 9999 - 1900;
  long year = local.tm_year + 1900L;
  int month = local.tm_mon + 1, day = local.tm_mday;
  int hours = local.tm_hour, minutes = local.tm_min, seconds = std::min(local.tm_sec, 59);
  if (year < 1980) year = 1980, month = 1, day = 1, hours = 0, minutes = 0, seconds = 0;
  if (year > 2107) year = 2107, month = 12, day = 31, hours = 23, minutes = 59, seconds = 59;
  date.day = static_cast<USHORT>(day) & 0x1F;
  date.month = static_cast<USHORT>(month) & 0x0F;
  date.year = static_cast<USHORT>(year - 1980) & 0x7F;
  time.twosecs = static_cast<USHORT>(seconds / 2) & 0x1F;
  time.minutes = static_cast<USHORT>(minutes) & 0x3F;
  time.hours = static_cast<USHORT>(hours) & 0x1F;
}

// Seconds since the epoch in two-second units, rounded down also before
// 1970 (-1 s is unit -1, not 0), so that units compare as the times do.
LONGLONG twoSecondUnitsOf(time_t seconds)
{
  LONGLONG whole = static_cast<LONGLONG>(seconds);
  return whole / 2 - (whole < 0 && whole % 2 != 0 ? 1 : 0);
}

ULONG attributesOf(std::string_view name, const struct stat& info)
{
  ULONG attributes = FILE_NORMAL;
  if (S_ISDIR(info.st_mode)) attributes |= FILE_DIRECTORY;
  if (isHiddenName(name)) attributes |= FILE_HIDDEN;
  if (isReadOnlyMode(info.st_mode)) attributes |= FILE_READONLY;
  return attributes;
}

bool isListable(const struct stat& info)
{
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

// Writes the record of one entry into the caller's buffer, up to the end of
// its name and no further.
APIRET writeRecord(std::string_view name, const struct stat& info, ULONG attributes, PVOID buffer, ULONG cbBuf)
{
  if (kRecordHead + name.size() + 1 > cbBuf) return ERROR_BUFFER_OVERFLOW;
  FILEFINDBUF3 record;
  record.oNextEntryOffset = 0;
  record.fdateCreation = {};
  record.ftimeCreation = {};
  toDateAndTime(info.st_mtim.tv_sec, record.fdateLastWrite, record.ftimeLastWrite);
  record.lastWriteUtc2s = twoSecondUnitsOf(info.st_mtim.tv_sec);
  if (info.st_atim.tv_sec == info.st_mtim.tv_sec) {
    record.fdateLastAccess = record.fdateLastWrite;
    record.ftimeLastAccess = record.ftimeLastWrite;
  } else {
    toDateAndTime(info.st_atim.tv_sec, record.fdateLastAccess, record.ftimeLastAccess);
  }
  bool directory = S_ISDIR(info.st_mode);
  record.cbFile = directory ? 0 : static_cast<ULONGLONG>(info.st_size);
  record.cbFileAlloc = directory ? 0 : static_cast<ULONGLONG>(info.st_blocks) * 512;
  record.attrFile = attributes;
  record.cchName = static_cast<UCHAR>(name.size());
  if (!name.empty()) std::memcpy(record.achName, name.data(), name.size());
  record.achName[name.size()] = '\0';
  std::memcpy(buffer, &record, kRecordHead + name.size() + 1);
  return NO_ERROR;
}

// One search handle. The directory's entries are read in large batches
// straight from the host (getdents64) and each candidate that the pattern and
// the entry type admit is looked up once, relative to the open directory.
struct Search {
  std::mutex lock;
  ULONG generation = 1;
  bool open = false;

  int dirFd = -1;
  bool atEnd = true;
  int dotsLeft = 0;  // "." and ".." still to be offered, in that order
  ULONG mask = 0;
  std::string pattern;
  bool matchesEverything = false;  // "*" or "*.*"
  std::unique_ptr<char[]> entries;
  long filled = 0;
  long offset = 0;

  void finish()
  {
    if (dirFd >= 0) ::close(dirFd);
    dirFd = -1;
    atEnd = true;
    dotsLeft = 0;
    filled = offset = 0;
  }

  void start(int fd, bool driveRoot, ULONG attributes, std::string_view namePattern)
  {
    finish();
    if (!entries) entries.reset(new char[kDirentBytes]);
    dirFd = fd;
    atEnd = false;
    dotsLeft = driveRoot ? 0 : 2;
    mask = attributes;
    pattern.assign(namePattern);
    matchesEverything = pattern == "*" || pattern == "*.*";
  }

  APIRET next(PVOID buffer, ULONG cbBuf)
  {
    Mask admitted(mask);
    for (;;) {
      const char* name;
      unsigned char type;
      bool dot = dotsLeft > 0;
      if (dot) {
        name = dotsLeft == 2 ? "." : "..";
        type = DT_DIR;
      } else {
        if (offset >= filled) {
          if (atEnd) return ERROR_NO_MORE_FILES;
          long got = ::getdents64(dirFd, entries.get(), kDirentBytes);
          if (got < 0 && errno == EINTR) continue;
          if (got < 0) return errnoToRet(errno);
          if (got == 0) {
            atEnd = true;
            return ERROR_NO_MORE_FILES;
          }
          filled = got;
          offset = 0;
        }
        const struct dirent64* entry = reinterpret_cast<const struct dirent64*>(entries.get() + offset);
        name = entry->d_name;
        type = entry->d_type;
      }
      APIRET rc = offer(name, type, dot, admitted, buffer, cbBuf);
      if (rc == ERROR_BUFFER_OVERFLOW) return rc;
      if (dot)
        --dotsLeft;
      else
        offset += reinterpret_cast<const struct dirent64*>(entries.get() + offset)->d_reclen;
      if (rc == NO_ERROR) return rc;
    }
  }

  // NO_ERROR: the record is written; ERROR_NO_MORE_FILES: the entry is not
  // returned; ERROR_BUFFER_OVERFLOW: it is, but does not fit.
  APIRET offer(const char* entryName, unsigned char type, bool dot, const Mask& admitted, PVOID buffer, ULONG cbBuf)
  {
    std::string_view name(entryName);
    if (!dot && (name == "." || name == "..")) return ERROR_NO_MORE_FILES;
    if (type == DT_LNK || type == DT_FIFO || type == DT_SOCK || type == DT_CHR || type == DT_BLK)
      return ERROR_NO_MORE_FILES;
    // What the name and the entry type tell already spares the lookup of
    // entries the mask keeps out: directories in a search for files, files
    // in one for directories, hidden entries where they are not asked for.
    if (type != DT_UNKNOWN) {
      ULONG known = (type == DT_DIR ? FILE_DIRECTORY : 0) | (isHiddenName(name) ? FILE_HIDDEN : 0);
      if (!admitted.admits(known | (admitted.mustHave & (FILE_READONLY | FILE_ARCHIVED)))) return ERROR_NO_MORE_FILES;
    }
    if (name.find('\\') != std::string_view::npos || isTemporaryName(name)) return ERROR_NO_MORE_FILES;
    if (!matchesEverything && !matchesWildcard(pattern, name)) return ERROR_NO_MORE_FILES;
    struct stat info;
    if (::fstatat(dirFd, entryName, &info, AT_SYMLINK_NOFOLLOW) != 0) return ERROR_NO_MORE_FILES;
    if (!isListable(info)) return ERROR_NO_MORE_FILES;
    ULONG attributes = attributesOf(dot ? std::string_view() : name, info);
    if (!admitted.admits(attributes)) return ERROR_NO_MORE_FILES;
    return writeRecord(name, info, attributes, buffer, cbBuf);
  }
};

class SearchTable {
public:
  // A free search, marked open, and its handle.
  // Locks are only ever taken search first, table second: a free search is
  // taken from the table before its own lock is.
  Search& acquire(HDIR& handle)
  {
    std::size_t index;
    Search* search;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (!unused_.empty()) {
        index = unused_.back();
        unused_.pop_back();
      } else {
        index = slots_.size();
        slots_.emplace_back();
      }
      search = &slots_[index];
    }
    std::lock_guard<std::mutex> searchGuard(search->lock);
    search->open = true;
    handle = (static_cast<HDIR>(search->generation) << 32) | (index + 2);
    return *search;
  }

  // The search a handle names, or null; the caller checks under its lock
  // that the handle is still current.
  Search* find(HDIR handle)
  {
    std::size_t low = static_cast<std::size_t>(handle & 0xFFFFFFFFu);
    if (low < 2) return nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    return low - 2 < slots_.size() ? &slots_[low - 2] : nullptr;
  }

  static bool isCurrent(const Search& search, HDIR handle)
  {
    return search.open && static_cast<ULONG>(handle >> 32) == search.generation;
  }

  // Called with the search's lock held.
  void release(Search& search, HDIR handle)
  {
    search.finish();
    search.open = false;
    search.generation = search.generation == 0x7FFFFFFF ? 1 : search.generation + 1;
    std::lock_guard<std::mutex> guard(lock_);
    unused_.push_back(static_cast<std::size_t>(handle & 0xFFFFFFFFu) - 2);
  }

private:
  std::mutex lock_;
  std::deque<Search> slots_;
  std::vector<std::size_t> unused_;
};

SearchTable& searches()
{
  static SearchTable* table = new SearchTable;  // lives until the process ends
  return *table;
}

bool hasWildcard(std::string_view name)
{
  return name.find_first_of("*?") != std::string_view::npos;
}

// A search of one directory: `dirPart` names the directory, `pattern` the
// names. Opens the directory for the search.
APIRET openDirectory(const std::string& dirPart, int& fd, bool& driveRoot)
{
  HostPath path;
  APIRET rc = resolvePath(dirPart.c_str(), path);
  if (rc != NO_ERROR) return rc;
  fd = openConfined(path.host, O_RDONLY | O_DIRECTORY);
  if (fd < 0 && errno == ELOOP && isConfined(path.host)) return kLinkRefused;
  if (fd < 0) return errnoToRet(errno, PathRole::way, path.host);
  driveRoot = path.host == path.driveRoot;
  return NO_ERROR;
}

// Where the host says a looked-up path is missing, whether it is the object
// (2) or its way (3, 21); below a confined root a link on the way is
// refused. Only a missing object costs this second look.
APIRET missingObjectCode(const std::string& host)
{
  PlacedPath placed;
  APIRET rc = placed.place(host);
  if (rc != NO_ERROR) return rc;
  struct stat info;
  if (::fstatat(placed.dir(), placed.name(), &info, AT_SYMLINK_NOFOLLOW) != 0) return placed.objectError(errno);
  return ERROR_FILE_NOT_FOUND;  // made in between: the first answer stands
}

// The host's record of one path, and whether it lies below a confined root.
// There the path is opened without following any link, the object itself
// included, and the record taken of what was opened; while a stretch of
// lookups keeps its directory, the record is taken in that directory, one
// stat as elsewhere.
APIRET statOf(const std::string& host, struct stat& info, bool& confined)
{
  confined = isConfined(host);
  if (!confined) {
    if (::fstatat(AT_FDCWD, host.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return NO_ERROR;
    return errnoToRet(errno, PathRole::object, host);
  }
  if (keepsLookupDirectories()) {
    int dir = lookupDirectory(hostParent(host));
    if (dir < 0) return errno == ELOOP ? kLinkRefused : errnoToRet(errno, PathRole::way, host);
    if (::fstatat(dir, std::string(hostName(host)).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return NO_ERROR;
    return errno == ENOENT ? ERROR_FILE_NOT_FOUND : errnoToRet(errno);
  }
  int fd = openConfined(host, O_PATH | O_NOFOLLOW);
  if (fd < 0 && errno == ELOOP) return kLinkRefused;
  if (fd < 0 && errno == ENOENT) return missingObjectCode(host);
  if (fd < 0) return errnoToRet(errno, PathRole::object, host);
  int result = ::fstat(fd, &info);
  int err = errno;
  ::close(fd);
  return result == 0 ? NO_ERROR : errnoToRet(err);
}

// A lookup of one path: one stat, and one more of the directory only when
// the path is missing. Below a confined root an entry that the search would
// never return (a link, a FIFO, a socket, a device) is not missing but
// refused, so that no caller takes it for a file to replace.
APIRET lookUp(PCSZ spec, ULONG attributes, PVOID buffer, ULONG cbBuf)
{
  HostPath path;
  APIRET rc = resolvePath(spec, path);
  if (rc != NO_ERROR) return rc;
  struct stat info;
  bool confined = false;
  // A confined root itself may be a link, which is followed.
  if (isConfiningRoot(path.host) && ::stat(path.host.c_str(), &info) == 0)
    rc = NO_ERROR;
  else
    rc = statOf(path.host, info, confined);
  if (rc != NO_ERROR) return rc;
  // The root of a drive has no name of its own.
  std::string_view name = path.host == path.driveRoot ? std::string_view() : hostName(path.host);
  if (!isListable(info)) return confined ? kLinkRefused : ERROR_FILE_NOT_FOUND;
  if (isTemporaryName(name)) return ERROR_FILE_NOT_FOUND;
  ULONG found = attributesOf(name, info);
  if (!Mask(attributes).admits(found)) return ERROR_NO_MORE_FILES;
  return writeRecord(name, info, found, buffer, cbBuf);
}

}  // namespace
}  // namespace dos

// DosFindFirst
APIRET DosFindFirst(PCSZ pszFileSpec, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames,
                    ULONG ulInfoLevel)
{
  DOS_TRACE("find", "DosFindFirst(%s, %p, 0x%x, %p, %u, %p, %u)", dos::traceString(pszFileSpec).c_str(),
            static_cast<void*>(phdir), flAttribute, pfindbuf, cbBuf, static_cast<void*>(pcFileNames), ulInfoLevel);
  if (pszFileSpec == nullptr || phdir == nullptr || pfindbuf == nullptr || pcFileNames == nullptr)
    return ERROR_INVALID_PARAMETER;
  *pcFileNames = 0;  // until a record is written
  if (ulInfoLevel != FIL_STANDARD) return ERROR_INVALID_LEVEL;
  if ((flAttribute & ~(dos::kAttributeBits | dos::kAttributeBits << 8)) != 0) return ERROR_INVALID_PARAMETER;

  dos::SearchTable& table = dos::searches();
  dos::Search* reused = nullptr;
  if (*phdir != HDIR_CREATE) {
    reused = table.find(*phdir);
    if (reused == nullptr) return ERROR_INVALID_HANDLE;
  }

  std::string_view spec(pszFileSpec);
  std::size_t separator = spec.find_last_of("\\/");
  std::size_t nameStart = separator != std::string_view::npos  ? separator + 1
                          : spec.size() >= 2 && spec[1] == ':' ? 2
                                                               : 0;
  std::string_view pattern = spec.substr(nameStart);

  auto startOn = [&](dos::Search& search) -> APIRET {
    if (!dos::hasWildcard(pattern)) {
      search.finish();
      return dos::lookUp(pszFileSpec, flAttribute, pfindbuf, cbBuf);
    }
    std::string dirPart = nameStart == 0 ? std::string(".") : std::string(spec.substr(0, nameStart));
    int fd = -1;
    bool driveRoot = false;
    APIRET rc = dos::openDirectory(dirPart, fd, driveRoot);
    if (rc != NO_ERROR) {
      search.finish();
      return rc;
    }
    search.start(fd, driveRoot, flAttribute, pattern);
    rc = search.next(pfindbuf, cbBuf);
    if (rc != NO_ERROR) search.finish();
    return rc;
  };

  APIRET rc;
  if (reused != nullptr) {
    std::lock_guard<std::mutex> guard(reused->lock);
    if (!dos::SearchTable::isCurrent(*reused, *phdir)) return ERROR_INVALID_HANDLE;
    rc = startOn(*reused);
  } else {
    HDIR handle;
    dos::Search& search = table.acquire(handle);
    std::lock_guard<std::mutex> guard(search.lock);
    rc = startOn(search);
    if (rc != NO_ERROR)
      table.release(search, handle);
    else
      *phdir = handle;
  }
  if (rc == NO_ERROR) *pcFileNames = 1;
  return rc;
}

// DosFindNext
APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames)
{
  DOS_TRACE("find", "DosFindNext(0x%lx, %p, %u, %p)", static_cast<unsigned long>(hDir), pfindbuf, cbBuf,
            static_cast<void*>(pcFileNames));
  if (pfindbuf == nullptr || pcFileNames == nullptr) return ERROR_INVALID_PARAMETER;
  dos::Search* search = dos::searches().find(hDir);
  if (search == nullptr) return ERROR_INVALID_HANDLE;
  std::lock_guard<std::mutex> guard(search->lock);
  if (!dos::SearchTable::isCurrent(*search, hDir)) return ERROR_INVALID_HANDLE;
  APIRET rc = search->next(pfindbuf, cbBuf);
  *pcFileNames = rc == NO_ERROR ? 1 : 0;
  return rc;
}

// DosFindClose
APIRET DosFindClose(HDIR hDir)
{
  DOS_TRACE("find", "DosFindClose(0x%lx)", static_cast<unsigned long>(hDir));
  dos::Search* search = dos::searches().find(hDir);
  if (search == nullptr) return ERROR_INVALID_HANDLE;
  std::lock_guard<std::mutex> guard(search->lock);
  if (!dos::SearchTable::isCurrent(*search, hDir)) return ERROR_INVALID_HANDLE;
  dos::searches().release(*search, hDir);
  return NO_ERROR;
}
