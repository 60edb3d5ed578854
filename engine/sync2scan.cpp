// The scan: the recursive walk of one side's tree, the partner lookup with
// the date comparison and the preference rules, and the exclusion test.
#include "engine/sync2.hpp"

#include "dos/confine.hpp"
#include "engine/sync2lookup.hpp"
#include "ioc/IStaticText.hpp"

#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

constexpr ULONG kDirectoryMask = MUST_HAVE_DIRECTORY | FILE_DIRECTORY;
constexpr ULONG kFileMask = kEngineFileMask;

// Space for a whole name and its zero: a name of 255 bytes must still be able
// to reproduce itself through a pattern.
constexpr ULONG kEditBufferBytes = CCHMAXPATHCOMP;

IString stripped(const IString& text)
{
  IString copy(text);
  copy.strip('\\');
  return copy;
}

// The directory part of a path under a root: "X:\DIR\" or "X:\" ("A:\" and
// "A:" alike give "A:\").
IString directoryPrefix(const IString& root, const IString& relative)
{
  IString prefix = stripped(root);
  prefix += '\\';
  if (!relative.empty()) {
    prefix += relative;
    prefix += '\\';
  }
  return prefix;
}

// Names that a scan never lists: the pair control file and the file systems'
// own files, compared byte for byte.
bool isNeverListed(const char* name) noexcept
{
  return std::strcmp(name, "TOLVARN.PAR") == 0 || std::strcmp(name, "EA DATA. SF") == 0 ||
         std::strcmp(name, "WP ROOT. SF") == 0;
}

bool isDotOrDotDot(const char* name) noexcept
{
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

APIRET findFirst(const char* pattern, HDIR& handle, ULONG mask, FILEFINDBUF3& record)
{
  ULONG found = 1;
  return DosFindFirst(pattern, &handle, mask, &record, sizeof record, &found, FIL_STANDARD);
}

APIRET findNext(HDIR handle, FILEFINDBUF3& record)
{
  ULONG found = 1;
  return DosFindNext(handle, &record, sizeof record, &found);
}

// How a directory search ended: at the end of the directory (18), or without
// the directory (2, 3: it went away, or an own root that does not exist), or
// at a failure that kept some of its entries from the scan.
bool searchFailed(APIRET rc) noexcept
{
  return rc != NO_ERROR && rc != ERROR_NO_MORE_FILES && rc != ERROR_FILE_NOT_FOUND && rc != ERROR_PATH_NOT_FOUND;
}

bool isWhiteSpace(char c) noexcept
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool equalsFoldingCase(std::string_view a, std::string_view b) noexcept
{
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

bool textsMatch(std::string_view a, std::string_view b, bool ignoreCase) noexcept
{
  return ignoreCase ? equalsFoldingCase(a, b) : a == b;
}

std::string_view withoutBackslashes(std::string_view text) noexcept
{
  const std::size_t begin = text.find_first_not_of('\\');
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of('\\');
  return text.substr(begin, end - begin + 1);
}

}  // namespace

// Nothing that the scan looks up follows a symbolic link below either root:
// a partner met through one, dangling or not, is neither missing nor in
// step but a failed lookup ("×"), so that no link can make a file look
// deleted, nor lead a later commit outside the pair.
int YSyncChain::make_chain(const IString& ownRoot, const IString& partnerRoot, const IString& relative)
{
  if (relative.empty()) {
    exceptList.change("\n", " ");
    clearChain();
    dir1 = ownRoot;
    dir2 = partnerRoot;
  }
  {
    const dos::ConfinedRoots confined(ownRoot.c_str(), partnerRoot.c_str());
    scanDirectory(ownRoot, partnerRoot, stripped(relative), nullptr);
  }
  if (relative.empty() && info) updateInfo();
  return 1;
}

void YSyncChain::scanDirectory(const IString& ownRoot, const IString& partnerRoot, const IString& here,
                               const FILEFINDBUF3* directory)
{
  const IString pattern = directoryPrefix(ownRoot, here) + "*.*";
  FILEFINDBUF3 record;
  bool unreadable = false;

  if ((flags & flagNotSubDir) == 0) {
    // The records are read first and the search closed before the
    // recursion, so a deep tree holds one open directory at a time, not one
    // per level.
    const bool skipExcluded = (flags & flagIgnoreExceptedSubDir) != 0;
    std::vector<FILEFINDBUF3> subDirectories;
    HDIR handle = HDIR_CREATE;
    APIRET rc = findFirst(pattern, handle, kDirectoryMask, record);
    const bool opened = rc == NO_ERROR;
    for (; rc == NO_ERROR; rc = findNext(handle, record)) {
      if (isDotOrDotDot(record.achName)) continue;
      if (skipExcluded && isExcluded(IString(), record.achName)) continue;
      subDirectories.push_back(record);
    }
    if (opened) DosFindClose(handle);
    unreadable = searchFailed(rc);
    for (const FILEFINDBUF3& found : subDirectories) {
      const IString name(found.achName);
      scanDirectory(ownRoot, partnerRoot, here.empty() ? name : here + '\\' + name, &found);
    }
  }

  if (cancel.load(std::memory_order_relaxed) == 0) {
    // The partners of this directory's files all lie in one partner
    // directory, which their lookups open once, not once each.
    const dos::SameDirectoryLookups stretch;
    HDIR handle = HDIR_CREATE;
    APIRET rc = findFirst(pattern, handle, kFileMask, record);
    const bool opened = rc == NO_ERROR;
    for (; rc == NO_ERROR && cancel.load(std::memory_order_relaxed) == 0; rc = findNext(handle, record)) {
      if (!isNeverListed(record.achName)) addNewChain(record, partnerRoot, here);
    }
    if (opened) DosFindClose(handle);
    unreadable = unreadable || searchFailed(rc);
  }

  if (unreadable && directory) addUnreadableDirectory(*directory, here);
}

// A directory whose files cannot be listed (its path is too long for the
// host, it cannot be read) would otherwise drop out of the scan without a
// word and the pair would look in step: it is listed itself, as a failed
// lookup, and not selected, for there is nothing in it that a commit could
// copy or delete.
void YSyncChain::addUnreadableDirectory(const FILEFINDBUF3& record, const IString& here)
{
  ChainEntry* entry = linkNewEntry();
  if (!entry) return;
  const std::string_view path = here.view();
  const std::size_t separator = path.rfind('\\');
  entry->name = record.achName;
  entry->subDir = separator == std::string_view::npos ? IString() : IString(path.substr(0, separator));
  entry->mine = record;
  entry->why = whyError;
  entry->state = stNone;
}

// A new entry linked in behind the last one. Without memory for it the scan
// cannot list this file and would show a chain that silently lacks it; it
// stops as a cancel stops it, so the list shows what was found, like any
// cancelled scan, and the answer is none.
ChainEntry* YSyncChain::linkNewEntry()
{
  ChainEntry* entry = new (std::nothrow) ChainEntry;
  if (!entry) {
    cancel.store(1, std::memory_order_relaxed);
    return nullptr;
  }
  if (last) {
    last->next = entry;
  } else {
    first = entry;
  }
  last = entry;
  ++count;
  return entry;
}

int YSyncChain::addNewChain(const FILEFINDBUF3& record, const IString& partnerRoot, const IString& relative)
{
  const std::string_view here = withoutBackslashes(relative.view());
  const std::string_view name(record.achName);
  // The info line's text is the partner path behind its label, so the path
  // is built once and looked up from inside the text.
  constexpr std::string_view label = "ﾁｪｯｸ中:";
  const std::string_view root = withoutBackslashes(partnerRoot.view());
  std::string text;
  text.reserve(label.size() + root.size() + here.size() + name.size() + 2);
  text += label;
  text += root;
  text += '\\';
  if (!here.empty()) {
    text += here;
    text += '\\';
  }
  text += name;
  const char* partnerPath = text.c_str() + label.size();
  if (info) info->setText(text.c_str());

  FILEFINDBUF3 other;
  const APIRET rc = lookUpFile(partnerPath, name, other);
  LONG why = 0;
  if (rc == ERROR_FILE_NOT_FOUND || rc == ERROR_NO_MORE_FILES) {
    why = whyMissing;
  } else if (rc == ERROR_PATH_NOT_FOUND) {
    why = whyNoDir;
  } else if (rc != NO_ERROR) {
    why = whyError;
  } else if (isNew(record, other)) {
    const bool otherWinsOlder = (flags & flagPreferOther) != 0 && (flags & flagPrefOldCopy) != 0;
    if (!otherWinsOlder) why = whyNewer;
  } else if (isOld(record, other)) {
    const bool thisWinsOlder = (flags & flagPreferThis) != 0 && (flags & flagPrefOldCopy) != 0;
    if (thisWinsOlder) why = whyOlder;
  }
  if (why == 0) return 1;

  const IString fileName(name);
  const IString directory(here);
  const bool excluded = isExcluded(fileName, directory) != 0;
  if (excluded && (flags & flagHideExcepted) != 0) return 1;

  ChainEntry* entry = linkNewEntry();
  if (!entry) return 1;
  entry->name = fileName;
  entry->subDir = directory;
  entry->mine = record;
  if (why == whyNewer || why == whyOlder) entry->partner = other;
  entry->why = why;
  entry->state = excluded ? stNone : stSelected;
  const bool otherDeletes = (flags & flagPreferOther) != 0 && (flags & flagPrefDelDel) != 0;
  if ((why == whyMissing || why == whyNoDir) && otherDeletes) entry->state = stDelete;
  return 1;
}

// Files are ordered by the host's own time of their last write, in the
// two-second units of the records: the local date and time of the records
// repeat in the hour that a clock change turns back, and they are clamped to
// the years 1980 to 2107, so that they would order an older file after a
// newer one or take two different years for the same.
int YSyncChain::isNew(const FILEFINDBUF3& a, const FILEFINDBUF3& b) noexcept
{
  return a.lastWriteUtc2s > b.lastWriteUtc2s;
}

int YSyncChain::isOld(const FILEFINDBUF3& a, const FILEFINDBUF3& b) noexcept
{
  return a.lastWriteUtc2s < b.lastWriteUtc2s;
}

int YSyncChain::isExcluded(const IString& name, const IString& relative) const
{
  const bool ignoreCase = (flags & flagIgnoreCase) != 0;
  const std::string_view list = exceptList.view();
  std::size_t position = 0;
  while (position < list.size()) {
    while (position < list.size() && isWhiteSpace(list[position])) ++position;
    const std::size_t begin = position;
    while (position < list.size() && !isWhiteSpace(list[position])) ++position;
    if (begin == position) break;
    const std::string_view pattern = list.substr(begin, position - begin);

    if (pattern.front() == '\\') {
      if (textsMatch(relative.view(), withoutBackslashes(pattern), ignoreCase)) return 1;
      continue;
    }
    if (name.empty()) continue;
    char edited[kEditBufferBytes] = {};
    const std::string patternText(pattern);
    DosEditName(1, name, patternText.c_str(), reinterpret_cast<PBYTE>(edited), sizeof edited);
    if (textsMatch(edited, name.view(), ignoreCase)) return 1;
  }
  return 0;
}
