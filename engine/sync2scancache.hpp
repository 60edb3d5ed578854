// What the two scans of a pair share: the left scan of a pair keeps, for each
// directory pair it walks, what it read of both sides; the right scan of the
// same pair, started next by the same thread, takes its directories from
// there instead of reading them again. A reading holds each entry compactly:
// its record up to the name, and the name in one block of text per side.
#pragma once

#include "dos/dos.hpp"
#include "ioc/IString.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class YSyncChain;

namespace sync2scan {

// The part of a search record in front of its name.
inline constexpr std::size_t kHeadBytes = offsetof(FILEFINDBUF3, cchName);

struct KeptRecord {
  unsigned char head[kHeadBytes];
  std::uint32_t nameAt;  // offset of the name in the reading's text
  UCHAR nameLength;
};

// What the scan read of one directory: the sub-directories that it walks
// and the files, each in search order, and how the searches ended.
struct Listing {
  std::vector<KeptRecord> directories;
  std::vector<KeptRecord> files;
  std::string names;
  APIRET directoriesRc = ERROR_NO_MORE_FILES;
  APIRET filesRc = ERROR_NO_MORE_FILES;

  // The sub-directories of `pattern` ("X:\DIR\*.*") that are neither hidden
  // nor system; the search spares the files their lookup.
  void readDirectories(const char* pattern);
  // Its files; the search spares the directories their lookup.
  void readFiles(const char* pattern);
  // Both in one search (only the files without `subDirectories`).
  void read(const char* pattern, bool subDirectories);
  // A search of the directory failed in a way that kept entries from it.
  bool unreadable() const noexcept;
  std::string_view name(const KeptRecord& kept) const noexcept
  {
    return std::string_view(names).substr(kept.nameAt, kept.nameLength);
  }
  void unpack(const KeptRecord& kept, FILEFINDBUF3& record) const noexcept;
  // The file of exactly this name, or none.
  const KeptRecord* findFile(std::string_view wanted) const;

private:
  void keep(std::vector<KeptRecord>& into, const FILEFINDBUF3& record);
  // Gives back what the vectors and the text hold beyond their contents.
  void trim();
  mutable std::vector<std::uint32_t> byName_;  // indices of files, sorted by name, made at the first findFile
};

// One directory pair, read from both sides.
struct PairReading {
  Listing left;
  Listing right;
  bool rightRead = false;  // the right side's directory was searched
};

// The readings of one scan of a pair, by relative directory.
struct PairReadings {
  IString leftRoot;
  IString rightRoot;
  ULONG flags = 0;
  IString exceptions;
  const YSyncChain* producer = nullptr;
  std::unordered_map<std::string, PairReading> directories;
};

// The readings that the last top-level scan on this thread kept, if any; a
// top-level scan takes them away, whether it can use them or not.
std::unique_ptr<PairReadings> takeKeptReadings() noexcept;
void keepReadings(std::unique_ptr<PairReadings> readings) noexcept;

// While one lives on its thread, the scans there read each side for
// themselves, as a lone scan does: nothing is kept or shared, and each
// partner is looked up by its path. The tests compare both ways by it.
class OneSidedScans {
public:
  OneSidedScans();
  ~OneSidedScans();
  OneSidedScans(const OneSidedScans&) = delete;
  OneSidedScans& operator=(const OneSidedScans&) = delete;
};
bool oneSidedScans() noexcept;

}  // namespace sync2scan
