// What stands in the profile's place need not be a small text file: a FIFO,
// a link to a device, a huge file, a line longer than any buffer. The start
// must neither hang nor run out of memory, and a save must neither destroy
// what it could not read nor let the file drift from one run to the next.
#include "profile/iniFile.hpp"

#include "tests/support/Host.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::runInChild;
using testsupport::TempTree;

namespace {

const char kProfile[] = "TOOL.INI";
const char* const M = "Mirelkan";

// How long a child may take to read and save a profile before it counts as
// hung. Far beyond what the work takes, also under the sanitizers.
constexpr unsigned kHungSeconds = 20;

struct OddCase {
  TempTree* dir;
};

// Builds the profile object, updates a key and saves, in a child that an
// alarm ends when the work hangs. Exit status 0 when the profile came out
// empty and the save left the place as it was (checked by the caller);
// 1 when something was read.
int readAndSave(void* context)
{
  auto& c = *static_cast<OddCase*>(context);
  ::alarm(kHungSeconds);
  iniFile profile(IString(c.dir->onDriveC(kProfile)));
  if (profile.lines != nullptr) return 1;
  profile.update(M, "SortBy", "Name");
  if (profile.saveNow() != 1) return 2;
  return 0;
}

void expectReadAndSavedQuickly(TempTree& dir)
{
  OddCase c{&dir};
  const int status = runInChild(readAndSave, &c);
  EXPECT_NE(status, 128 + SIGALRM) << "reading the profile hung";
  EXPECT_EQ(status, 0) << "1: lines were read, 2: saveNow did not answer 1, else a crash (signal = status - 128)";
}

struct stat statOf(const std::string& host)
{
  struct stat info {};
  EXPECT_EQ(::lstat(host.c_str(), &info), 0) << host;
  return info;
}

TEST(ProfileOddFiles, aFifoIsNeitherWaitedForNorReplaced)
{
  TempTree dir;
  ASSERT_EQ(::mkfifo(dir.path(kProfile).c_str(), 0644), 0);
  expectReadAndSavedQuickly(dir);
  EXPECT_TRUE(S_ISFIFO(statOf(dir.path(kProfile)).st_mode));
  EXPECT_EQ(dir.names(), std::vector<std::string>{kProfile});
}

TEST(ProfileOddFiles, aLinkToADeviceIsNeitherReadNorWrittenThrough)
{
  TempTree dir;
  const struct stat before = statOf("/dev/zero");
  dir.makeLink(kProfile, "/dev/zero");
  expectReadAndSavedQuickly(dir);
  EXPECT_TRUE(S_ISLNK(statOf(dir.path(kProfile)).st_mode));
  const struct stat after = statOf("/dev/zero");
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(dir.names(), std::vector<std::string>{kProfile});
}

TEST(ProfileOddFiles, aHugeFileIsNeitherReadNorReplaced)
{
  // 64 MiB that take no space: a sparse file of zero bytes, no line feed.
  TempTree dir;
  dir.writeFile(kProfile, "[Mirelkan]\nSortBy=Ext\n");
  constexpr off_t kSize = off_t{64} << 20;
  ASSERT_EQ(::truncate(dir.path(kProfile).c_str(), kSize), 0);
  expectReadAndSavedQuickly(dir);
  EXPECT_EQ(statOf(dir.path(kProfile)).st_size, kSize);
  EXPECT_EQ(dir.readFile(kProfile)->substr(0, 22), "[Mirelkan]\nSortBy=Ext\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{kProfile});
}

// A long exclusion list survives any number of runs, and the file neither
// grows nor changes from one save to the next.
TEST(ProfileOddFiles, longLinesSurviveRestartsAndSavesAreStable)
{
  TempTree dir;
  std::string patterns;
  for (int i = 0; patterns.size() < 5000; ++i)
    patterns += "\\build" + std::to_string(i) + ";*.o" + std::to_string(i) + ";";
  const std::string expected = "[Mirelkan]\nExcept=" + patterns + "\nSortBy=Name\n";
  {
    iniFile first(IString(dir.onDriveC(kProfile)));
    first.update(M, "Except", IString(patterns));
    first.update(M, "SortBy", "Name");
    ASSERT_EQ(first.saveNow(), 1);
  }
  ASSERT_EQ(dir.readFile(kProfile), expected);
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    iniFile again(IString(dir.onDriveC(kProfile)));
    IString value;
    EXPECT_EQ(again.returnValue(M, "Except", &value), 1);
    EXPECT_EQ(value.stdString(), patterns);
    again.update(M, "SortBy", "Name");
    EXPECT_EQ(again.saveNow(), 1);
    EXPECT_EQ(dir.readFile(kProfile), expected);
  }
}

// Whatever a hand-edited file holds, a save puts it in the written form, and
// from then on every run saves exactly the same bytes: nothing drifts or
// grows. (The first save may change what a hand-written line means: a line
// "[Mirelkan] x" is no header when read and is written as "[Mirelkan]".)
TEST(ProfileOddFiles, theSavedFormIsAFixedPoint)
{
  const char withZero[] = "Z=1\0hidden\nY=2\r\r\n=only\n";
  const std::string odd[] = {
      "[Mirelkan] trailing\r\nA = B = C\n\n; comment\nK=" + std::string(600, 'v') + " rest\r\n[Other]\nX",
      std::string(withZero, sizeof withZero - 1),
      std::string(1000, '=') + "\n" + std::string(300, 'k') + "\n",
  };
  for (const std::string& content : odd) {
    TempTree dir;
    dir.writeFile(kProfile, content);
    std::optional<std::string> saved[3];
    for (auto& bytes : saved) {
      iniFile profile(IString(dir.onDriveC(kProfile)));
      profile.update(M, "SortBy", "Name");
      ASSERT_EQ(profile.saveNow(), 1);
      bytes = dir.readFile(kProfile);
      ASSERT_TRUE(bytes.has_value());
    }
    EXPECT_EQ(saved[1], saved[2]);
    if (content.find('[') == std::string::npos) {
      EXPECT_EQ(saved[0], saved[1]);
    }
  }
}

}  // namespace
