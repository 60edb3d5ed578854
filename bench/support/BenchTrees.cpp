/*
 * Builds the directory trees that the benchmarks scan, and times work against them. Tree building
 * goes through touch, which fixes each file's timestamps so that the set of differing files is the
 * same on each run. Timed scans pass through timedOnWorker: the work runs on a second thread while
 * the calling thread serves the message loop, and closing the frame hands control back. Failing to
 * create a file or the temporary root ends the process, whereas runProgram reports failure to its
 * caller.
 */
#include "bench/support/BenchTrees.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace benchsupport {

namespace {

constexpr int kModules = 100;  // directories per group
constexpr int kFiles = 100;    // files per directory

}  // namespace

double seconds(Clock::duration elapsed)
{
  return std::chrono::duration<double>(elapsed).count();
}

double secondsSince(Clock::time_point start)
{
  return seconds(Clock::now() - start);
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  // Needs at least one value. An even count yields the upper of the two middle values: four values
  // give index 2.
  return values[values.size() / 2];
}

double threadCpu()
{
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void touch(const std::string& path, std::time_t when)
{
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  ::close(fd);
  // Set explicitly because creating or truncating the file stamps it with the current time.
  const timespec times[2] = {{when, 0}, {when, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void buildTrees(const std::string& root, int files)
{
  const std::time_t base = 1590000000;
  // Only whole directories are made: 250 files give 2 directories (200 files), and fewer than 100
  // still give one full directory.
  const int directories = std::max(1, files / kFiles);
  for (int g = 0; g * kModules < directories; ++g) {
    for (int m = 0; m < kModules && g * kModules + m < directories; ++m) {
      char directory[64];
      std::snprintf(directory, sizeof directory, "group%02d/module%03d", g, m);
      fs::create_directories(root + "/left/" + directory);
      fs::create_directories(root + "/right/" + directory);
      for (int f = 0; f < kFiles; ++f) {
        char name[64];
        std::snprintf(name, sizeof name, "/source_file_%05d.cpp", f);
        // The running number of the file across all groups. kFiles is a multiple of 10, so each
        // directory gets ten newer left files: f = 0, 10, ... 90.
        const bool differs = (g * kModules * kFiles + m * kFiles + f) % 10 == 0;
        touch(root + "/left/" + directory + name, differs ? base + 3600 : base);
        touch(root + "/right/" + directory + name, base);
      }
    }
  }
}

void writeRandomFile(const fs::path& path, std::size_t size, std::uint64_t& state)
{
  std::vector<std::uint64_t> words(size / sizeof(std::uint64_t));
  for (std::uint64_t& word : words) {
    // The state must not start at zero, since these shifts and xors would keep it there and fill
    // the file with zeros.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    word = state;
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(size));
}

bool runProgram(const std::vector<std::string>& arguments)
{
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  // argv points into the strings of copies, so copies must stay unchanged until the spawn has
  // returned.
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal counts as failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double timedOnWorker(IFrameWindow& frame, const std::function<void()>& work)
{
  double elapsed = 0;
  std::thread worker([&] {
    const Clock::time_point start = Clock::now();
    work();
    // Taken before the close, so shutting down the loop is not counted; the join below makes the
    // value readable here.
    elapsed = secondsSince(start);
    frame.close();
  });
  IApplication::current().run();
  worker.join();
  return elapsed;
}

double timedScans(IFrameWindow& frame, YSyncChain& leftChain, YSyncChain& rightChain, const IString& left,
                  const IString& right)
{
  return timedOnWorker(frame, [&] {
    leftChain.make_chain(left, right, "");
    rightChain.make_chain(right, left, "");
  });
}

fs::path makeTemporaryRoot(const char* base, const std::string& name)
{
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the X characters in place, hence a
  // writable string.
  std::string pattern = std::string(base ? base : (tmp && *tmp ? tmp : "/tmp")) + "/" + name + "-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return fs::canonical(pattern);
}

LONG copiedEntries(const YSyncChain& chain)
{
  LONG copied = 0;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) {
    if (entry->state == stCopied) ++copied;
  }
  return copied;
}

}  // namespace benchsupport
