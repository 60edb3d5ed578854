// The scan of a directory pair against the lower-bound walk, the memory per
// entry, and the records the two scans of a pair share.
//
// Builds two trees of N files each (default 100,000; 100 files a directory,
// 100 directories a group), a tenth of the left files newer than their
// partners, under the directory given (default $TMPDIR or /tmp), and then,
// with warm caches and alternating runs:
//   - lower bound: one walk of the pair that reads each directory of each
//     side once, stats each entry once and matches the names in memory,
//     keeping the differing files of both sides;
//   - scan: YSyncChain::make_chain of the left tree against the right one and
//     then of the right tree against the left one, on a worker thread, each
//     chain with an info line attached and the message loop running on the
//     main thread, as the program's scan thread runs them.
// Prints the median of each, their ratio (target: at most 1.3), the cost per
// file, the memory per entry of a chain that lists every file (target: at
// most 1 KiB) and the bytes per file of the readings the left scan keeps for
// the right one (target: at most 64 plus the name).
//
//   sync2_scan_bench [dir [--keep]] [--files N]
//       --keep leaves the trees for later runs, which find them in dir (with
//       the same N) and reuse them
#include "bench/support/BenchTrees.hpp"
#include "engine/sync2.hpp"
#include "engine/sync2scancache.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using benchsupport::median;
using benchsupport::seconds;

namespace {

constexpr int kRuns = 5;

// --- The lower bound ------------------------------------------------------

struct Found {
  std::string name;
  std::string subDir;
  struct stat own;
  struct stat partner;
};

// One directory of one side: its sub-directories and its files with their
// status, each entry stat'ed once.
struct Read {
  std::vector<std::string> directories;
  std::vector<std::pair<std::string, struct stat>> files;
};

Read readDirectory(const std::string& path)
{
  Read read;
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return read;
  while (dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info;
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      if (name[0] != '.') read.directories.emplace_back(name);
    } else if (S_ISREG(info.st_mode)) {
      read.files.emplace_back(std::string(name), info);
    }
  }
  ::closedir(dir);
  return read;
}

// The files of `own` that are newer than their partners in `other` or lack
// one.
void compare(const Read& own, const Read& other, const std::string& relative, std::vector<Found>& found)
{
  std::vector<const std::pair<std::string, struct stat>*> byName;
  byName.reserve(other.files.size());
  for (const auto& file : other.files) byName.push_back(&file);
  std::sort(byName.begin(), byName.end(), [](auto* a, auto* b) { return a->first < b->first; });
  for (const auto& file : own.files) {
    const auto at = std::lower_bound(byName.begin(), byName.end(), file.first,
                                     [](auto* entry, const std::string& key) { return entry->first < key; });
    const bool missing = at == byName.end() || (*at)->first != file.first;
    if (missing || file.second.st_mtime / 2 > (*at)->second.st_mtime / 2) {
      found.push_back({file.first, relative, file.second, missing ? (struct stat){} : (*at)->second});
    }
  }
}

void lowerBoundWalk(const std::string& leftRoot, const std::string& rightRoot, const std::string& relative,
                    std::vector<Found>& found)
{
  const std::string tail = relative.empty() ? "" : "/" + relative;
  Read left = readDirectory(leftRoot + tail);
  Read right = readDirectory(rightRoot + tail);
  std::vector<std::string> directories = left.directories;
  for (const std::string& name : right.directories) {
    if (std::find(left.directories.begin(), left.directories.end(), name) == left.directories.end()) {
      directories.push_back(name);
    }
  }
  for (const std::string& name : directories) {
    lowerBoundWalk(leftRoot, rightRoot, relative.empty() ? name : relative + "/" + name, found);
  }
  compare(left, right, relative, found);
  compare(right, left, relative, found);
}

// --- The scan ---------------------------------------------------------------

std::size_t heapInUse()
{
  malloc_trim(0);
  return mallinfo2().uordblks;
}

}  // namespace

int main(int argc, char** argv)
{
  // A directory that already holds left/ and right/ (from an earlier run with
  // --keep) is scanned as it is and kept.
  std::vector<std::string> arguments;
  int files = 100000;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--files" && i + 1 < argc) {
      files = std::atoi(argv[++i]);
    } else {
      arguments.emplace_back(argv[i]);
    }
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string root = !arguments.empty() ? arguments[0] : (tmp ? tmp : "/tmp");
  const bool keep = arguments.size() > 1 && arguments[1] == "--keep";
  const bool reuse = fs::is_directory(root + "/left") && fs::is_directory(root + "/right");
  if (!reuse) {
    root += "/sync2-scan-XXXXXX";
    if (!::mkdtemp(root.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    std::printf("building %d files per side under %s ...\n", files, root.c_str());
    benchsupport::buildTrees(root, files);
  }

  IApplication::current();
  IFrameWindow frame(1001);
  IStaticText leftInfo(1, nullptr, nullptr);
  IStaticText rightInfo(2, nullptr, nullptr);
  const IString left(dos::driveFormOfHost(root + "/left"));
  const IString right(dos::driveFormOfHost(root + "/right"));

  std::vector<double> boundTimes;
  std::vector<double> scanTimes;
  std::size_t boundFound = 0;
  LONG scanFound = 0;
  LONG leftFiles = 0;
  {
    std::vector<Found> warm;
    lowerBoundWalk(root + "/left", root + "/right", "", warm);
  }
  for (int run = 0; run < kRuns; ++run) {
    std::vector<Found> found;
    const auto start = std::chrono::steady_clock::now();
    lowerBoundWalk(root + "/left", root + "/right", "", found);
    boundTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
    boundFound = found.size();

    YSyncChain leftChain("");
    YSyncChain rightChain("");
    leftChain.attachInfo(&leftInfo);
    rightChain.attachInfo(&rightInfo);
    scanTimes.push_back(benchsupport::timedScans(frame, leftChain, rightChain, left, right));
    scanFound = leftChain.QueryNumberOfItems() + rightChain.QueryNumberOfItems();
  }
  const double bound = median(boundTimes);
  const double scan = median(scanTimes);
  std::printf("lower bound: %.3f s, %zu files differ (median of %d)\n", bound, boundFound, kRuns);
  std::printf("chain scans: %.3f s, %d entries, info lines attached\n", scan, static_cast<int>(scanFound));
  std::printf("ratio scan / lower bound: %.2f (target <= 1.30)\n", scan / bound);

  // Memory: every left file listed, against a partner that does not exist.
  {
    const std::size_t before = heapInUse();
    YSyncChain chain("");
    chain.make_chain(left, IString(dos::driveFormOfHost(root + "/nowhere")), "");
    const std::size_t after = heapInUse();
    leftFiles = chain.QueryNumberOfItems();
    const double perEntry = static_cast<double>(after - before) / chain.QueryNumberOfItems();
    std::printf(
        "memory: %d entries, %.0f bytes per entry with its strings and the kept readings (target <= 1024); "
        "sizeof(ChainEntry) = %zu\n",
        static_cast<int>(chain.QueryNumberOfItems()), perEntry, sizeof(ChainEntry));
  }
  std::printf("per file of a side: scan %.3f us, lower bound %.3f us\n", scan / leftFiles * 1e6,
              bound / leftFiles * 1e6);
  // The readings that the left scan of the pair keeps for the right one.
  {
    sync2scan::takeKeptReadings().reset();
    YSyncChain chain("");
    chain.make_chain(left, right, "");
    const std::size_t with = heapInUse();
    sync2scan::takeKeptReadings().reset();
    const std::size_t without = heapInUse();
    const double perFile = static_cast<double>(with - without) / (2.0 * leftFiles);
    std::printf(
        "kept readings: %.1f bytes per file of a side, its name included (target <= 64 + name); "
        "sizeof(KeptRecord) = %zu\n",
        perFile, sizeof(sync2scan::KeptRecord));
  }

  if (!reuse && !keep) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  return 0;
}
