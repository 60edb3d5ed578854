// The commit of replaced files against `rsync -a` followed by `sync`: a
// partner that holds the same 2,000 files of 4 KiB in 20 directories, 200 of
// them (every tenth) rewritten on the source side since, brought in step by a
// scan and a commit as the program runs them (a worker thread, the info line
// written, the message loop running on the main thread), and by `rsync -a`
// into a second partner, in the same run. Each round starts with the page
// cache warm and the disk written back.
//
// Every replaced file must hold its old content or its new one after a power
// cut, so the commit forces the replacements to the medium before it renames
// them, in groups, and flushes what it wrote before it ends; `sync` gives
// rsync's copies the same durability. The goal is at most 1.1 times that
// time.
#include "bench/support/BenchTrees.hpp"
#include "engine/sync2.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using benchsupport::Clock;
using benchsupport::CommitRun;
using benchsupport::median;
using benchsupport::secondsSince;
using benchsupport::writeRandomFile;

namespace {

constexpr int kRounds = 3;
constexpr int kDirectories = 20;
constexpr int kSmallPerDirectory = 100;
constexpr std::size_t kSmallBytes = 4 << 10;
constexpr int kReplacedEvery = 10;

fs::path fileOf(const fs::path& root, int d, int f)
{
  // Room for any int, so no name is ever cut.
  char directory[32];
  char name[32];
  std::snprintf(directory, sizeof directory, "D%02d", d);
  std::snprintf(name, sizeof name, "F%03d.DAT", f);
  return root / directory / name;
}

void setTime(const fs::path& path, std::time_t when)
{
  const timespec times[2] = {{when, 0}, {when, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The source, and a partner as an earlier commit left it.
void makeTrees(const fs::path& source, const fs::path& partner, std::uint64_t& state)
{
  const std::time_t base = 1590000000;
  for (int d = 0; d < kDirectories; ++d) {
    fs::create_directories(fileOf(source, d, 0).parent_path());
    fs::create_directories(fileOf(partner, d, 0).parent_path());
    for (int f = 0; f < kSmallPerDirectory; ++f) {
      writeRandomFile(fileOf(source, d, f), kSmallBytes, state);
      setTime(fileOf(source, d, f), base);
      fs::copy_file(fileOf(source, d, f), fileOf(partner, d, f), fs::copy_options::overwrite_existing);
      setTime(fileOf(partner, d, f), base);
    }
  }
}

// Every tenth source file rewritten since, an hour newer.
void rewriteSome(const fs::path& source, std::uint64_t& state)
{
  const std::time_t later = 1590000000 + 3600;
  for (int d = 0; d < kDirectories; ++d) {
    for (int f = 0; f < kSmallPerDirectory; ++f) {
      if ((d * kSmallPerDirectory + f) % kReplacedEvery != 0) continue;
      writeRandomFile(fileOf(source, d, f), kSmallBytes, state);
      setTime(fileOf(source, d, f), later);
    }
  }
}

bool runRsync(const fs::path& source, const fs::path& target)
{
  return benchsupport::runProgram({"rsync", "-a", source.string() + "/", target.string() + "/"});
}

// The scan of the source against the partner and the commit of what it
// selected, timed together, as rsync's run compares and copies.
CommitRun runScanAndCommit(const fs::path& source, const fs::path& target)
{
  IFrameWindow frame(1);
  IStaticText info(2, &frame, &frame);
  YSyncChain chain{IString()};
  chain.attachFrame(&frame);
  chain.attachInfo(&info);
  CommitRun run;
  run.seconds = benchsupport::timedOnWorker(frame, [&] {
    chain.make_chain(IString(dos::driveFormOfHost(source.string())), IString(dos::driveFormOfHost(target.string())),
                     IString());
    run.entries = chain.QueryNumberOfItems();
    chain.Commit();
  });
  run.copied = benchsupport::copiedEntries(chain);
  return run;
}

}  // namespace

int main(int argc, char** argv)
{
  const fs::path root = benchsupport::makeTemporaryRoot(argc > 1 ? argv[1] : nullptr, "replace-bench");
  const fs::path source = root / "source";
  IApplication::current();
  const int files = kDirectories * kSmallPerDirectory;
  std::printf("scan and commit of %d replaced files of %d (%zu KiB each), under %s\n", files / kReplacedEvery, files,
              kSmallBytes >> 10, root.c_str());

  std::vector<double> rsyncTimes, rsyncSyncTimes, commitTimes;
  bool complete = true;
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  for (int round = 0; round < kRounds; ++round) {
    fs::remove_all(root);
    makeTrees(source, root / "by-rsync", state);
    fs::create_directories(root / "by-commit");
    for (const auto& entry : fs::directory_iterator(root / "by-rsync")) {
      fs::copy(entry.path(), root / "by-commit" / entry.path().filename(),
               fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    for (const auto& entry : fs::recursive_directory_iterator(root / "by-commit")) {
      if (entry.is_regular_file()) setTime(entry.path(), 1590000000);
    }
    rewriteSome(source, state);
    ::sync();
    Clock::time_point start = Clock::now();
    if (!runRsync(source, root / "by-rsync")) complete = false;
    rsyncTimes.push_back(secondsSince(start));
    ::sync();
    rsyncSyncTimes.push_back(secondsSince(start));

    ::sync();
    const CommitRun run = runScanAndCommit(source, root / "by-commit");
    commitTimes.push_back(run.seconds);
    if (run.copied != run.entries || run.entries != files / kReplacedEvery) complete = false;
    std::printf("round %d: rsync -a %.3f s (with sync %.3f s), scan + commit %.3f s, %d of %d entries copied\n",
                round + 1, rsyncTimes.back(), rsyncSyncTimes.back(), run.seconds, static_cast<int>(run.copied),
                static_cast<int>(run.entries));
  }
  fs::remove_all(root);

  const double plain = median(rsyncTimes);
  const double synced = median(rsyncSyncTimes);
  const double commit = median(commitTimes);
  std::printf("median: rsync -a %.3f s, rsync -a + sync %.3f s, scan + commit %.3f s\n", plain, synced, commit);
  std::printf("ratio (scan + commit) / (rsync -a + sync): %.2f (goal at most 1.10); / rsync -a: %.2f\n",
              commit / synced, commit / plain);
  if (!complete) {
    std::printf("NOT COMPLETE: a copy failed or rsync did not run\n");
    return 1;
  }
  return 0;
}
