// The commit against `cp -a` followed by `sync`: 2,000 files of 4 KiB in 20
// directories and 20 files of 20 MiB, committed into an empty partner, as the
// program commits (a worker thread, the info line written after every entry,
// the message loop running on the main thread), and copied by `cp -a` in the
// same run. Each round starts with the page cache warm and the disk written
// back, so neither run pays for what the other left dirty.
//
// A commit answers only once what it wrote is on the medium (it flushes each
// file system it wrote, once), so the fair comparison is `cp -a` with the
// `sync` that gives its copies the same durability. The goal is a commit
// within 1.1 times that time. The ratio against `cp -a` alone, which leaves
// its copies in memory, is printed beside it.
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
#include <filesystem>
#include <string>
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
constexpr int kLarge = 20;
constexpr std::size_t kLargeBytes = 20 << 20;

void makeSource(const fs::path& source)
{
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  for (int d = 0; d < kDirectories; ++d) {
    char directory[16];
    std::snprintf(directory, sizeof directory, "D%02d", d);
    fs::create_directories(source / directory);
    for (int f = 0; f < kSmallPerDirectory; ++f) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.DAT", f);
      writeRandomFile(source / directory / name, kSmallBytes, state);
    }
  }
  for (int f = 0; f < kLarge; ++f) {
    char name[16];
    std::snprintf(name, sizeof name, "BIG%02d.BIN", f);
    writeRandomFile(source / name, kLargeBytes, state);
  }
}

bool runCopyProgram(const fs::path& source, const fs::path& target)
{
  return benchsupport::runProgram({"cp", "-a", source.string(), target.string()});
}

CommitRun runCommit(const fs::path& source, const fs::path& target)
{
  IFrameWindow frame(1);
  IStaticText info(2, &frame, &frame);
  YSyncChain chain{IString()};
  chain.flags = flagAutoMakeDir;
  chain.make_chain(IString(dos::driveFormOfHost(source.string())), IString(dos::driveFormOfHost(target.string())),
                   IString());
  chain.attachFrame(&frame);
  chain.attachInfo(&info);

  CommitRun run;
  run.entries = chain.QueryNumberOfItems();
  run.seconds = benchsupport::timedOnWorker(frame, [&] { chain.Commit(); });
  run.copied = benchsupport::copiedEntries(chain);
  return run;
}

}  // namespace

int main(int argc, char** argv)
{
  const fs::path root = benchsupport::makeTemporaryRoot(argc > 1 ? argv[1] : nullptr, "commit-bench");
  const fs::path source = root / "source";
  IApplication::current();
  makeSource(source);
  std::printf("commit of %d files of %zu KiB and %d files of %zu MiB into an empty partner, under %s\n",
              kDirectories * kSmallPerDirectory, kSmallBytes >> 10, kLarge, kLargeBytes >> 20, root.c_str());

  std::vector<double> copyTimes, copySyncTimes, commitTimes;
  bool complete = true;
  for (int round = 0; round < kRounds; ++round) {
    ::sync();
    Clock::time_point start = Clock::now();
    if (!runCopyProgram(source, root / "by-cp")) complete = false;
    copyTimes.push_back(secondsSince(start));
    ::sync();
    copySyncTimes.push_back(secondsSince(start));

    fs::create_directories(root / "by-commit");
    ::sync();
    const CommitRun run = runCommit(source, root / "by-commit");
    commitTimes.push_back(run.seconds);
    if (run.copied != run.entries || run.entries != kDirectories * kSmallPerDirectory + kLarge) complete = false;
    std::printf("round %d: cp -a %.3f s (with sync %.3f s), commit %.3f s, %d of %d entries copied\n", round + 1,
                copyTimes.back(), copySyncTimes.back(), run.seconds, static_cast<int>(run.copied),
                static_cast<int>(run.entries));
    fs::remove_all(root / "by-cp");
    fs::remove_all(root / "by-commit");
  }
  fs::remove_all(root);

  const double copy = median(copyTimes);
  const double copySync = median(copySyncTimes);
  const double commit = median(commitTimes);
  std::printf("median: cp -a %.3f s, cp -a + sync %.3f s, commit %.3f s\n", copy, copySync, commit);
  std::printf("ratio commit / (cp -a + sync): %.2f (goal at most 1.10); commit / cp -a: %.2f\n", commit / copySync,
              commit / copy);
  if (!complete) {
    std::printf("NOT COMPLETE: a copy failed\n");
    return 1;
  }
  return 0;
}
