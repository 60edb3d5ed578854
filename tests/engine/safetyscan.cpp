// The scan at the host's edges: clocks that repeat an hour or lie outside
// the years that a record can show, and directories too deep for a host
// path. None of them may make an older file win, hide a difference, or drop
// files from the scan without a word.
#include "commitfixture.hpp"

#include "tests/support/Scoped.hpp"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace {

using Items = std::vector<std::string>;

// Moments of the autumn night in New York when the clocks go back from 2:00
// summer time to 1:00 winter time (2021-11-07): 01:50 summer time comes
// twenty minutes before 01:10 winter time.
constexpr std::time_t kSummer0150 = 1636264200;  // 05:50 UTC
constexpr std::time_t kWinter0110 = 1636265400;  // 06:10 UTC

// UTC moments of whole days, for dates outside the records' 1980 to 2107.
constexpr std::time_t utcDay(int year, int month, int day)
{
  // Days from the civil date (proleptic Gregorian), 1970-01-01 as day 0.
  const int y = year - (month <= 2);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::time_t>(era * 146097 + doe - 719468) * 86400;
}

class SafetyScanTest : public CommitTest {
protected:
  Items scan(const char* own, const char* partner, ULONG flags = 0)
  {
    chain.flags = flags;
    chain.make_chain(drivePath(tree, own), drivePath(tree, partner), "");
    Items items = itemsOf(chain);
    std::sort(items.begin(), items.end());
    return items;
  }

  // Whether the tree's file system keeps this last-write time exactly.
  bool keepsTime(std::time_t when)
  {
    tree.writeFile("probe", "", when);
    struct stat info;
    const bool kept = ::lstat(tree.path("probe").c_str(), &info) == 0 && info.st_mtime == when;
    std::filesystem::remove(tree.path("probe"));
    return kept;
  }
};

// The local clock repeats 01:00 to 02:00 on that night, so by the records'
// local times the file written at 01:50 summer time looks newer than the one
// written forty minutes later at 01:10 winter time, and would overwrite it.
// The host's own time orders them right, and the commit's check that the
// partner is still the one the scan saw is not fooled by the repeated hour
// either.
TEST_F(SafetyScanTest, TheRepeatedHourOfAClockChangeOrdersByTheHostsTime)
{
  if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) GTEST_SKIP() << "no time zone data";
  testsupport::ScopedEnv zone("TZ", "America/New_York", tzset);
  tree.writeFile("left/f.txt", "written at 01:50 summer time", kSummer0150);
  tree.writeFile("right/f.txt", "written at 01:10 winter time", kWinter0110);
  const FILEFINDBUF3 leftRecord = recordOf(drivePath(tree, "left/f.txt"));
  const FILEFINDBUF3 rightRecord = recordOf(drivePath(tree, "right/f.txt"));
  ASSERT_EQ(leftRecord.ftimeLastWrite.hours, 1);
  ASSERT_EQ(leftRecord.ftimeLastWrite.minutes, 50);
  ASSERT_EQ(rightRecord.ftimeLastWrite.hours, 1);
  ASSERT_EQ(rightRecord.ftimeLastWrite.minutes, 10);

  EXPECT_TRUE(scan("left", "right").empty());
  EXPECT_EQ(scan("right", "left"), (Items{"新●　　　f.txt"}));

  // The scan saw the partner written at 01:10 summer time; the user then
  // saved it again at 01:10 winter time, same local time, same size. The
  // copy must not go over that newer work.
  chain.clearChain();
  chain.dir1 = drivePath(tree, "left");
  chain.dir2 = drivePath(tree, "right");
  tree.writeFile("right/g.txt", "the scanned version", kWinter0110 - 3600);
  ChainEntry* entry = leftFile("", "g.txt", "left's version");
  entry->why = whyNewer;
  tree.writeFile("right/g.txt", "the newer version!!", kWinter0110);
  ASSERT_EQ(recordOf(drivePath(tree, "right/g.txt")).ftimeLastWrite.minutes, entry->partner.ftimeLastWrite.minutes);
  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(entry->state, stCopyFailed);
  EXPECT_EQ(readHostFile(right("g.txt")), "the newer version!!");
}

// The records show dates from 1980 to 2107 only; files written before or
// after still differ, and the newer one is listed.
TEST_F(SafetyScanTest, DatesOutsideTheRecordsYearsStillCompare)
{
  struct Case {
    const char* name;
    std::time_t left;
    std::time_t right;
  };
  const Case cases[] = {
      {"1979 against 1975", utcDay(1979, 6, 1), utcDay(1975, 6, 1)},
      {"1969 against 1960", utcDay(1969, 12, 31), utcDay(1960, 1, 1)},
      {"2120 against 2110", utcDay(2120, 1, 1), utcDay(2110, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!keepsTime(c.left) || !keepsTime(c.right)) continue;
    tree.writeFile("left/f.txt", "the newer one", c.left);
    tree.writeFile("right/f.txt", "the older one", c.right);
    EXPECT_EQ(scan("left", "right"), (Items{"新●　　　f.txt"}));
    EXPECT_TRUE(scan("right", "left").empty());
  }
}

// --- Directories too deep for a host path ---------------------------------

constexpr int kDeepLevels = 24;
const std::string kLongName(200, 'd');

// Makes kDeepLevels directories of kLongName below `top`, each in the one
// before, with a file in every one: far deeper than a host path reaches.
void makeDeepChain(const std::string& top)
{
  int at = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(at, 0);
  for (int level = 0; level < kDeepLevels; ++level) {
    ASSERT_EQ(::mkdirat(at, kLongName.c_str(), 0755), 0);
    const int next = ::openat(at, kLongName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(at);
    ASSERT_GE(next, 0);
    at = next;
    const int file = ::openat(at, "lost.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
  }
  ::close(at);
}

// Removes a tree below `name` in `parentFd` by descriptors, at any depth.
void removeByDescriptors(int parentFd, const char* name)
{
  const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    ::unlinkat(parentFd, name, 0);
    return;
  }
  DIR* directory = ::fdopendir(fd);
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(directory)) {
    const std::string child = entry->d_name;
    if (child != "." && child != "..") names.push_back(child);
  }
  for (const std::string& child : names) removeByDescriptors(fd, child.c_str());
  ::closedir(directory);
  ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

// The directory whose host path is too long cannot be searched, and every
// file below it would drop out of the scan without a word, so that the pair
// looked in step. It is listed itself as a failed lookup ("×"), not
// selected; the files above it are listed as usual.
TEST_F(SafetyScanTest, ADirectoryTooDeepForAHostPathIsListed)
{
  tree.makeDir("left/deep");
  makeDeepChain(left("deep"));
  struct Remover {
    std::string directory;
    ~Remover()
    {
      const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) return;
      removeByDescriptors(fd, kLongName.c_str());
      ::close(fd);
    }
  } remover{left("deep")};

  chain.flags = 0;
  chain.make_chain(drivePath(tree, "left"), drivePath(tree, "right"), "");
  std::size_t listedFiles = 0;
  std::vector<const ChainEntry*> directories;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) {
    if (entry->name == kLongName.c_str()) {
      directories.push_back(entry);
      continue;
    }
    EXPECT_EQ(entry->name, "lost.txt");
    // The partner's path may itself be too long for the host: a failed
    // lookup then, as any other.
    EXPECT_TRUE(entry->why == whyNoDir || entry->why == whyError) << entry->why;
    ++listedFiles;
  }
  ASSERT_EQ(directories.size(), 1u);
  const ChainEntry& deepest = *directories.front();
  EXPECT_EQ(deepest.why, whyError);
  EXPECT_EQ(deepest.state, stNone);
  EXPECT_EQ(deepest.mine.cbFile, 0u);
  // Named by its relative path: "deep", then one long name per level above it.
  std::string subDir = deepest.subDir.stdString();
  ASSERT_EQ(subDir.rfind("deep\\", 0), 0u) << subDir;
  const auto levelsAbove = static_cast<std::size_t>(std::count(subDir.begin(), subDir.end(), '\\'));
  EXPECT_EQ(listedFiles, levelsAbove) << "every file above the deepest searchable level is listed";
  EXPECT_LT(levelsAbove, static_cast<std::size_t>(kDeepLevels));
  std::replace(subDir.begin(), subDir.end(), '\\', '/');
  const std::string hostPath = left(subDir) + "/" + kLongName;
  EXPECT_GT(hostPath.size() + std::string("/*.*").size(), dos::kMaxHostPath);

  chain.SetCursorFirst();
  while (chain.cursor != &deepest) chain.SetCursorNext();
  EXPECT_EQ(chain.QueryWhy(), "×○　　　");
}

}  // namespace
