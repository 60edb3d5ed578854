// What the benchmarks share: the trees they scan and copy, their timing, and
// the runs they measure.
#pragma once

#include "engine/sync2.hpp"

#include "ioc/IFrameWindow.hpp"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration elapsed);
double secondsSince(Clock::time_point start);
double median(std::vector<double> values);
// The CPU time of the calling thread, in seconds.
double threadCpu();

// An empty file with the modification and access time `when`; ends the
// program if the file cannot be made.
void touch(const std::string& path, std::time_t when);

// The pair of the scan benchmarks under root: left/ and right/ with `files`
// files each, 100 files a directory (groupGG/moduleMMM, 100 modules a group),
// every tenth left file an hour newer than its partner.
void buildTrees(const std::string& root, int files);

// A file of `size` bytes that no file system can fold: a xorshift stream that
// goes on from `state`.
void writeRandomFile(const std::filesystem::path& path, std::size_t size, std::uint64_t& state);

// Runs a program found along PATH with these arguments (the first is its
// name); answers whether it ended with status 0.
bool runProgram(const std::vector<std::string>& arguments);

// Runs `work` on a worker thread while the main thread runs the message
// loop that shows the worker's info-line texts; the worker then closes the
// (hidden) frame, which ends the loop. Answers the time `work` took.
double timedOnWorker(IFrameWindow& frame, const std::function<void()>& work);

// The scans of both sides of a pair, left against right and then right
// against left, timed as timedOnWorker times them.
double timedScans(IFrameWindow& frame, YSyncChain& leftChain, YSyncChain& rightChain, const IString& left,
                  const IString& right);

// What a timed commit did.
struct CommitRun {
  double seconds = 0;
  LONG entries = 0;
  LONG copied = 0;
};

// A new directory named `name` and six random characters under `base` (when
// null, $TMPDIR or else /tmp), as a path without links; ends the program if
// it cannot be made.
std::filesystem::path makeTemporaryRoot(const char* base, const std::string& name);

// The entries of a chain that a commit copied.
LONG copiedEntries(const YSyncChain& chain);

}  // namespace benchsupport
