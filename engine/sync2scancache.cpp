// The readings that the two scans of a pair share.
#include "engine/sync2scancache.hpp"

#include "engine/sync2lookup.hpp"

#include <algorithm>
#include <cstring>

namespace sync2scan {

namespace {

// The directories a scan walks (neither hidden nor system ones) and every
// file, in one search; the hidden and system directories that it returns as
// well are dropped.
constexpr ULONG kDirectoryMask = MUST_HAVE_DIRECTORY | FILE_DIRECTORY;
constexpr ULONG kEverythingMask = FILE_DIRECTORY | kEngineFileMask;

// One slot per thread: keepReadings replaces what it holds, takeKeptReadings empties it, and a
// OneSidedScans clears it on construction.
thread_local std::unique_ptr<PairReadings> t_kept;
// A count rather than a flag, so that when guards nest, the end of the inner one leaves the outer
// one in force.
thread_local int t_oneSided = 0;

bool isDotOrDotDot(const char* name) noexcept
{
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Returns the code that ended the loop, so a complete search gives ERROR_NO_MORE_FILES, not
// NO_ERROR. The one record buffer is reused for each entry, so `keep` must copy what it wants to
// hold on to.
template <typename Keep>
APIRET search(const char* pattern, ULONG mask, Keep&& keep)
{
  FILEFINDBUF3 record;
  HDIR handle = HDIR_CREATE;
  ULONG found = 1;
  APIRET rc = DosFindFirst(pattern, &handle, mask, &record, sizeof record, &found, FIL_STANDARD);
  const bool opened = rc == NO_ERROR;
  while (rc == NO_ERROR) {
    keep(record);
    // The call overwrites this with the number of entries it returned, so the request for one
    // entry is set again each time.
    found = 1;
    rc = DosFindNext(handle, &record, sizeof record, &found);
  }
  if (opened) DosFindClose(handle);
  return rc;
}

// How a search ended, as the scan judges it: at the end, or without the
// directory, or at a failure that kept entries from it.
bool failed(APIRET rc) noexcept
{
  // ERROR_NO_MORE_FILES is also the initial value of both codes in a Listing, so a search that was
  // never run does not count as failed.
  return rc != NO_ERROR && rc != ERROR_NO_MORE_FILES && rc != ERROR_FILE_NOT_FOUND && rc != ERROR_PATH_NOT_FOUND;
}

}  // namespace

void Listing::keep(std::vector<KeptRecord>& into, const FILEFINDBUF3& record)
{
  KeptRecord& kept = into.emplace_back();
  std::memcpy(kept.head, &record, kHeadBytes);
  // Taken before the append, while the size of the text is still the offset where this name will
  // begin. An offset stays valid when the string reallocates; a pointer would not.
  kept.nameAt = static_cast<std::uint32_t>(names.size());
  kept.nameLength = record.cchName;
  names.append(record.achName, record.cchName);
}

void Listing::readDirectories(const char* pattern)
{
  directoriesRc = search(pattern, kDirectoryMask, [&](const FILEFINDBUF3& record) {
    if (!isDotOrDotDot(record.achName)) keep(directories, record);
  });
  trim();
}

void Listing::readFiles(const char* pattern)
{
  filesRc = search(pattern, kEngineFileMask, [&](const FILEFINDBUF3& record) { keep(files, record); });
  trim();
}

void Listing::trim()
{
  directories.shrink_to_fit();
  files.shrink_to_fit();
  names.shrink_to_fit();
}

void Listing::read(const char* pattern, bool subDirectories)
{
  if (!subDirectories) {
    readFiles(pattern);
    return;
  }
  directoriesRc = search(pattern, kEverythingMask, [&](const FILEFINDBUF3& record) {
    if ((record.attrFile & FILE_DIRECTORY) == 0) {
      keep(files, record);
    } else if ((record.attrFile & (FILE_HIDDEN | FILE_SYSTEM)) == 0 && !isDotOrDotDot(record.achName)) {
      keep(directories, record);
    }
  });
  // One search filled both lists, so its ending holds for both.
  filesRc = directoriesRc;
  trim();
}

bool Listing::unreadable() const noexcept
{
  return failed(directoriesRc) || failed(filesRc);
}

void Listing::unpack(const KeptRecord& kept, FILEFINDBUF3& record) const noexcept
{
  std::memcpy(&record, kept.head, kHeadBytes);
  record.cchName = kept.nameLength;
  std::memcpy(record.achName, names.data() + kept.nameAt, kept.nameLength);
  record.achName[kept.nameLength] = '\0';
}

// The first call sorts indices instead of the records, which keeps `files` in search order: names
// "B", "A" give byName_ = {1, 0}. Later calls reuse that index, so `files` must be complete before
// the first one. The result points into `files` and lasts only as long as that vector is
// unchanged.
const KeptRecord* Listing::findFile(std::string_view wanted) const
{
  if (files.empty()) return nullptr;
  if (byName_.empty()) {
    byName_.resize(files.size());
    for (std::uint32_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
    std::sort(byName_.begin(), byName_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return name(files[a]) < name(files[b]); });
  }
  const auto at = std::lower_bound(byName_.begin(), byName_.end(), wanted,
                                   [&](std::uint32_t index, std::string_view key) { return name(files[index]) < key; });
  if (at == byName_.end() || name(files[*at]) != wanted) return nullptr;
  return &files[*at];
}

std::unique_ptr<PairReadings> takeKeptReadings() noexcept
{
  // The move leaves the slot null, so a second take without a keep in between returns null.
  return std::move(t_kept);
}

void keepReadings(std::unique_ptr<PairReadings> readings) noexcept
{
  t_kept = std::move(readings);
}

OneSidedScans::OneSidedScans()
{
  ++t_oneSided;
  t_kept.reset();
}

OneSidedScans::~OneSidedScans()
{
  --t_oneSided;
}

bool oneSidedScans() noexcept
{
  return t_oneSided != 0;
}

}  // namespace sync2scan
