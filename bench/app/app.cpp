// The unattended scan as a whole process against the engine's scan.
//
// Builds the trees of the scan benchmark under the directory given (default
// $TMPDIR or /tmp): two trees of 100,000 files each in 1,000 directories, a
// tenth of the left files newer than their partners. Then, with warm caches
// and alternating runs:
//   - engine: YSyncChain::make_chain of the left tree against the right one
//     and then of the right tree against the left one, on a worker thread,
//     each chain with an info line attached and the message loop running on
//     the main thread, as the scan benchmark measures it;
//   - program: `mirelkan -D:left -P:right -S` as a whole process, headless,
//     from its start to its end: start-up, window, both scans, the lists
//     filled, the listing read from a pipe, the exit.
// Prints the median of each and their ratio (target: at most 1.20).
//
//   app_bench [dir [--keep]]   --keep leaves the trees for later runs, which
//                               find them in dir and reuse them
#include "bench/support/BenchTrees.hpp"
#include "engine/sync2.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

using benchsupport::Clock;
using benchsupport::median;
using benchsupport::seconds;

namespace {

constexpr int kGroups = 10;
constexpr int kModules = 100;  // per group: 1,000 directories
constexpr int kFiles = 100;    // per directory: 100,000 files
constexpr int kRuns = 5;

// As the scan benchmark times it: both scans on a worker while the main
// thread runs the message loop that shows the info-line texts; the worker
// then closes the (hidden) frame, which ends the loop.
double timedEngineScan(IFrameWindow& frame, IStaticText& leftInfo, IStaticText& rightInfo, const IString& left,
                       const IString& right, LONG& entries)
{
  YSyncChain leftChain("");
  YSyncChain rightChain("");
  leftChain.attachInfo(&leftInfo);
  rightChain.attachInfo(&rightInfo);
  const double elapsed = benchsupport::timedScans(frame, leftChain, rightChain, left, right);
  entries = leftChain.QueryNumberOfItems() + rightChain.QueryNumberOfItems();
  return elapsed;
}

// The program's private home: a link to (or copy of) the executable, so
// that the profile beside it is new and the options are the defaults, and
// a runtime directory for the commit semaphore's lock file.
std::string makeProgramHome()
{
  std::string home = (fs::temp_directory_path() / "app-bench-XXXXXX").string();
  if (::mkdtemp(home.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  std::error_code error;
  fs::create_hard_link(MIRELKAN_PROGRAM, home + "/mirelkan", error);
  if (error) fs::copy_file(MIRELKAN_PROGRAM, home + "/mirelkan");
  fs::create_directory(home + "/runtime");
  fs::permissions(home + "/runtime", fs::perms::owner_all);
  return home;
}

// The whole process; answers its time, and the lines of its listing.
double timedProgramScan(const std::string& home, const std::string& left, const std::string& right, long& lines,
                        int& status)
{
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 || text.rfind("XDG_RUNTIME_DIR=", 0) == 0 ||
        text.rfind("MIRELKAN_DRIVES=", 0) == 0) {
      continue;
    }
    environment.push_back(text);
  }
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  environment.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = home + "/mirelkan";
  std::string dir1 = "-D:" + left;
  std::string dir2 = "-P:" + right;
  std::string scan = "-S";
  char* argv[] = {program.data(), dir1.data(), dir2.data(), scan.data(), nullptr};

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  lines = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    lines += std::count(buffer, buffer + got, '\n');
  }
  ::close(out[0]);
  int waited = 0;
  ::waitpid(child, &waited, 0);
  const double elapsed = seconds(Clock::now() - start);
  status = WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv)
{
  const char* base = argc > 1 ? argv[1] : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
  const bool keep = argc > 2 && std::string(argv[2]) == "--keep";
  std::string root = base;
  const bool reuse = fs::is_directory(root + "/left") && fs::is_directory(root + "/right");
  if (!reuse) {
    root += "/app-scan-XXXXXX";
    if (!::mkdtemp(root.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    std::printf("building %d files per side under %s ...\n", kGroups * kModules * kFiles, root.c_str());
    benchsupport::buildTrees(root, kGroups * kModules * kFiles);
  }
  const std::string home = makeProgramHome();

  // The engine's scan runs in this process headless too.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 0);
  IApplication::current();
  IFrameWindow frame(1001);
  IStaticText leftInfo(1, nullptr, nullptr);
  IStaticText rightInfo(2, nullptr, nullptr);
  const IString left(dos::driveFormOfHost(root + "/left"));
  const IString right(dos::driveFormOfHost(root + "/right"));

  std::vector<double> engineTimes;
  std::vector<double> programTimes;
  LONG entries = 0;
  long lines = 0;
  int status = 0;
  // Warm the caches (and the program's libraries) once each.
  timedEngineScan(frame, leftInfo, rightInfo, left, right, entries);
  timedProgramScan(home, root + "/left", root + "/right", lines, status);
  for (int run = 0; run < kRuns; ++run) {
    engineTimes.push_back(timedEngineScan(frame, leftInfo, rightInfo, left, right, entries));
    programTimes.push_back(timedProgramScan(home, root + "/left", root + "/right", lines, status));
    if (status != 0) {
      std::printf("mirelkan -S ended with status %d\n", status);
      return 1;
    }
  }
  const double engine = median(engineTimes);
  const double program = median(programTimes);
  std::printf("engine scan:   %.3f s, %d entries (median of %d)\n", engine, static_cast<int>(entries), kRuns);
  std::printf("mirelkan -S:   %.3f s, %ld lines listed (median of %d)\n", program, lines, kRuns);
  std::printf("ratio program / engine scan: %.2f (target <= 1.20)\n", program / engine);

  std::error_code ignored;
  fs::remove_all(home, ignored);
  if (!reuse && !keep) fs::remove_all(root, ignored);
  return 0;
}
