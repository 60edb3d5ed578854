// The search record's host time, by which files are ordered, beside the local
// date and time that the record shows.
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

constexpr ULONG kFiles = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;

FILEFINDBUF3 recordOf(const std::string& path)
{
  FILEFINDBUF3 record{};
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  EXPECT_EQ(DosFindFirst(path.c_str(), &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD), NO_ERROR)
      << path;
  DosFindClose(handle);
  return record;
}

// The repeated hour of the change back from daylight saving time: 01:50 EDT
// comes 20 minutes before 01:10 EST, although the clock shows it later.
TEST(Records, TheRepeatedHourIsOrderedByTheHostClock)
{
  ScopedEnv zone("TZ", "America/New_York", tzset);
  TempTree tree;
  const std::time_t daylight = 1636264200;  // 2021-11-07 05:50 UTC, 01:50 EDT
  const std::time_t standard = 1636265400;  // 2021-11-07 06:10 UTC, 01:10 EST
  tree.writeFile("daylight", "", daylight);
  tree.writeFile("standard", "", standard);
  FILEFINDBUF3 first = recordOf(tree.onDriveC("daylight"));
  FILEFINDBUF3 second = recordOf(tree.onDriveC("standard"));
  EXPECT_EQ(first.ftimeLastWrite.hours, 1);
  EXPECT_EQ(first.ftimeLastWrite.minutes, 50);
  EXPECT_EQ(second.ftimeLastWrite.hours, 1);
  EXPECT_EQ(second.ftimeLastWrite.minutes, 10);
  EXPECT_EQ(first.lastWriteUtc2s, daylight / 2);
  EXPECT_EQ(second.lastWriteUtc2s, standard / 2);
  EXPECT_LT(first.lastWriteUtc2s, second.lastWriteUtc2s);
}

// Outside the range that the shown date holds, the host time still tells
// files apart, in two-second units rounded down also before 1970.
TEST(Records, TimesOutsideTheShownRangeStillCompare)
{
  ScopedEnv zone("TZ", "UTC", tzset);
  TempTree tree;
  struct Case {
    std::time_t when;
    LONGLONG units;
  } cases[] = {
      {170812801, 85406400},     // 1975-06-01 00:00:01: shown as 1980-01-01
      {170812803, 85406401},     // two seconds later, shown the same
      {-1, -1},                  // one second before 1970
      {-2, -1},                  //
      {-3, -2},                  //
      {5680281600, 2840140800},  // 2150: shown as 2107-12-31
      {5680281602, 2840140801},  //
  };
  for (const Case& c : cases) {
    tree.writeFile("file", "", c.when);
    FILEFINDBUF3 record = recordOf(tree.onDriveC("file"));
    EXPECT_EQ(record.lastWriteUtc2s, c.units) << c.when;
    const bool early = c.when < 315532800;
    EXPECT_EQ(record.fdateLastWrite.year, early ? 0 : 2107 - 1980) << c.when;
    EXPECT_EQ(record.ftimeLastWrite.hours, early ? 0 : 23) << c.when;
  }
}

}  // namespace
