/*
 * Checks how paths in drive form and host paths are turned into each other under the map in
 * MIRELKAN_DRIVES. Each test sets the map it needs through the fixture, then the working directory
 * where relative paths or the current drive matter, and only then asks. The answers depend on
 * both, so the order counts and the fixture restores them.
 */
#include "dos/drives.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using testsupport::ScopedCwd;
using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

// Runs a test with the working directory and MIRELKAN_DRIVES it needs and
// restores both afterwards.
class DriveMapTest : public ::testing::Test {
protected:
  void useDrives(const char* spec) { drives_.set(spec); }

private:
  ScopedCwd cwd_;
  // Kept as it is until a test names a map of its own.
  ScopedEnv drives_{"MIRELKAN_DRIVES", std::getenv("MIRELKAN_DRIVES"), dos::reloadDriveMap};
};

TEST_F(DriveMapTest, EntriesOfTheVariable)
{
  // One entry of each kind: a small letter, a slash at the end, a doubled slash, the fixed drive
  // C, a relative root, an empty one, an entry without "=", and H twice, where the later entry
  // wins.
  useDrives("a=/media/stick/,D=/srv//data,C=/tmp,E=relative,F=,G/x,H=/first,H=/second");
  EXPECT_EQ(dos::driveRoot('A'), "/media/stick");
  EXPECT_EQ(dos::driveRoot('a'), "/media/stick");
  EXPECT_EQ(dos::driveRoot('D'), "/srv/data");
  EXPECT_EQ(dos::driveRoot('C'), "/");  // C cannot be remapped
  EXPECT_EQ(dos::driveRoot('E'), "");   // relative roots are ignored
  EXPECT_EQ(dos::driveRoot('F'), "");
  EXPECT_EQ(dos::driveRoot('G'), "");
  EXPECT_EQ(dos::driveRoot('H'), "/second");
  // A drive without an entry and a character that is no letter both give an empty root, not an
  // error.
  EXPECT_EQ(dos::driveRoot('Z'), "");
  EXPECT_EQ(dos::driveRoot('1'), "");
}

TEST_F(DriveMapTest, HostPathsOfDriveFormPaths)
{
  useDrives("A=/media/stick,D=/srv/data");
  // The row without a drive is resolved on the current drive; from "/" that is C.
  ASSERT_EQ(chdir("/"), 0);
  struct Case {
    const char* path;
    APIRET rc;
    const char* host;
  } cases[] = {
      {"C:\\WORK", 0, "/WORK"},
      {"c:/home/me\\work\\", 0, "/home/me/work"},
      {"C:\\", 0, "/"},
      {"C:", 0, "/"},
      {"A:\\", 0, "/media/stick"},
      {"A:", 0, "/media/stick"},
      {"A:\\SRC\\\\LIB\\.\\X.C", 0, "/media/stick/SRC/LIB/X.C"},
      {"A:\\..\\..\\etc\\passwd", 0, "/media/stick/etc/passwd"},  // never above the drive's root
      {"A:\\a\\..\\b", 0, "/media/stick/b"},
      {"D:\\my file.txt", 0, "/srv/data/my file.txt"},
      {"\\usr\\bin", 0, "/usr/bin"},  // no drive: the current drive
      {"B:\\x", 15, ""},
      {"1:\\x", 15, ""},
      {"", 123, ""},
  };
  for (const Case& c : cases) {
    // The starting value shows that a refused path leaves the result as it was, neither cleared
    // nor half filled.
    std::string host = "untouched";
    EXPECT_EQ(dos::hostPathOf(c.path, host), c.rc) << c.path;
    EXPECT_EQ(host, c.rc == 0 ? std::string(c.host) : std::string("untouched")) << c.path;
  }
}

TEST_F(DriveMapTest, LengthLimits)
{
  std::string name255(255, 'n');
  std::string host;
  EXPECT_EQ(dos::hostPathOf(("C:\\" + name255).c_str(), host), 0u);
  EXPECT_EQ(host, "/" + name255);
  // The limit holds for a single component: 255 bytes pass and 256 are refused with 206.
  EXPECT_EQ(dos::hostPathOf(("C:\\" + name255 + "x").c_str(), host), 206u);
  std::string deep;
  // Twenty components of 256 bytes with their separators make 5120, more than the 4096 of the
  // host's PATH_MAX, though each name alone would be allowed.
  for (int i = 0; i < 20; ++i) deep += "\\" + name255;
  EXPECT_EQ(dos::hostPathOf(("C:" + deep).c_str(), host), 206u);
}

TEST_F(DriveMapTest, CurrentDriveAndDirectoryFollowTheWorkingDirectory)
{
  namespace fs = std::filesystem;
  TempTree tree;
  const fs::path top = tree.root();
  tree.makeDir("stick/sub/deeper");
  useDrives(("A=" + (top / "stick").string()).c_str());

  ASSERT_EQ(chdir((top / "stick" / "sub" / "deeper").c_str()), 0);
  // Drives count from 1 for A. The directory lies below C's root as well, but the deeper root of A
  // decides.
  EXPECT_EQ(dos::currentDriveNumber(), 1u);
  std::string dir = "x";
  EXPECT_EQ(dos::currentDirectoryOf(0, dir), 0u);
  EXPECT_EQ(dir, "sub\\deeper");
  // dir still holds "sub\\deeper" from the call before, so the empty answer proves that it is
  // overwritten.
  EXPECT_EQ(dos::currentDirectoryOf(3, dir), 0u);  // other drives: their root
  EXPECT_EQ(dir, "");
  // Drive 2 is B, which has no entry in this map.
  EXPECT_EQ(dos::currentDirectoryOf(2, dir), 15u);

  std::string host;
  EXPECT_EQ(dos::hostPathOf("X.TXT", host), 0u);
  EXPECT_EQ(host, (top / "stick" / "sub" / "deeper" / "X.TXT").string());
  EXPECT_EQ(dos::hostPathOf("C:X.TXT", host), 0u);  // drive C's current directory is its root
  EXPECT_EQ(host, "/X.TXT");

  ASSERT_EQ(chdir(top.c_str()), 0);
  EXPECT_EQ(dos::currentDriveNumber(), 3u);
  EXPECT_EQ(dos::currentDirectoryOf(0, dir), 0u);
  // The expected value is derived from the tree's own place, with "C:\\" cut off, because that
  // place changes from run to run.
  EXPECT_EQ(dir, dos::driveFormOfHost(top.string()).substr(3));
}

TEST_F(DriveMapTest, UserTypedDirectoriesBecomeDriveForm)
{
  useDrives("A=/home/me");
  // The relative row is completed with the working directory, so that has to be a known one.
  ASSERT_EQ(chdir("/tmp"), 0);
  struct Case {
    const char* typed;
    const char* held;
  } cases[] = {
      {"/home/me/work", "A:\\work"},
      {"/home/me", "A:\\"},
      {"/home/meter", "C:\\home\\meter"},  // a prefix only counts at a component boundary
      {"/srv//x/./y/../z/", "C:\\srv\\x\\z"},
      {"/", "C:\\"},
      {"C:/x/y", "C:\\x\\y"},
      {"a:\\stick\\", "a:\\stick\\"},
      {"relative/dir", "C:\\tmp\\relative\\dir"},
      {"", ""},
  };
  // Host paths are cleaned by their text alone, so "/srv//x/./y/../z/" becomes "C:\\srv\\x\\z"
  // although nothing of it needs to exist. A path already in drive form only has its slashes
  // turned: "a:\\stick\\" keeps its small letter and its last backslash. Empty stays empty and
  // does not become the working directory.
  for (const Case& c : cases) EXPECT_EQ(DosDriveFormOfUserPath(c.typed), c.held) << c.typed;
}

}  // namespace
