// DosStartSession with a bare program name: the program is the first file
// that the search along PATH finds, started without a shell with its
// parameter text as one argument; every start is a process of its own, and
// each is reaped. And the buffer that holds whatever that search finds.
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using testsupport::ScopedCwd;
using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

// Programs "sessionprobe" in the directories A, B and C (the one in A may not be
// executed), each writing which directory it lives in, its argument count and
// its arguments, one a line, into a file of its own below "runs".
class SessionTest : public ::testing::Test {
protected:
  SessionTest()
  {
    tree.makeDir("runs");
    for (const char* directory : {"A", "B", "C"}) {
      const std::string probe = std::string(directory) + "/sessionprobe";
      std::string script = "#!/bin/sh\n";
      script += "out='" + tree.path("runs/run.") + "'$$\n";
      script += "printf '%s\\n' " + std::string(directory) + " \"$#\" \"$@\" > \"$out.tmp\"\n";
      script += "mv \"$out.tmp\" \"$out\"\n";
      tree.writeFile(probe, script);
      tree.setMode(probe, std::strcmp(directory, "A") == 0 ? 0644 : 0755);
    }
  }

  static STARTDATA startData(const char* inputs)
  {
    STARTDATA data{};
    data.Length = 60;
    data.Related = SSF_RELATED_CHILD;
    data.PgmName = const_cast<PSZ>("sessionprobe");
    data.PgmInputs = reinterpret_cast<PBYTE>(const_cast<char*>(inputs));
    data.InheritOpt = SSF_INHERTOPT_PARENT;
    return data;
  }

  // What each run wrote, once `count` runs have written (at most 20 s).
  std::vector<std::vector<std::string>> runs(std::size_t count) const
  {
    for (int i = 0; i < 2000 && tree.names("runs").size() < count; ++i) DosSleep(10);
    std::vector<std::vector<std::string>> all;
    for (const std::string& name : tree.names("runs")) {
      std::ifstream file(tree.path("runs/" + name));
      std::vector<std::string> lines;
      for (std::string line; std::getline(file, line);) lines.push_back(line);
      all.push_back(lines);
    }
    return all;
  }

  // Whether the process is gone, zombie included, within 20 s.
  static bool isReaped(PID pid)
  {
    for (int i = 0; i < 2000; ++i) {
      if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
      DosSleep(10);
    }
    return false;
  }

  TempTree tree{"mirelkan-session"};
};

// The search is _searchenv's: both separators, empty entries passed over, a
// relative entry below the working directory, and the first file found is
// the one started, also when it may not be executed. (The system's
// directories come last in each PATH, for the probe's own commands.)
TEST_F(SessionTest, TheProgramIsTheFirstFileAlongPath)
{
  ScopedCwd cwd(tree.root());
  struct Case {
    std::string path;
    APIRET rc;
    const char* startedFrom;
  };
  const std::string a = tree.path("A");
  const std::string b = tree.path("B");
  const std::string c = tree.path("C");
  const Case cases[] = {
      {b + ":" + c, NO_ERROR, "B"},
      {"::" + c + ";" + b, NO_ERROR, "C"},
      {"runs:C", NO_ERROR, "C"},  // relative entries
      {a + ":" + b, ERROR_ACCESS_DENIED, nullptr},
      {tree.path("runs"), ERROR_FILE_NOT_FOUND, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    ScopedEnv path("PATH", (test.path + ":/usr/bin:/bin").c_str());
    STARTDATA data = startData("x");
    PID pid = 777;
    ULONG session = 777;
    ASSERT_EQ(DosStartSession(&data, &session, &pid), test.rc);
    if (test.startedFrom == nullptr) {
      EXPECT_EQ(pid, 777u);
      EXPECT_EQ(session, 777u);
      continue;
    }
    std::vector<std::vector<std::string>> written = runs(1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::vector<std::string>{test.startedFrom, "1", "x"}));
    EXPECT_TRUE(isReaped(pid));
    std::filesystem::remove_all(tree.path("runs"));
    tree.makeDir("runs");
  }
  EXPECT_TRUE(tree.names("runs").empty());
}

// A text of any length and any bytes arrives whole; none or an empty one
// gives no argument at all.
TEST_F(SessionTest, TheParameterTextIsOneArgumentOrNone)
{
  ScopedEnv path("PATH", (tree.path("B") + ":/usr/bin:/bin").c_str());
  const std::string directory(300, 'd');
  const std::string longText = "'\"/tmp/" + directory + "/a b\\c;$(echo no) | `x` *\"'";
  for (const char* inputs : {longText.c_str(), static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(inputs != nullptr ? inputs : "(none)");
    STARTDATA data = startData(inputs);
    PID pid = 0;
    ASSERT_EQ(DosStartSession(&data, nullptr, &pid), NO_ERROR);
    std::vector<std::vector<std::string>> written = runs(1);
    ASSERT_EQ(written.size(), 1u);
    std::vector<std::string> expected{"B", "0"};
    if (inputs != nullptr && *inputs != '\0') expected = {"B", "1", inputs};
    EXPECT_EQ(written[0], expected);
    EXPECT_TRUE(isReaped(pid));
    std::filesystem::remove_all(tree.path("runs"));
    tree.makeDir("runs");
  }
}

// Nothing waits for a started program, so two starts run side by side; both
// end reaped.
TEST_F(SessionTest, EachStartIsAProcessOfItsOwn)
{
  ScopedEnv path("PATH", (tree.path("B") + ":/usr/bin:/bin").c_str());
  STARTDATA first = startData("first");
  STARTDATA second = startData("second");
  PID pids[2] = {};
  ULONG sessions[2] = {};
  ASSERT_EQ(DosStartSession(&first, &sessions[0], &pids[0]), NO_ERROR);
  ASSERT_EQ(DosStartSession(&second, &sessions[1], &pids[1]), NO_ERROR);
  EXPECT_NE(pids[0], pids[1]);
  EXPECT_NE(sessions[0], sessions[1]);
  std::vector<std::vector<std::string>> written = runs(2);
  ASSERT_EQ(written.size(), 2u);
  std::set<std::string> arguments{written[0].back(), written[1].back()};
  EXPECT_EQ(arguments, (std::set<std::string>{"first", "second"}));
  for (PID pid : pids) EXPECT_TRUE(isReaped(pid));
}

// A path just at the host's limit arrives whole in a buffer of
// CCHMAXHOSTPATH bytes, its zero in the last byte.
TEST(SearchBuffer, HoldsTheLongestPathTheHostAllows)
{
  TempTree tree("mirelkan-search");
  std::string relative;
  std::string directory = tree.root();
  while (dos::kMaxHostPath - directory.size() > 256) {
    relative += (relative.empty() ? "" : "/") + std::string(200, 'd');
    directory = tree.path(relative);
  }
  const std::string name(dos::kMaxHostPath - directory.size() - 1, 'f');
  tree.writeFile(relative + "/" + name, "x");
  ScopedEnv deep("DOSTEST_DEEP", directory.c_str());
  char result[CCHMAXHOSTPATH];
  std::memset(result, '#', sizeof result);
  _searchenv(name.c_str(), "DOSTEST_DEEP", result);
  EXPECT_EQ(std::string(result), directory + "/" + name);
  EXPECT_EQ(result[CCHMAXHOSTPATH - 1], '\0');
}

}  // namespace
