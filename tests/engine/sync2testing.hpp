// Helpers of the chain's tests: entries made by hand, the chain read back, and
// the drive form of the places in a temporary tree.
#pragma once

#include "dos/drives.hpp"
#include "engine/sync2.hpp"
#include "tests/support/ChainLink.hpp"
#include "tests/support/FileTimes.hpp"
#include "tests/support/TempTree.hpp"

#include <cstring>
#include <string>
#include <vector>

// The drive form by which the program names a place in the tree ("" its
// root) under the drive map in force: "C:\tmp\mirelkan-Ab3dE9\left".
inline IString drivePath(const testsupport::TempTree& tree, const std::string& relative = "")
{
  return IString(dos::driveFormOfHost(tree.path(relative)));
}

// Appends an entry as a scan would, with the fields a test cares about.
inline ChainEntry* appendEntry(YSyncChain& chain, const char* name, const char* subDir = "", ULONGLONG size = 0,
                               LONG state = stSelected, LONG why = whyNewer, ULONGLONG partnerSize = 0)
{
  auto* entry = new ChainEntry;
  entry->name = name;
  entry->subDir = subDir;
  entry->mine.cbFile = size;
  std::strncpy(entry->mine.achName, name, sizeof entry->mine.achName - 1);
  entry->mine.cchName = static_cast<UCHAR>(std::strlen(entry->mine.achName));
  entry->partner.cbFile = partnerSize;
  entry->why = why;
  entry->state = state;
  linkAtEnd(chain, entry);
  return entry;
}

// The directory-search record of the file at this drive-form path, as a
// scan reads it; all zero when there is no such file.
inline FILEFINDBUF3 recordOf(const IString& path)
{
  FILEFINDBUF3 record{};
  HDIR handle = HDIR_CREATE;
  ULONG found = 1;
  const ULONG files = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;
  if (DosFindFirst(path, &handle, files, &record, sizeof record, &found, FIL_STANDARD) != NO_ERROR) {
    return FILEFINDBUF3{};
  }
  DosFindClose(handle);
  return record;
}

// The relative names in chain order, by the walk the file list uses.
inline std::vector<std::string> namesOf(YSyncChain& chain)
{
  std::vector<std::string> names;
  chain.SetCursorFirst();
  if (chain.QueryNumberOfItems() == 0) return names;
  do {
    names.push_back(chain.QueryName().stdString());
  } while (chain.SetCursorNext());
  return names;
}

// The list item text of every entry: reason mark, state text, relative name.
inline std::vector<std::string> itemsOf(YSyncChain& chain)
{
  std::vector<std::string> items;
  chain.SetCursorFirst();
  if (chain.QueryNumberOfItems() == 0) return items;
  do {
    items.push_back((chain.QueryWhy() + chain.QueryName()).stdString());
  } while (chain.SetCursorNext());
  return items;
}
