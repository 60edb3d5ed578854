// The user-interface thread's CPU time while a scan writes its info lines.
//
// Builds two trees of 40,000 files each in 400 directories under the
// directory given (default $TMPDIR or /tmp) and scans the left tree against
// the right one and back on a worker thread, each chain with an info line in
// a shown frame, while the main thread runs the message loop, as the
// program's scan thread runs them. Measures the CPU time of each thread
// (CLOCK_THREAD_CPUTIME_ID) over the scans.
// Prints the median of each over the runs and their ratio, user-interface
// thread / scan thread (target: at most 0.10).
//
//   sync2_uicpu_bench [dir]
#include "bench/support/BenchTrees.hpp"
#include "engine/sync2.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using benchsupport::median;
using benchsupport::threadCpu;

namespace {

constexpr int kDirectories = 400;
constexpr int kFiles = 100;  // per directory
constexpr int kRuns = 5;

}  // namespace

int main(int argc, char** argv)
{
  const char* base = argc > 1 ? argv[1] : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
  std::string root = std::string(base) + "/sync2-uicpu-XXXXXX";
  if (!::mkdtemp(root.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  std::printf("building %d files per side under %s ...\n", kDirectories * kFiles, root.c_str());
  benchsupport::buildTrees(root, kDirectories * kFiles);

  IApplication::current();
  IFrameWindow frame(1001);
  IStaticText leftInfo(1, &frame, &frame, IRectangle(0, 0, 600, 20));
  IStaticText rightInfo(2, &frame, &frame, IRectangle(0, 20, 600, 40));
  const IString left(dos::driveFormOfHost(root + "/left"));
  const IString right(dos::driveFormOfHost(root + "/right"));

  std::vector<double> scanCpu;
  std::vector<double> uiCpu;
  for (int run = 0; run <= kRuns; ++run) {
    YSyncChain leftChain("");
    YSyncChain rightChain("");
    leftChain.attachInfo(&leftInfo);
    rightChain.attachInfo(&rightInfo);
    frame.show();
    double worker = 0;
    const double uiStart = threadCpu();
    std::thread scan([&] {
      const double start = threadCpu();
      leftChain.make_chain(left, right, "");
      rightChain.make_chain(right, left, "");
      worker = threadCpu() - start;
      frame.close();
    });
    IApplication::current().run();
    const double ui = threadCpu() - uiStart;
    scan.join();
    if (run == 0) continue;  // warms the caches
    scanCpu.push_back(worker);
    uiCpu.push_back(ui);
  }
  const double scan = median(scanCpu);
  const double ui = median(uiCpu);
  std::printf("scan thread: %.3f s CPU (median of %d)\n", scan, kRuns);
  std::printf("user-interface thread: %.3f s CPU\n", ui);
  std::printf("ratio user-interface / scan: %.3f (target <= 0.10)\n", ui / scan);

  std::error_code ignored;
  fs::remove_all(root, ignored);
  return 0;
}
