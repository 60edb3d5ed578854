// What the scan, the free-space check and the commit share: the exact lookup
// of one file or directory by its path, the rule for a root that names a bare
// drive, and the clamp that stores a 128-bit sum of sizes in 64 bits.
#pragma once

#include "dos/dos.hpp"
#include "ioc/IString.hpp"

#include <limits>
#include <string_view>

// The files that the engine's searches admit: hidden, system and read-only
// ones as well as ordinary ones, but no directories.
inline constexpr ULONG kEngineFileMask = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;

// Looks up the one file of exactly this path; `name` is its last component.
// On this host a file name may hold "*" or "?", which a directory search
// would take for wildcards and so find a different file; then the matches
// are searched for the exact name, and none of them is ERROR_FILE_NOT_FOUND.
APIRET lookUpFile(const char* path, std::string_view name, FILEFINDBUF3& record);

// Whether a directory of this path exists, hidden and system ones included,
// found by the same exact-name rule: it exists, it is missing (any failure
// of the search but a refusal), or it is refused: a symbolic link stands in
// its place or on its way below a confined root, or it cannot be read. A
// bare drive stands for its root, as asDirectory gives it.
enum class DirectoryLookup { exists, missing, refused };
DirectoryLookup lookUpDirectory(const IString& directory);

// "A:" names a drive, whose directory the copies into the root use as "A:\".
bool isBareDrive(const IString& path) noexcept;

// The directory a stripped root names: a bare drive stands for its root, as
// it does for the copies; "A:" alone would name the drive's current
// directory, which is the working directory when that lies on the drive.
IString asDirectory(const IString& path);

// Sums of 64-bit sizes are kept exact in 128 bits, where none can wrap, and
// stored or shown in 64 bits through this clamp: a sum beyond Narrow's range
// becomes its nearest limit, never a wrapped value of the wrong size or sign.
// Wide is either 128-bit type; a signed one may also fall below the range
// (0 for an unsigned Narrow).
template <typename Narrow, typename Wide>
constexpr Narrow clampTo(Wide value) noexcept
{
  static_assert(sizeof(Wide) > sizeof(Narrow), "the clamp narrows a wider sum");
  constexpr Narrow highest = std::numeric_limits<Narrow>::max();
  constexpr Narrow lowest = std::numeric_limits<Narrow>::min();
  // Both limits convert exactly: Wide is wider, and a signed Wide holds the
  // negative lowest of a signed Narrow.
  if (value > static_cast<Wide>(highest)) return highest;
  constexpr bool wideIsSigned = static_cast<Wide>(-1) < static_cast<Wide>(0);
  if constexpr (wideIsSigned) {
    if (value < static_cast<Wide>(lowest)) return lowest;
  }
  return static_cast<Narrow>(value);
}
