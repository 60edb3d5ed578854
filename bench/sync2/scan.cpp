// The scan of a directory pair against a plain walk, and the memory per entry.
//
// Builds two trees of 100,000 files each in 1,000 directories, a tenth of the
// left files newer than their partners, under the directory given (default
// $TMPDIR or /tmp), and then, with warm caches and alternating runs:
//   - baseline: a plain C++ walk doing the directory reads that the scan does
//     (one pass for the sub-directories, one for the files, a stat of each
//     own file) and one stat of each partner, keeping the differing files;
//   - scan: YSyncChain::make_chain of the left tree against the right one and
//     then of the right tree against the left one, on a worker thread, each
//     chain with an info line attached and the message loop running on the
//     main thread, as the program's scan thread runs them.
// The baseline walks both ways too.
// Prints the median of each, their ratio (target: at most 1.5), and the
// memory per entry of a chain of 100,000 entries (target: at most 1 KiB).
//
//   sync2_scan_bench [dir [--keep]]   --keep leaves the trees for later runs,
//                                      which find them in dir and reuse them
#include "engine/sync2.hpp"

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
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kGroups = 10;
constexpr int kModules = 100;  // per group: 1,000 directories
constexpr int kFiles = 100;    // per directory: 100,000 files
constexpr int kRuns = 5;

void touch(const std::string& path, std::time_t when)
{
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  ::close(fd);
  const timespec times[2] = {{when, 0}, {when, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void buildTrees(const std::string& root)
{
  const std::time_t base = 1590000000;
  for (int g = 0; g < kGroups; ++g) {
    for (int m = 0; m < kModules; ++m) {
      char directory[64];
      std::snprintf(directory, sizeof directory, "group%02d/module%03d", g, m);
      fs::create_directories(root + "/left/" + directory);
      fs::create_directories(root + "/right/" + directory);
      for (int f = 0; f < kFiles; ++f) {
        char name[64];
        std::snprintf(name, sizeof name, "/source_file_%05d.cpp", f);
        const bool differs = (g * kModules * kFiles + m * kFiles + f) % 10 == 0;
        touch(root + "/left/" + directory + name, differs ? base + 3600 : base);
        touch(root + "/right/" + directory + name, base);
      }
    }
  }
}

// --- The baseline -----------------------------------------------------------

struct Found {
  std::string name;
  std::string subDir;
  struct stat own;
  struct stat partner;
};

void plainWalk(const std::string& ownRoot, const std::string& partnerRoot, const std::string& relative,
               std::vector<Found>& found)
{
  const std::string here = relative.empty() ? ownRoot : ownRoot + "/" + relative;
  std::vector<std::string> directories;
  if (DIR* dir = ::opendir(here.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == ".." || name[0] == '.') continue;
      bool isDirectory = entry->d_type == DT_DIR;
      if (entry->d_type == DT_UNKNOWN) {
        struct stat info;
        isDirectory = ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
      }
      if (isDirectory) directories.emplace_back(name);
    }
    ::closedir(dir);
  }
  for (const std::string& name : directories) {
    plainWalk(ownRoot, partnerRoot, relative.empty() ? name : relative + "/" + name, found);
  }
  DIR* dir = ::opendir(here.c_str());
  if (!dir) return;
  const std::string partnerDirectory = relative.empty() ? partnerRoot : partnerRoot + "/" + relative;
  while (dirent* entry = ::readdir(dir)) {
    struct stat own;
    if (::fstatat(::dirfd(dir), entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(own.st_mode)) continue;
    struct stat partner;
    const std::string partnerPath = partnerDirectory + "/" + entry->d_name;
    const bool missing = ::stat(partnerPath.c_str(), &partner) != 0;
    if (missing || own.st_mtime / 2 > partner.st_mtime / 2) {
      found.push_back({entry->d_name, relative, own, partner});
    }
  }
  ::closedir(dir);
}

// --- The scan ---------------------------------------------------------------

double seconds(std::chrono::steady_clock::duration elapsed)
{
  return std::chrono::duration<double>(elapsed).count();
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs the scans of both sides on a worker thread while the main thread runs
// the message loop that shows the worker's info-line texts; the worker then
// closes the (hidden) frame, which ends the loop. Answers the time of the
// two scans.
double timedScan(IFrameWindow& frame, YSyncChain& leftChain, YSyncChain& rightChain, const IString& left,
                 const IString& right)
{
  double elapsed = 0;
  std::thread worker([&] {
    const auto start = std::chrono::steady_clock::now();
    leftChain.make_chain(left, right, "");
    rightChain.make_chain(right, left, "");
    elapsed = seconds(std::chrono::steady_clock::now() - start);
    frame.close();
  });
  IApplication::current().run();
  worker.join();
  return elapsed;
}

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
  const char* base = argc > 1 ? argv[1] : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
  const bool keep = argc > 2 && std::string(argv[2]) == "--keep";
  std::string root = base;
  const bool reuse = fs::is_directory(root + "/left") && fs::is_directory(root + "/right");
  if (!reuse) {
    root += "/sync2-scan-XXXXXX";
    if (!::mkdtemp(root.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    std::printf("building %d files per side under %s ...\n", kGroups * kModules * kFiles, root.c_str());
    buildTrees(root);
  }

  IApplication::current();
  IFrameWindow frame(1001);
  IStaticText leftInfo(1, nullptr, nullptr);
  IStaticText rightInfo(2, nullptr, nullptr);
  const IString left(dos::driveFormOfHost(root + "/left"));
  const IString right(dos::driveFormOfHost(root + "/right"));

  std::vector<double> plainTimes;
  std::vector<double> scanTimes;
  std::vector<double> bareTimes;
  std::size_t plainFound = 0;
  LONG scanFound = 0;
  auto walkBothWays = [&](std::vector<Found>& found) {
    plainWalk(root + "/left", root + "/right", "", found);
    plainWalk(root + "/right", root + "/left", "", found);
  };
  {
    std::vector<Found> warm;
    walkBothWays(warm);
  }
  for (int run = 0; run < kRuns; ++run) {
    std::vector<Found> found;
    const auto start = std::chrono::steady_clock::now();
    walkBothWays(found);
    plainTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
    plainFound = found.size();

    YSyncChain leftChain("");
    YSyncChain rightChain("");
    leftChain.attachInfo(&leftInfo);
    rightChain.attachInfo(&rightInfo);
    scanTimes.push_back(timedScan(frame, leftChain, rightChain, left, right));
    scanFound = leftChain.QueryNumberOfItems() + rightChain.QueryNumberOfItems();

    YSyncChain bareLeft("");
    YSyncChain bareRight("");
    bareTimes.push_back(timedScan(frame, bareLeft, bareRight, left, right));
  }
  const double plain = median(plainTimes);
  const double scan = median(scanTimes);
  std::printf("plain walk:  %.3f s, %zu files differ (median of %d)\n", plain, plainFound, kRuns);
  std::printf("chain scans: %.3f s, %d entries, info lines attached\n", scan, static_cast<int>(scanFound));
  std::printf("ratio scan / plain walk: %.2f (target <= 1.50)\n", scan / plain);
  std::printf("without info lines: %.3f s, ratio %.2f\n", median(bareTimes), median(bareTimes) / plain);
  std::printf("the info lines cost %.2f us per looked-up file\n",
              (scan - median(bareTimes)) / (2.0 * kGroups * kModules * kFiles) * 1e6);

  // Memory: every left file listed, against a partner that does not exist.
  {
    const std::size_t before = heapInUse();
    YSyncChain chain("");
    chain.make_chain(left, IString(dos::driveFormOfHost(root + "/nowhere")), "");
    const std::size_t after = heapInUse();
    const double perEntry = static_cast<double>(after - before) / chain.QueryNumberOfItems();
    std::printf(
        "memory: %d entries, %.0f bytes per entry with its strings (target <= 1024); "
        "sizeof(ChainEntry) = %zu\n",
        static_cast<int>(chain.QueryNumberOfItems()), perEntry, sizeof(ChainEntry));
  }

  if (!reuse && !keep) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  return 0;
}
