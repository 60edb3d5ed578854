#include "dos/dosea.hpp"

#include "dos/confine.hpp"
#include "dos/drives.hpp"
#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace dos {
namespace {

constexpr std::string_view kUserPrefix = "user.";
constexpr std::size_t kRecordHeader = 8;  // oNextEntryOffset, fEA, cbName, cbValue
constexpr std::size_t kLargestValue = 0xFFFF;

std::size_t alignedTo4(std::size_t offset)
{
  return (offset + 3) & ~std::size_t{3};
}

ULONG readULong(const BYTE* at)
{
  ULONG value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void writeULong(BYTE* at, ULONG value)
{
  std::memcpy(at, &value, sizeof value);
}

USHORT readUShort(const BYTE* at)
{
  USHORT value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void writeUShort(BYTE* at, USHORT value)
{
  std::memcpy(at, &value, sizeof value);
}

APIRET attributeErrorCode(int err, const PlacedPath& path)
{
  switch (err) {
  case ENOTSUP: return ERROR_EAS_NOT_SUPPORTED;
  case ERANGE: return ERROR_INVALID_EA_NAME;  // the name does not fit the host's name limit
  default: return path.objectError(err);
  }
}

// Places the object of an attribute call. Below a confined root a symbolic
// link as the object is refused as one on the way is: its attributes are
// neither read nor written. `info` receives what the object is.
APIRET placeObject(const std::string& host, PlacedPath& path, struct stat& info)
{
  APIRET rc = path.place(host);
  if (rc != NO_ERROR) return rc;
  if (::fstatat(path.dir(), path.name(), &info, AT_SYMLINK_NOFOLLOW) != 0) return attributeErrorCode(errno, path);
  if (path.confined() && S_ISLNK(info.st_mode)) return kLinkRefused;
  return NO_ERROR;
}

// A usable attribute name: not empty and without a zero byte inside.
bool isValidName(const BYTE* name, std::size_t length)
{
  return length > 0 && std::memchr(name, 0, length) == nullptr;
}

std::string userAttributeName(const BYTE* name, std::size_t length)
{
  std::string full(kUserPrefix);
  full.append(reinterpret_cast<const char*>(name), length);
  return full;
}

// The host's user attribute names of `host`, without their prefix, in the
// host's order. Answers 0 or a return code.
APIRET listUserNames(const PlacedPath& path, std::vector<std::string>& names)
{
  const std::string host = path.pathForLinkCalls();
  std::vector<char> buffer;
  for (int attempt = 0; attempt < 8; ++attempt) {
    ssize_t size = ::llistxattr(host.c_str(), nullptr, 0);
    if (size < 0) return attributeErrorCode(errno, path);
    buffer.resize(static_cast<std::size_t>(size) + 1);
    ssize_t got = ::llistxattr(host.c_str(), buffer.data(), buffer.size());
    if (got < 0 && errno == ERANGE) continue;  // a name was added in between
    if (got < 0) return attributeErrorCode(errno, path);
    buffer.resize(static_cast<std::size_t>(got));
    names.clear();
    std::size_t at = 0;
    while (at < buffer.size()) {
      std::string_view name(buffer.data() + at);
      at += name.size() + 1;
      if (name.size() <= kUserPrefix.size() || name.substr(0, kUserPrefix.size()) != kUserPrefix) continue;
      names.emplace_back(name.substr(kUserPrefix.size()));
    }
    return NO_ERROR;
  }
  return ERROR_GEN_FAILURE;
}

// Size of the value of user attribute `name`, or -1 when it is gone.
ssize_t valueSize(const std::string& host, const std::string& name)
{
  return ::lgetxattr(host.c_str(), (std::string(kUserPrefix) + name).c_str(), nullptr, 0);
}

// Write-through: flushes the object's attributes to the disk. Only regular
// files and directories are opened for it; opening a device or a pipe could
// block or act on it. An object this process may not open for reading keeps
// its attributes, which the host writes out in its own time.
APIRET flushObject(const PlacedPath& path)
{
  struct stat info;
  if (::fstatat(path.dir(), path.name(), &info, AT_SYMLINK_NOFOLLOW) != 0) return attributeErrorCode(errno, path);
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return NO_ERROR;
  int fd = ::openat(path.dir(), path.name(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EPERM ? NO_ERROR : attributeErrorCode(errno, path);
  int result = ::fsync(fd);
  int err = errno;
  ::close(fd);
  return result == 0 ? NO_ERROR : errnoToRet(err);
}

// One record of a caller's FEA2LIST, checked against the list's length.
struct FullRecord {
  std::size_t offset;
  const BYTE* name;
  std::size_t nameLength;
  const BYTE* value;
  std::size_t valueLength;
};

// Checks the whole list before anything is changed; answers 0 and the
// records, or the code of the first bad record with its offset in `oError`.
APIRET readFullList(const FEA2LIST* list, std::vector<FullRecord>& records, ULONG& oError)
{
  const BYTE* base = reinterpret_cast<const BYTE*>(list);
  std::size_t total = readULong(base);
  if (total < sizeof(ULONG)) {
    oError = 0;
    return ERROR_EA_LIST_INCONSISTENT;
  }
  std::size_t offset = sizeof(ULONG);
  while (offset < total) {
    oError = static_cast<ULONG>(offset);
    if (total - offset < kRecordHeader) return ERROR_EA_LIST_INCONSISTENT;
    const BYTE* record = base + offset;
    ULONG next = readULong(record);
    std::size_t nameLength = record[5];
    std::size_t valueLength = readUShort(record + 6);
    std::size_t size = kRecordHeader + nameLength + 1 + valueLength;
    if (total - offset < size) return ERROR_EA_LIST_INCONSISTENT;
    if (!isValidName(record + kRecordHeader, nameLength)) return ERROR_INVALID_EA_NAME;
    records.push_back(
        {offset, record + kRecordHeader, nameLength, record + kRecordHeader + nameLength + 1, valueLength});
    if (next == 0) return NO_ERROR;
    if (next < size || next >= total - offset) return ERROR_EA_LIST_INCONSISTENT;
    offset += next;
  }
  return NO_ERROR;
}

}  // namespace
}  // namespace dos

// DosEnumAttribute
APIRET DosEnumAttribute(ULONG ulRefType, const void* pvFile, ULONG ulEntry, PVOID pvBuf, ULONG cbBuf, PULONG pulCount,
                        ULONG ulInfoLevel)
{
  using namespace dos;
  DOS_TRACE("ea", "DosEnumAttribute(%u, %p, %u, %p, %u, %p, %u)", ulRefType, pvFile, ulEntry, pvBuf, cbBuf,
            static_cast<void*>(pulCount), ulInfoLevel);
  if (ulInfoLevel != ENUMEA_LEVEL_NO_VALUE) return ERROR_INVALID_LEVEL;
  if (ulRefType == ENUMEA_REFTYPE_FHANDLE) return ERROR_NOT_SUPPORTED;
  if (ulRefType != ENUMEA_REFTYPE_PATH) return ERROR_INVALID_PARAMETER;
  if (pvFile == nullptr || pulCount == nullptr || *pulCount == 0 || ulEntry == 0) return ERROR_INVALID_PARAMETER;
  if (pvBuf == nullptr && cbBuf != 0) return ERROR_INVALID_PARAMETER;
  ULONG wanted = *pulCount;
  *pulCount = 0;

  std::string target;
  APIRET rc = hostPathOf(static_cast<const char*>(pvFile), target);
  if (rc != NO_ERROR) return rc;
  PlacedPath path;
  struct stat info;
  rc = placeObject(target, path, info);
  if (rc != NO_ERROR) return rc;
  std::vector<std::string> names;
  rc = listUserNames(path, names);
  if (rc != NO_ERROR) return rc;
  const std::string host = path.pathForLinkCalls();

  BYTE* out = static_cast<BYTE*>(pvBuf);
  std::size_t offset = 0;
  BYTE* previous = nullptr;
  ULONG number = 0;  // numbers of the attributes that can be described
  ULONG written = 0;
  for (const std::string& name : names) {
    ssize_t size = valueSize(host, name);
    if (size < 0 || static_cast<std::size_t>(size) > kLargestValue) continue;
    if (++number < ulEntry) continue;
    std::size_t recordSize = kRecordHeader + name.size() + 1;
    std::size_t start = previous == nullptr ? 0 : alignedTo4(offset);
    if (start + recordSize > cbBuf) {
      if (written == 0) return ERROR_BUFFER_OVERFLOW;
      break;
    }
    if (previous != nullptr) writeULong(previous, static_cast<ULONG>(start - (previous - out)));
    BYTE* record = out + start;
    writeULong(record, 0);
    record[4] = 0;  // the host keeps no flag byte
    record[5] = static_cast<BYTE>(name.size());
    writeUShort(record + 6, static_cast<USHORT>(size));
    std::memcpy(record + kRecordHeader, name.data(), name.size());
    record[kRecordHeader + name.size()] = 0;
    previous = record;
    offset = start + recordSize;
    if (++written == wanted) break;
  }
  *pulCount = written;
  DOS_TRACE("ea", "DosEnumAttribute -> %u records of %s", written, target.c_str());
  return NO_ERROR;
}

// DosQueryPathInfo
APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf)
{
  using namespace dos;
  DOS_TRACE("ea", "DosQueryPathInfo(%s, %u, %p, %u)", traceString(pszPathName).c_str(), ulInfoLevel, pInfoBuf,
            cbInfoBuf);
  if (ulInfoLevel != FIL_QUERYEASFROMLIST) return ERROR_INVALID_LEVEL;
  if (pszPathName == nullptr || pInfoBuf == nullptr || cbInfoBuf < sizeof(EAOP2)) return ERROR_INVALID_PARAMETER;
  EAOP2* op = static_cast<EAOP2*>(pInfoBuf);
  if (op->fpGEA2List == nullptr || op->fpFEA2List == nullptr) return ERROR_INVALID_PARAMETER;

  std::string target;
  APIRET rc = hostPathOf(pszPathName, target);
  if (rc != NO_ERROR) return rc;
  PlacedPath path;
  struct stat info;
  rc = placeObject(target, path, info);
  if (rc != NO_ERROR) return rc;
  const std::string host = path.pathForLinkCalls();

  const BYTE* names = reinterpret_cast<const BYTE*>(op->fpGEA2List);
  BYTE* out = reinterpret_cast<BYTE*>(op->fpFEA2List);
  std::size_t namesTotal = readULong(names);
  std::size_t room = readULong(out);
  op->oError = 0;
  if (namesTotal < sizeof(ULONG)) return ERROR_EA_LIST_INCONSISTENT;
  if (room < sizeof(ULONG)) return ERROR_BUFFER_OVERFLOW;

  std::size_t in = sizeof(ULONG);
  std::size_t used = sizeof(ULONG);
  BYTE* previous = nullptr;
  while (in < namesTotal) {
    op->oError = static_cast<ULONG>(in);
    if (namesTotal - in < 6) return ERROR_EA_LIST_INCONSISTENT;
    const BYTE* record = names + in;
    ULONG next = readULong(record);
    std::size_t nameLength = record[4];
    std::size_t size = 5 + nameLength + 1;
    if (namesTotal - in < size) return ERROR_EA_LIST_INCONSISTENT;
    if (!isValidName(record + 5, nameLength)) return ERROR_INVALID_EA_NAME;

    std::size_t start = previous == nullptr ? used : alignedTo4(used);
    std::size_t valueAt = start + kRecordHeader + nameLength + 1;
    if (valueAt > room) return ERROR_BUFFER_OVERFLOW;
    std::size_t valueRoom = std::min(room - valueAt, kLargestValue);
    BYTE* result = out + start;
    std::string full = userAttributeName(record + 5, nameLength);
    ssize_t got = ::lgetxattr(host.c_str(), full.c_str(), out + valueAt, valueRoom);
    if (got < 0 && errno == ENODATA) got = 0;
    if (got < 0 && errno == ERANGE) return ERROR_BUFFER_OVERFLOW;
    if (got < 0) return attributeErrorCode(errno, path);
    // With no room left the host only reports the value's size.
    if (static_cast<std::size_t>(got) > valueRoom) return ERROR_BUFFER_OVERFLOW;

    if (previous != nullptr) writeULong(previous, static_cast<ULONG>(start - (previous - out)));
    writeULong(result, 0);
    result[4] = 0;
    result[5] = static_cast<BYTE>(nameLength);
    writeUShort(result + 6, static_cast<USHORT>(got));
    std::memcpy(result + kRecordHeader, full.data() + kUserPrefix.size(), nameLength);
    result[kRecordHeader + nameLength] = 0;
    previous = result;
    used = valueAt + static_cast<std::size_t>(got);

    if (next == 0) break;
    if (next < size || next >= namesTotal - in) return ERROR_EA_LIST_INCONSISTENT;
    in += next;
  }
  writeULong(out, static_cast<ULONG>(used));
  op->oError = 0;
  DOS_TRACE("ea", "DosQueryPathInfo -> %zu bytes of %s", used, target.c_str());
  return NO_ERROR;
}

// DosSetPathInfo
APIRET DosSetPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf, ULONG flOptions)
{
  using namespace dos;
  DOS_TRACE("ea", "DosSetPathInfo(%s, %u, %p, %u, 0x%x)", traceString(pszPathName).c_str(), ulInfoLevel, pInfoBuf,
            cbInfoBuf, flOptions);
  if (ulInfoLevel != FIL_QUERYEASIZE) return ERROR_INVALID_LEVEL;
  if (pszPathName == nullptr || pInfoBuf == nullptr || cbInfoBuf < sizeof(EAOP2)) return ERROR_INVALID_PARAMETER;
  if ((flOptions & ~DSPI_WRTTHRU) != 0) return ERROR_INVALID_PARAMETER;
  EAOP2* op = static_cast<EAOP2*>(pInfoBuf);
  if (op->fpFEA2List == nullptr) return ERROR_INVALID_PARAMETER;

  std::string target;
  APIRET rc = hostPathOf(pszPathName, target);
  if (rc != NO_ERROR) return rc;
  std::vector<FullRecord> records;
  op->oError = 0;
  rc = readFullList(op->fpFEA2List, records, op->oError);
  if (rc != NO_ERROR) return rc;

  PlacedPath path;
  struct stat info;
  rc = placeObject(target, path, info);
  if (rc != NO_ERROR) return rc;
  const std::string host = path.pathForLinkCalls();
  // Read-only holds for root too, as it does for every other change of a file.
  if (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0) return ERROR_ACCESS_DENIED;

  bool changed = false;
  for (const FullRecord& record : records) {
    op->oError = static_cast<ULONG>(record.offset);
    std::string full = userAttributeName(record.name, record.nameLength);
    int result = record.valueLength == 0 ? ::lremovexattr(host.c_str(), full.c_str())
                                         : ::lsetxattr(host.c_str(), full.c_str(), record.value, record.valueLength, 0);
    if (result != 0 && record.valueLength == 0 && errno == ENODATA) continue;
    if (result != 0) {
      rc = attributeErrorCode(errno, path);
      DOS_TRACE("ea", "DosSetPathInfo: %s of %s -> %u", full.c_str(), target.c_str(), rc);
      break;
    }
    changed = true;
  }
  if (changed && (flOptions & DSPI_WRTTHRU) != 0) {
    APIRET flushed = flushObject(path);
    if (rc == NO_ERROR) rc = flushed;
  }
  if (rc == NO_ERROR) op->oError = 0;
  DOS_TRACE("ea", "DosSetPathInfo -> %u, %zu records of %s", rc, records.size(), target.c_str());
  return rc;
}
