#include "dos/dos.hpp"

#include "testtree.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

TEST(CreateDir, CreatesOneLevel)
{
  TestTree tree;
  EXPECT_EQ(DosCreateDir(tree.drive("new").c_str(), nullptr), NO_ERROR);
  EXPECT_TRUE(std::filesystem::is_directory(tree.host("new")));
  EXPECT_EQ(DosCreateDir(tree.drive("new").c_str(), nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosCreateDir(tree.drive("a\\b").c_str(), nullptr), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(tree.exists("a"));
  tree.file("file");
  EXPECT_EQ(DosCreateDir(tree.drive("file").c_str(), nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosCreateDir(tree.drive("file\\sub").c_str(), nullptr), ERROR_PATH_NOT_FOUND);
  for (const std::string& name : {std::string(255, 'd'), std::string("bad\xff"), std::string("new\nline")}) {
    EXPECT_EQ(DosCreateDir(tree.drive(name).c_str(), nullptr), NO_ERROR);
    EXPECT_TRUE(std::filesystem::is_directory(tree.host(name)));
  }
  EXPECT_EQ(DosCreateDir(tree.drive(std::string(256, 'd')).c_str(), nullptr), ERROR_FILENAME_EXCED_RANGE);
  EXPECT_EQ(DosCreateDir("Q:\\x", nullptr), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosCreateDir(nullptr, nullptr), ERROR_INVALID_PARAMETER);
  int attributes = 0;
  EXPECT_EQ(DosCreateDir(tree.drive("with").c_str(), &attributes), ERROR_EAS_NOT_SUPPORTED);
  EXPECT_FALSE(tree.exists("with"));
}

// Runs with a working directory and drive map of its own.
class CurrentDirTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    char buffer[PATH_MAX];
    ASSERT_NE(::getcwd(buffer, sizeof buffer), nullptr);
    savedCwd = buffer;
    const char* env = std::getenv("MIRELKAN_DRIVES");
    if (env != nullptr) savedDrives = env;
    hadDrives = env != nullptr;
    tree.dir("work");
    tree.dir("work/sub");
    std::string drives = "D=" + tree.host("work") + ",E=" + tree.host("absent");
    ::setenv("MIRELKAN_DRIVES", drives.c_str(), 1);
    dos::reloadDriveMap();
  }
  void TearDown() override
  {
    ASSERT_EQ(::chdir(savedCwd.c_str()), 0);
    if (hadDrives)
      ::setenv("MIRELKAN_DRIVES", savedDrives.c_str(), 1);
    else
      ::unsetenv("MIRELKAN_DRIVES");
    dos::reloadDriveMap();
  }

  TestTree tree;
  std::string savedCwd, savedDrives;
  bool hadDrives = false;
};

TEST_F(CurrentDirTest, CurrentDiskAndDriveMap)
{
  ULONG disk = 0, map = 0;
  ASSERT_EQ(::chdir(tree.host("work/sub").c_str()), 0);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), NO_ERROR);
  EXPECT_EQ(disk, 4u);
  EXPECT_EQ(map, (1u << 2) | (1u << 3) | (1u << 4));
  ASSERT_EQ(::chdir(tree.host().c_str()), 0);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), NO_ERROR);
  EXPECT_EQ(disk, 3u);
  EXPECT_EQ(DosQueryCurrentDisk(nullptr, &map), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(CurrentDirTest, CurrentDirectoryAndBufferSizes)
{
  ASSERT_EQ(::chdir(tree.host("work/sub").c_str()), 0);
  const std::string expected = "sub";
  const ULONG needed = static_cast<ULONG>(expected.size() + 1);
  for (ULONG size : {0u, 1u, needed - 1}) {
    BYTE buffer[16];
    std::memset(buffer, 0xAA, sizeof buffer);
    ULONG room = size;
    EXPECT_EQ(DosQueryCurrentDir(4, buffer, &room), ERROR_BUFFER_OVERFLOW) << size;
    EXPECT_EQ(room, needed);
    EXPECT_EQ(buffer[0], 0xAA);
  }
  BYTE buffer[16];
  std::memset(buffer, 0xAA, sizeof buffer);
  ULONG room = needed;
  ASSERT_EQ(DosQueryCurrentDir(0, buffer, &room), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "sub");
  EXPECT_EQ(buffer[needed], 0xAA);

  // Drive C is not the current drive here: its current directory is its root.
  room = sizeof buffer;
  ASSERT_EQ(DosQueryCurrentDir(3, buffer, &room), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "");

  ASSERT_EQ(::chdir(tree.host().c_str()), 0);
  char path[4200];
  room = sizeof path;
  ASSERT_EQ(DosQueryCurrentDir(3, reinterpret_cast<PBYTE>(path), &room), NO_ERROR);
  std::string drive = tree.drive();
  EXPECT_EQ(std::string(path), drive.substr(3));

  room = sizeof buffer;
  EXPECT_EQ(DosQueryCurrentDir(5, buffer, &room), ERROR_NOT_READY);  // its root is missing
  EXPECT_EQ(DosQueryCurrentDir(6, buffer, &room), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosQueryCurrentDir(27, buffer, &room), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosQueryCurrentDir(3, buffer, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryCurrentDir(3, nullptr, &room), ERROR_INVALID_PARAMETER);
}

}  // namespace
