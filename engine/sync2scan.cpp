// The scan: the recursive walk of one side's tree, the partner lookup with
// the date comparison and the preference rules, and the exclusion test.
#include "engine/sync2.hpp"

#include "dos/confine.hpp"
#include "engine/sync2lookup.hpp"
#include "engine/sync2scancache.hpp"
#include "ioc/IStaticText.hpp"

#include <cstring>
#include <new>
#include <string_view>
#include <memory>
#include <string>

namespace {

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
//
// The two scans of a pair read each directory of each side once: the left
// scan reads this side's directory and the partner's in one search each and
// matches the names in memory, and keeps both readings; the right scan of
// the same pair, next on the same thread with the same flags and patterns,
// takes them instead of reading the disk again. A reading of a cancelled
// scan is dropped, and a directory that the left scan did not walk is read
// from the disk.
int YSyncChain::make_chain(const IString& ownRoot, const IString& partnerRoot, const IString& relative)
{
  std::unique_ptr<sync2scan::PairReadings> produced;
  std::unique_ptr<sync2scan::PairReadings> consumed;
  if (relative.empty()) {
    exceptList.change("\n", " ");
    clearChain();
    dir1 = ownRoot;
    dir2 = partnerRoot;
    if (!sync2scan::oneSidedScans()) {
      consumed = sync2scan::takeKeptReadings();
      const bool fits = consumed && consumed->producer != this && consumed->leftRoot == partnerRoot &&
                        consumed->rightRoot == ownRoot && consumed->flags == flags &&
                        consumed->exceptions == exceptList;
      if (!fits) {
        consumed.reset();
        produced = std::make_unique<sync2scan::PairReadings>();
        produced->leftRoot = ownRoot;
        produced->rightRoot = partnerRoot;
        produced->flags = flags;
        produced->exceptions = exceptList;
        produced->producer = this;
      }
    }
  }
  {
    const dos::ConfinedRoots confined(ownRoot.c_str(), partnerRoot.c_str());
    scanDirectory(ownRoot, partnerRoot, stripped(relative), nullptr, produced.get(), consumed.get());
  }
  if (produced && cancel.load(std::memory_order_relaxed) == 0) sync2scan::keepReadings(std::move(produced));
  if (relative.empty() && info) updateInfo();
  return 1;
}

void YSyncChain::scanDirectory(const IString& ownRoot, const IString& partnerRoot, const IString& here,
                               const FILEFINDBUF3* directory, sync2scan::PairReadings* produced,
                               sync2scan::PairReadings* consumed)
{
  const bool subDirectories = (flags & flagNotSubDir) == 0;
  const bool oneSided = sync2scan::oneSidedScans();
  // This side's and the partner's reading of the directory: taken from the
  // left scan's readings (roles swapped), or read here and kept, or read
  // here for this directory alone.
  sync2scan::PairReading local;
  const sync2scan::Listing* own = nullptr;
  const sync2scan::Listing* partner = nullptr;
  sync2scan::Listing* ownToRead = nullptr;
  sync2scan::Listing* partnerToRead = nullptr;
  sync2scan::PairReading* kept = nullptr;
  if (consumed) {
    const auto found = consumed->directories.find(std::string(here.view()));
    if (found != consumed->directories.end() && found->second.rightRead) {
      own = &found->second.right;
      partner = &found->second.left;
    }
  }
  const IString pattern = directoryPrefix(ownRoot, here) + "*.*";
  if (!own) {
    sync2scan::PairReading& reading = produced ? produced->directories[std::string(here.view())] : local;
    if (produced) kept = &reading;
    own = ownToRead = &reading.left;
    partner = &reading.right;
    if (!oneSided) partnerToRead = &reading.right;
  }

  FILEFINDBUF3 record;
  if (subDirectories) {
    // The directory is read and the search closed before the recursion, so
    // a deep tree holds one open directory at a time, not one per level.
    // The root alone reads its sub-directories first and its files by a
    // search of their own when the walk below is done: a large tree takes
    // minutes below the root, and its files' records are then as fresh as
    // those of the last directories walked; the one directory read twice
    // costs nothing that shows.
    if (ownToRead && (here.empty() || oneSided)) {
      ownToRead->readDirectories(pattern);
    } else if (ownToRead) {
      ownToRead->read(pattern, true);
      ownToRead = nullptr;
    }
    const bool skipExcluded = (flags & flagIgnoreExceptedSubDir) != 0;
    for (const sync2scan::KeptRecord& directoryRecord : own->directories) {
      const IString name(own->name(directoryRecord));
      if (skipExcluded && isExcluded(IString(), name)) continue;
      own->unpack(directoryRecord, record);
      scanDirectory(ownRoot, partnerRoot, here.empty() ? name : here + '\\' + name, &record, produced, consumed);
    }
  }

  if (cancel.load(std::memory_order_relaxed) == 0) {
    if (ownToRead) ownToRead->readFiles(pattern);
    if (partnerToRead) {
      // One search of the partner's directory gives the partners of all its
      // files, and, kept for the scan of the reverse pair, that scan's own
      // reading of it.
      const IString partnerPattern = directoryPrefix(partnerRoot, here) + "*.*";
      partnerToRead->read(partnerPattern, subDirectories);
      if (kept) kept->rightRead = true;
    }
    // The partners of this directory's files that its reading lacks all lie
    // in one partner directory, which their lookups open once, not once
    // each.
    const dos::SameDirectoryLookups stretch;
    FILEFINDBUF3 other;
    const bool partnerRead = !oneSided;
    for (const sync2scan::KeptRecord& file : own->files) {
      if (cancel.load(std::memory_order_relaxed) != 0) break;
      own->unpack(file, record);
      if (isNeverListed(record.achName)) continue;
      const sync2scan::KeptRecord* match = partnerRead ? partner->findFile(own->name(file)) : nullptr;
      if (match) partner->unpack(*match, other);
      addEntry(record, partnerRoot, here, match ? &other : nullptr);
    }
  }

  if (own->unreadable() && directory) addUnreadableDirectory(*directory, here);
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
  addEntry(record, partnerRoot, relative, nullptr);
  return 1;
}

// `found` is the partner's record when the reading of the partner's
// directory holds a file of this name; otherwise the partner is looked up by
// its path, which also tells a missing partner from a link or a FIFO.
void YSyncChain::addEntry(const FILEFINDBUF3& record, const IString& partnerRoot, const IString& relative,
                          const FILEFINDBUF3* found)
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
  APIRET rc = NO_ERROR;
  if (found) {
    other = *found;
  } else {
    rc = lookUpFile(partnerPath, name, other);
  }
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
  if (why == 0) return;

  const IString fileName(name);
  const IString directory(here);
  const bool excluded = isExcluded(fileName, directory) != 0;
  if (excluded && (flags & flagHideExcepted) != 0) return;

  ChainEntry* entry = linkNewEntry();
  if (!entry) return;
  entry->name = fileName;
  entry->subDir = directory;
  entry->mine = record;
  if (why == whyNewer || why == whyOlder) entry->partner = other;
  entry->why = why;
  entry->state = excluded ? stNone : stSelected;
  const bool otherDeletes = (flags & flagPreferOther) != 0 && (flags & flagPrefDelDel) != 0;
  if ((why == whyMissing || why == whyNoDir) && otherDeletes) entry->state = stDelete;
  return;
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
