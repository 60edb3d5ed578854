// Information blocks, the executable's own path, priority, sleeping, starting
// a program and the search along an environment variable.
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::ScopedCwd;
using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

// ---- DosGetInfoBlocks / DosQueryModuleName --------------------------------

TEST(InfoBlocks, DescribeThisProcessAndThread)
{
  PTIB tib = nullptr;
  PPIB pib = nullptr;
  ASSERT_EQ(DosGetInfoBlocks(&tib, &pib), NO_ERROR);
  ASSERT_NE(tib, nullptr);
  ASSERT_NE(pib, nullptr);
  EXPECT_EQ(pib->pib_ulpid, static_cast<ULONG>(getpid()));
  EXPECT_EQ(pib->pib_ulppid, static_cast<ULONG>(getppid()));
  EXPECT_NE(pib->pib_hmte, 0u);
  ASSERT_NE(tib->tib_ptib2, nullptr);
  EXPECT_EQ(tib->tib_ptib2->tib2_ultid, static_cast<ULONG>(gettid()));

  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  std::string program;
  // The kernel ends each argument in this file with a zero byte, so reading up to the first one
  // gives the program name alone.
  std::getline(cmdline, program, '\0');
  EXPECT_STREQ(pib->pib_pchcmd, program.c_str());
  // The command text is the program name, a zero byte, then the arguments as one string. For a
  // name of 5 characters the zero is at index 5 and the arguments start at index 6.
  const char* arguments = pib->pib_pchcmd + program.size() + 1;
  // One more zero follows the terminator of the argument string, which closes the whole block.
  EXPECT_EQ(arguments[std::strlen(arguments) + 1], '\0');

  // Either pointer may be left out; another thread has a block of its own.
  EXPECT_EQ(DosGetInfoBlocks(nullptr, nullptr), NO_ERROR);
  PPIB samePib = nullptr;
  EXPECT_EQ(DosGetInfoBlocks(nullptr, &samePib), NO_ERROR);
  EXPECT_EQ(samePib, pib);
  PTIB otherTib = nullptr;
  // The join makes sure the pointer has been written before it is compared. Its thread has ended
  // by then, so the block behind it must not be read.
  std::thread([&otherTib] { DosGetInfoBlocks(&otherTib, nullptr); }).join();
  EXPECT_NE(otherTib, tib);
}

// The executable's name as the test runs it: its host path and drive form.
struct Executable {
  std::filesystem::path host;
  HMODULE module;
};

Executable executable()
{
  PPIB pib = nullptr;
  DosGetInfoBlocks(nullptr, &pib);
  return {std::filesystem::read_symlink("/proc/self/exe"), pib->pib_hmte};
}

TEST(ModuleName, IsTheExecutableInDriveForm)
{
  Executable self = executable();
  char name[261];
  // The fill leaves no zero byte in the buffer, so the terminator that ends the string below has
  // to come from the call.
  std::memset(name, 'x', sizeof name);
  ASSERT_EQ(DosQueryModuleName(self.module, sizeof name, name), NO_ERROR);
  std::string path(name);
  EXPECT_EQ(path.substr(0, 3), "C:\\");
  std::string expectedTail = "\\" + self.host.filename().string();
  EXPECT_EQ(path.substr(path.size() - expectedTail.size()), expectedTail);

  std::string host;
  ASSERT_EQ(dos::hostPathOf(name, host), NO_ERROR);
  // Inode and device number together identify a file, so the path converted back may be spelled
  // differently from the link's target and still pass.
  struct stat a;
  struct stat b;
  ASSERT_EQ(stat(host.c_str(), &a), 0);
  ASSERT_EQ(stat("/proc/self/exe", &b), 0);
  EXPECT_EQ(a.st_ino, b.st_ino);
  EXPECT_EQ(a.st_dev, b.st_dev);
}

TEST(ModuleName, OnAMappedDriveAndAtTheBufferLimit)
{
  Executable self = executable();
  {
    // D stands for the executable's own directory, so nothing comes between the drive and the file
    // name in the expected result.
    std::string drives = "D=" + self.host.parent_path().string();
    ScopedEnv map("MIRELKAN_DRIVES", drives.c_str(), dos::reloadDriveMap);
    char name[261];
    ASSERT_EQ(DosQueryModuleName(self.module, sizeof name, name), NO_ERROR);
    EXPECT_EQ(std::string(name), "D:\\" + self.host.filename().string());
  }

  char full[261];
  ASSERT_EQ(DosQueryModuleName(self.module, sizeof full, full), NO_ERROR);
  ULONG length = static_cast<ULONG>(std::strlen(full));
  struct Probe {
    ULONG size;
    APIRET rc;
  };
  // The size must include the terminator: a name of 20 characters fits in 21 bytes and is refused
  // at 20. Sizes 1 and 0 must be refused in the same way, not answered with a shortened name.
  for (const Probe& probe : {Probe{length + 1, NO_ERROR}, Probe{length, ERROR_BAD_LENGTH}, Probe{1, ERROR_BAD_LENGTH},
                             Probe{0, ERROR_BAD_LENGTH}}) {
    // The buffer is larger than the size the call is told, so a write past that size lands on a
    // marker byte and not outside the vector.
    std::vector<char> buffer(length + 8, '#');
    EXPECT_EQ(DosQueryModuleName(self.module, probe.size, buffer.data()), probe.rc) << probe.size;
    if (probe.rc == NO_ERROR) {
      EXPECT_STREQ(buffer.data(), full);
      EXPECT_EQ(buffer[length + 1], '#');
    } else {
      EXPECT_EQ(buffer[0], '#') << "touched at size " << probe.size;
    }
  }
  EXPECT_EQ(DosQueryModuleName(self.module + 1, sizeof full, full), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosQueryModuleName(self.module, sizeof full, nullptr), ERROR_INVALID_PARAMETER);
}

// ---- DosSetPriority / DosSleep ----------------------------------------------

int niceOfThisThread()
{
  errno = 0;
  // Linux keeps a nice value for each thread, and a thread id given with PRIO_PROCESS reads that
  // thread's value alone.
  return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

TEST(Priority, TheScanLoweringReachesTheLowestLevel)
{
  // In a thread of its own, so the test's main thread keeps its priority.
  std::thread([] {
    EXPECT_EQ(DosSetPriority(PRTYS_THREAD, PRTYC_NOCHANGE, -31, 0), NO_ERROR);
    EXPECT_EQ(niceOfThisThread(), 19);
    EXPECT_EQ(DosSetPriority(PRTYS_THREAD, PRTYC_NOCHANGE, -31, 0), NO_ERROR);  // already lowest
    EXPECT_EQ(niceOfThisThread(), 19);
    // Raising answers 0 whether or not the host lets this process raise.
    EXPECT_EQ(DosSetPriority(PRTYS_THREAD, PRTYC_NOCHANGE, 31, 0), NO_ERROR);
  }).join();

  // A new thread inherits the nice value of the thread that creates it, so this one starts from
  // the main thread's value and not from the 19 reached above.
  std::thread([] {
    int before = niceOfThisThread();
    EXPECT_EQ(DosSetPriority(PRTYS_THREAD, PRTYC_NOCHANGE, -1, static_cast<ULONG>(gettid())), NO_ERROR);
    // Deltas run against nice values: a delta of -1 takes nice 0 to 1. The cap covers a test run
    // that already starts at 19.
    EXPECT_EQ(niceOfThisThread(), std::min(before + 1, 19));
    EXPECT_EQ(DosSetPriority(PRTYS_THREAD, PRTYC_IDLETIME, 0, 0), NO_ERROR);
    EXPECT_EQ(niceOfThisThread(), 19);
  }).join();
}

TEST(Priority, RefusedArguments)
{
  struct Case {
    ULONG scope;
    ULONG priorityClass;
    LONG delta;
    ULONG id;
    APIRET rc;
  };
  for (const Case& c :
       {Case{3, PRTYC_NOCHANGE, 0, 0, ERROR_INVALID_SCOPE}, Case{PRTYS_THREAD, 5, 0, 0, ERROR_INVALID_PCLASS},
        Case{PRTYS_THREAD, PRTYC_NOCHANGE, -32, 0, ERROR_INVALID_PDELTA},
        Case{PRTYS_THREAD, PRTYC_NOCHANGE, 32, 0, ERROR_INVALID_PDELTA},
        Case{PRTYS_THREAD, PRTYC_NOCHANGE, 0, static_cast<ULONG>(gettid()) + 100000, ERROR_INVALID_THREADID},
        Case{PRTYS_PROCESS, PRTYC_NOCHANGE, -1, 0, ERROR_NOT_SUPPORTED}}) {
    // Read again for each case, so a refusal that had still changed the priority would show up in
    // the case that caused it.
    int before = niceOfThisThread();
    EXPECT_EQ(DosSetPriority(c.scope, c.priorityClass, c.delta, c.id), c.rc);
    EXPECT_EQ(niceOfThisThread(), before);
  }
}

TEST(Sleep, SleepsAtLeastItsTime)
{
  EXPECT_EQ(DosSleep(0), NO_ERROR);
  // The steady clock is not moved by changes to the system time, which could otherwise make the
  // sleep look shorter or longer.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DosSleep(20), NO_ERROR);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

// ---- DosStartSession ----------------------------------------------------------

// A directory on PATH with a program "dosprobe" that writes its arguments,
// one a line, and its session id into $DOSPROBE_OUT.
class StartSessionTest : public ::testing::Test {
protected:
  StartSessionTest()
  {
    // The script writes under a temporary name and renames the result at the end, so once the
    // output file exists it is complete. The session id is the sixth field of the stat line, after
    // pid, name, state, parent and process group; splitting at blanks works because the program's
    // name contains none.
    tree.writeFile("dosprobe",
                   "#!/bin/sh\n"
                   "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
                   "  printf 'sid=%s\\n' \"$(cut -d' ' -f6 /proc/$$/stat)\"; } > \"$DOSPROBE_OUT.tmp\"\n"
                   "mv \"$DOSPROBE_OUT.tmp\" \"$DOSPROBE_OUT\"\n");
    tree.setMode("dosprobe", 0755);
  }

  // The record only holds the two pointers, so the caller's strings must outlive its use. The
  // casts are there because the record's fields are not const. Tests change single fields of the
  // result to get their variant.
  static STARTDATA startData(const char* program, const char* inputs)
  {
    STARTDATA data{};
    data.Length = sizeof(STARTDATA);
    data.Related = SSF_RELATED_CHILD;
    data.PgmName = const_cast<PSZ>(program);
    data.PgmInputs = reinterpret_cast<PBYTE>(const_cast<char*>(inputs));
    data.InheritOpt = SSF_INHERTOPT_PARENT;
    data.InitXPos = 30;
    data.InitYPos = 40;
    return data;
  }

  // The lines the probe wrote, once it has written them (at most 20 s).
  std::vector<std::string> probeOutput()
  {
    // 2000 rounds of 10 ms make up the 20 s. If the file never appears, opening it fails and the
    // result is empty, so the caller's comparison fails instead of hanging.
    for (int i = 0; i < 2000 && !std::filesystem::exists(output); ++i) DosSleep(10);
    std::ifstream file(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  // Whether the process is gone, zombie included, within 20 s.
  static bool isReaped(PID pid)
  {
    // Signal 0 delivers nothing and only asks whether the process exists. A zombie still counts as
    // existing, so ESRCH comes only after the ended child has been waited for.
    for (int i = 0; i < 2000; ++i) {
      if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
      DosSleep(10);
    }
    return false;
  }

  // Members are built in the order of declaration: the tree has to exist before its paths are
  // taken, and the paths before the environment variables that use them. Destruction runs the
  // other way, so the variables go before the tree.
  TempTree tree;
  const std::string directory = tree.root();
  const std::string output = tree.path("out");

private:
  // The system directories stay on the path because the script itself needs cut and mv.
  ScopedEnv pathVariable_{"PATH", (directory + ":/usr/bin:/bin").c_str()};
  ScopedEnv outVariable_{"DOSPROBE_OUT", output.c_str()};
};

// The parameter text is one argument, quote characters and blanks included:
// no shell or splitting stands between the caller and the program.
TEST_F(StartSessionTest, StartsAProgramFromPathWithItsParameterTextAsOneArgumentAndReapsIt)
{
  const char* inputs = "'\"/a b/LORWENDI.INF\"'  two \"three four\"'s' $HOME;`x`";
  STARTDATA data = startData("dosprobe", inputs);
  ULONG session = 0;
  PID pid = 0;
  ASSERT_EQ(DosStartSession(&data, &session, &pid), NO_ERROR);
  EXPECT_NE(session, 0u);
  EXPECT_NE(pid, 0u);
  std::vector<std::string> lines = probeOutput();
  // One line for the whole text shows that it arrived as a single argument. The second line shows
  // that a related child stays in the caller's session.
  std::vector<std::string> expected{inputs, "sid=" + std::to_string(getsid(0))};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(isReaped(pid));
}

TEST_F(StartSessionTest, AnIndependentSessionAndAProgramNamedByPath)
{
  std::string program = dos::driveFormOfHost(directory + "/dosprobe");
  STARTDATA data = startData(program.c_str(), nullptr);
  data.Related = SSF_RELATED_INDEPENDENT;
  data.Length = 60;  // the whole record in the original platform's units
  PID pid = 0;
  ASSERT_EQ(DosStartSession(&data, nullptr, &pid), NO_ERROR);
  // A session's id is the pid of the process that leads it, so this line shows both that the
  // program leads a new session and that the returned pid is its own. Null inputs must add no
  // argument, not even an empty one, or another line would come first.
  std::vector<std::string> expected{"sid=" + std::to_string(pid)};
  EXPECT_EQ(probeOutput(), expected);
  EXPECT_TRUE(isReaped(pid));
}

TEST_F(StartSessionTest, Refusals)
{
  // Marker values: after all the refusals below, both outputs must still hold them.
  PID pid = 777;
  ULONG session = 777;
  STARTDATA missing = startData("dos-no-such-program", "x");
  EXPECT_EQ(DosStartSession(&missing, &session, &pid), ERROR_FILE_NOT_FOUND);
  STARTDATA noName = startData(nullptr, "x");
  EXPECT_EQ(DosStartSession(&noName, &session, &pid), ERROR_INVALID_PARAMETER);
  STARTDATA shortRecord = startData("dosprobe", "x");
  shortRecord.Length = 23;
  EXPECT_EQ(DosStartSession(&shortRecord, &session, &pid), ERROR_INVALID_PARAMETER);
  BYTE queue[4] = {};
  STARTDATA withQueue = startData("dosprobe", "x");
  withQueue.TermQ = queue;
  EXPECT_EQ(DosStartSession(&withQueue, &session, &pid), ERROR_NOT_SUPPORTED);
  EXPECT_EQ(DosStartSession(nullptr, &session, &pid), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(pid, 777u);
  EXPECT_EQ(session, 777u);
  EXPECT_FALSE(std::filesystem::exists(output));
}

// ---- _searchenv -------------------------------------------------------------

class SearchEnvTest : public ::testing::Test {
protected:
  SearchEnvTest()
  {
    for (const char* sub : {"A", "B", "C"}) tree.makeDir(sub);
    tree.makeDir("A/LORWENDI.INF");  // a directory is never found
    // LORWENDI.INF is in both B and C, so the order of the list decides, while view.exe is in C
    // alone and makes the search go on to the last entry.
    for (const char* file : {"B/LORWENDI.INF", "C/LORWENDI.INF", "C/view.exe"}) tree.writeFile(file, "x");
  }

  TempTree tree;
  const std::string directory = tree.root();
};

TEST_F(SearchEnvTest, FindsTheFirstDirectoryHoldingTheFile)
{
  // Both separators, an empty entry and a trailing slash are mixed in one list. The search must
  // pass over the directory of that name in A and the empty entry, then stop at B. For C, the
  // slash must not be doubled in the result.
  std::string list = directory + "/A::" + directory + "/B;" + directory + "/C/";
  ScopedEnv help("DOSTEST_HELP", list.c_str());
  char result[261];
  std::memset(result, '#', sizeof result);
  _searchenv("LORWENDI.INF", "DOSTEST_HELP", result);
  EXPECT_EQ(std::string(result), directory + "/B/LORWENDI.INF");
  _searchenv("view.exe", "DOSTEST_HELP", result);
  EXPECT_EQ(std::string(result), directory + "/C/view.exe");

  // Filled again so that the empty string below can only come from this call and not from the
  // earlier search.
  std::memset(result, '#', sizeof result);
  _searchenv("viewdoc.exe", "DOSTEST_HELP", result);
  EXPECT_EQ(result[0], '\0');
  std::memset(result, '#', sizeof result);
  _searchenv("LORWENDI.INF", "DOSTEST_UNSET_VARIABLE", result);
  EXPECT_EQ(result[0], '\0');
}

TEST_F(SearchEnvTest, RelativeDirectoriesGiveFullPaths)
{
  // The entries A and B are resolved against the current directory, so it has to be the tree's
  // root for them to be found.
  ScopedCwd cwd(directory);
  ScopedEnv help("DOSTEST_HELP", "A:B");
  char result[261];
  _searchenv("LORWENDI.INF", "DOSTEST_HELP", result);
  EXPECT_EQ(std::string(result), directory + "/B/LORWENDI.INF");
}

TEST_F(SearchEnvTest, APathThatDoesNotFitCountsAsNotFound)
{
  std::string dirB = directory + "/B";
  ScopedEnv help("DOSTEST_HELP", dirB.c_str());
  std::string expected = dirB + "/LORWENDI.INF";
  struct Probe {
    std::size_t size;
    bool found;
  };
  // As the terminator needs a byte too, a path of 40 characters is found with size 41 and not with
  // 40. A size of 1 leaves room for the empty string alone.
  for (const Probe& probe : {Probe{expected.size() + 1, true}, Probe{expected.size(), false}, Probe{1, false}}) {
    std::vector<char> buffer(expected.size() + 8, '#');
    dos::searchEnvironment("LORWENDI.INF", "DOSTEST_HELP", buffer.data(), probe.size);
    EXPECT_EQ(std::string(buffer.data()), probe.found ? expected : "") << probe.size;
    EXPECT_EQ(buffer[expected.size() + 1], '#');
  }
  // With size 0 there is no room even for a terminator, so the call must write nothing at all.
  char untouched = '#';
  dos::searchEnvironment("LORWENDI.INF", "DOSTEST_HELP", &untouched, 0);
  EXPECT_EQ(untouched, '#');

  // The program's 60-byte buffers.
  const std::string deep = tree.path(std::string(60, 'd'));
  // The directory's name alone has 60 characters, so the full path cannot fit in 60 bytes wherever
  // the tree lies. The file does exist, which leaves the length as the reason for the empty
  // result.
  tree.writeFile(std::string(60, 'd') + "/LORWENDI.INF", "x");
  ScopedEnv deepHelp("DOSTEST_HELP", deep.c_str());
  char result[60];
  std::memset(result, '#', sizeof result);
  _searchenv("LORWENDI.INF", "DOSTEST_HELP", result);
  EXPECT_EQ(result[0], '\0');
}

}  // namespace
