/*
 * Checks the directory calls: DosCreateDir, DosQueryCurrentDisk and DosQueryCurrentDir, and how
 * they and the file calls answer for a drive whose root is gone. The current drive and directory
 * follow from the process's working directory and the drive map, so the fixture gives each test
 * its own of both, with D on a directory that exists and E on one that does not. Tests change the
 * working directory first and then ask.
 */
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

using testsupport::ScopedCwd;
using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

TEST(CreateDir, CreatesOneLevel)
{
  TempTree tree;
  EXPECT_EQ(DosCreateDir(tree.onDriveC("new").c_str(), nullptr), NO_ERROR);
  EXPECT_TRUE(std::filesystem::is_directory(tree.path("new")));
  // A name already taken gives ERROR_ACCESS_DENIED, whether a directory or a file holds it.
  EXPECT_EQ(DosCreateDir(tree.onDriveC("new").c_str(), nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosCreateDir(tree.onDriveC("a\\b").c_str(), nullptr), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(tree.exists("a"));
  tree.writeFile("file");
  EXPECT_EQ(DosCreateDir(tree.onDriveC("file").c_str(), nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosCreateDir(tree.onDriveC("file\\sub").c_str(), nullptr), ERROR_PATH_NOT_FOUND);
  // The longest name the host takes, a byte that is not UTF-8 and a line break: each must reach
  // the host unchanged, which the look at the host path confirms.
  for (const std::string& name : {std::string(255, 'd'), std::string("bad\xff"), std::string("new\nline")}) {
    EXPECT_EQ(DosCreateDir(tree.onDriveC(name).c_str(), nullptr), NO_ERROR);
    EXPECT_TRUE(std::filesystem::is_directory(tree.path(name)));
  }
  EXPECT_EQ(DosCreateDir(tree.onDriveC(std::string(256, 'd')).c_str(), nullptr), ERROR_FILENAME_EXCED_RANGE);
  EXPECT_EQ(DosCreateDir("Q:\\x", nullptr), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosCreateDir(nullptr, nullptr), ERROR_INVALID_PARAMETER);
  // Any non-null second argument will do here: it is refused before the directory is made.
  int attributes = 0;
  EXPECT_EQ(DosCreateDir(tree.onDriveC("with").c_str(), &attributes), ERROR_EAS_NOT_SUPPORTED);
  EXPECT_FALSE(tree.exists("with"));
}

// Runs with a working directory and drive map of its own.
class CurrentDirTest : public ::testing::Test {
protected:
  CurrentDirTest()
  {
    tree.makeDir("work/sub");
    // "work" is made first and "absent" never, so D is ready and E is in the map without a root.
    drives_.set(("D=" + tree.path("work") + ",E=" + tree.path("absent")).c_str());
  }

  // Declared before cwd_ and drives_ and therefore destroyed after them: the working directory and
  // the map are put back while the tree still exists.
  TempTree tree;

private:
  ScopedCwd cwd_;
  ScopedEnv drives_{"MIRELKAN_DRIVES", std::getenv("MIRELKAN_DRIVES"), dos::reloadDriveMap};
};

TEST_F(CurrentDirTest, CurrentDiskAndDriveMap)
{
  ULONG disk = 0, map = 0;
  ASSERT_EQ(::chdir(tree.path("work/sub").c_str()), 0);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), NO_ERROR);
  // "work/sub" lies below C's root "/" as well as below D's; the drive with the nearer root is the
  // current one.
  EXPECT_EQ(disk, 4u);
  // Bit 0 stands for A, so C, D and E are bits 2, 3 and 4, together 28. E counts although its root
  // is missing.
  EXPECT_EQ(map, (1u << 2) | (1u << 3) | (1u << 4));
  ASSERT_EQ(::chdir(tree.root().c_str()), 0);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), NO_ERROR);
  EXPECT_EQ(disk, 3u);
  EXPECT_EQ(DosQueryCurrentDisk(nullptr, &map), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(CurrentDirTest, CurrentDirectoryAndBufferSizes)
{
  ASSERT_EQ(::chdir(tree.path("work/sub").c_str()), 0);
  const std::string expected = "sub";
  const ULONG needed = static_cast<ULONG>(expected.size() + 1);
  // "sub" and its zero need 4 bytes, so the sizes tried are 0, 1 and 3. Each must report 4 and
  // leave the buffer alone, not fill it in part.
  for (ULONG size : {0u, 1u, needed - 1}) {
    BYTE buffer[16];
    std::memset(buffer, 0xAA, sizeof buffer);
    // The size goes in and the needed size comes out through the same variable, so it is set again
    // for each call.
    ULONG room = size;
    EXPECT_EQ(DosQueryCurrentDir(4, buffer, &room), ERROR_BUFFER_OVERFLOW) << size;
    EXPECT_EQ(room, needed);
    EXPECT_EQ(buffer[0], 0xAA);
  }
  BYTE buffer[16];
  std::memset(buffer, 0xAA, sizeof buffer);
  ULONG room = needed;
  // Drive 0 means the current drive, which is D here, the same as the 4 used above. The byte after
  // the zero shows that no more than 4 were written.
  ASSERT_EQ(DosQueryCurrentDir(0, buffer, &room), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "sub");
  EXPECT_EQ(buffer[needed], 0xAA);

  // Drive C is not the current drive here: its current directory is its root.
  room = sizeof buffer;
  ASSERT_EQ(DosQueryCurrentDir(3, buffer, &room), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "");

  ASSERT_EQ(::chdir(tree.root().c_str()), 0);
  char path[4200];
  room = sizeof path;
  ASSERT_EQ(DosQueryCurrentDir(3, reinterpret_cast<PBYTE>(path), &room), NO_ERROR);
  std::string drive = tree.onDriveC();
  // Drops "C:\\", as the call gives a directory without its drive and leading backslash.
  EXPECT_EQ(std::string(path), drive.substr(3));

  room = sizeof buffer;
  EXPECT_EQ(DosQueryCurrentDir(5, buffer, &room), ERROR_NOT_READY);  // its root is missing
  // 6 is drive F, which the map does not have, and 27 lies past Z. Both are invalid, unlike E
  // above, which is mapped but not ready.
  EXPECT_EQ(DosQueryCurrentDir(6, buffer, &room), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosQueryCurrentDir(27, buffer, &room), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosQueryCurrentDir(3, buffer, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryCurrentDir(3, nullptr, &room), ERROR_INVALID_PARAMETER);
}

}  // namespace

namespace {

APIRET findOne(const std::string& spec)
{
  HDIR dir = HDIR_CREATE;
  FILEFINDBUF3 record;
  ULONG count = 1;
  APIRET rc = DosFindFirst(spec.c_str(), &dir, 0x37, &record, sizeof record, &count, FIL_STANDARD);
  // Only a search that succeeded has a handle to close.
  if (rc == NO_ERROR) DosFindClose(dir);
  return rc;
}

// Drive E is mapped to a directory that is gone, as a stick that is not
// mounted: nothing on it is merely missing (a caller would take its files for
// deleted), and its root is never made.
TEST_F(CurrentDirTest, ADriveWhoseDirectoryIsGoneIsNotReady)
{
  // The calls run while the array is being filled, in the order of the rows; the loop only
  // compares. The rows on D are the counterpart: there the root exists, so a missing directory is
  // ERROR_PATH_NOT_FOUND.
  struct Case {
    const char* what;
    APIRET rc;
    APIRET expected;
  } cases[] = {
      {"find E:\\X", findOne("E:\\X"), ERROR_NOT_READY},
      {"find E:\\SUB\\X", findOne("E:\\SUB\\X"), ERROR_NOT_READY},
      {"find E:\\*", findOne("E:\\*"), ERROR_NOT_READY},
      {"find D:\\gone\\X", findOne("D:\\gone\\X"), ERROR_PATH_NOT_FOUND},
      {"create E:\\", DosCreateDir("E:\\", nullptr), ERROR_NOT_READY},
      {"create E:", DosCreateDir("E:", nullptr), ERROR_NOT_READY},
      {"create E:\\NEW", DosCreateDir("E:\\NEW", nullptr), ERROR_NOT_READY},
      {"create D:\\", DosCreateDir("D:\\", nullptr), ERROR_ACCESS_DENIED},
      {"create D:\\gone\\NEW", DosCreateDir("D:\\gone\\NEW", nullptr), ERROR_PATH_NOT_FOUND},
      {"delete E:\\X", DosDelete("E:\\X"), ERROR_NOT_READY},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rc, c.expected) << c.what;

  HFILE file = 0;
  ULONG action = 0;
  // Creating is allowed by the flags, so only the missing root can stop the call.
  EXPECT_EQ(DosOpen("E:\\TOLVARN.PAR", &file, &action, 0, FILE_NORMAL,
                    OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                    OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, nullptr),
            ERROR_NOT_READY);
  tree.writeFile("work/source", "content");
  EXPECT_EQ(DosCopy("D:\\source", "E:\\source", DCPY_EXISTING), ERROR_NOT_READY);
  // Looked at last, after every call that might have made the root on its way.
  EXPECT_FALSE(tree.exists("absent"));
}

}  // namespace
