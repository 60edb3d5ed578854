// Saving the profile: only after an update, whole, in one step, and never
// over a profile that cannot be written.
#include "profile/iniFile.hpp"

#include "tempdir.hpp"

#include <gtest/gtest.h>

#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kProfile[] = "TOOL.INI";
// A form the program would never write, so that a rewrite shows.
const char kHandWritten[] = "[Mirelkan]\nSortBy = Ext   ; by hand\n";
const char kRewritten[] = "[Mirelkan]\nSortBy=Ext\n";

mode_t modeOf(const std::string& host) {
  struct stat info {};
  return ::stat(host.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(ProfileSave, withoutUpdateWritesNothing) {
  TempDir dir;
  dir.write(kProfile, kHandWritten);
  iniFile profile(dir.drivePath(kProfile));
  IString value;
  profile.returnValue("Mirelkan", "SortBy", &value);
  profile.isYes("Mirelkan", "ShowBytes");
  EXPECT_EQ(profile.saveNow(), 0);
  EXPECT_EQ(dir.read(kProfile), kHandWritten);
}

TEST(ProfileSave, withoutUpdateCreatesNoFile) {
  TempDir dir;
  iniFile profile(dir.drivePath(kProfile));
  EXPECT_EQ(profile.saveNow(), 0);
  EXPECT_TRUE(dir.names().empty());
}

TEST(ProfileSave, updateToTheSameValueStillRewrites) {
  TempDir dir;
  dir.write(kProfile, kHandWritten);
  iniFile profile(dir.drivePath(kProfile));
  EXPECT_EQ(profile.update("Mirelkan", "SortBy", "Ext"), 1);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.read(kProfile), kRewritten);
}

TEST(ProfileSave, staysMarkedAfterASave) {
  TempDir dir;
  iniFile profile(dir.drivePath(kProfile));
  profile.update("Mirelkan", "SortBy", "Ext");
  EXPECT_EQ(profile.saveNow(), 1);
  dir.write(kProfile, kHandWritten);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.read(kProfile), kRewritten);
}

TEST(ProfileSave, keepsThePermissionsOfTheOldFile) {
  TempDir dir;
  dir.write(kProfile, kHandWritten);
  ASSERT_EQ(::chmod(dir.host(kProfile).c_str(), 0640), 0);
  iniFile profile(dir.drivePath(kProfile));
  profile.update("Mirelkan", "SortBy", "Ext");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.read(kProfile), kRewritten);
  EXPECT_EQ(modeOf(dir.host(kProfile)), 0640u);
}

TEST(ProfileSave, readOnlyFileStaysAsItWas) {
  // Refused also when running as root: read-only means that the owner has no
  // write permission, whoever runs the program.
  TempDir dir;
  dir.write(kProfile, kHandWritten);
  ASSERT_EQ(::chmod(dir.host(kProfile).c_str(), 0444), 0);
  iniFile profile(dir.drivePath(kProfile));
  profile.update("Mirelkan", "SortBy", "Name");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.read(kProfile), kHandWritten);
  EXPECT_EQ(modeOf(dir.host(kProfile)), 0444u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{kProfile});
}

TEST(ProfileSave, readOnlyDirectoryStaysAsItWas) {
  // A directory whose owner may not write it is refused also for root.
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.host("ro").c_str(), 0755), 0);
  dir.write("ro/TOOL.INI", kHandWritten);
  ASSERT_EQ(::chmod(dir.host("ro").c_str(), 0555), 0);
  iniFile profile(dir.drivePath("ro/TOOL.INI"));
  profile.update("Mirelkan", "SortBy", "Name");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.read("ro/TOOL.INI"), kHandWritten);
  EXPECT_EQ(dir.names("ro"), std::vector<std::string>{kProfile});
}

TEST(ProfileSave, unreachablePlacesAreNotReported) {
  TempDir dir;
  const IString places[] = {
      dir.drivePath("no such directory\\TOOL.INI"),
      IString("Q:\\TOOL.INI"),  // a drive that is not mapped
      IString(),
  };
  for (const IString& place : places) {
    iniFile profile(place);
    EXPECT_EQ(profile.lines, nullptr) << place;
    profile.update("Mirelkan", "SortBy", "Name");
    EXPECT_EQ(profile.saveNow(), 1) << place;
  }
  EXPECT_TRUE(dir.names().empty());
}

// --- Cases that need a process of their own ---------------------------------

struct ChildCase {
  TempDir* dir;
  std::string place;  // the directory, inside dir, that holds the profile
  std::string bigValue;
};

// Saves an update over kHandWritten at place/TOOL.INI and checks that the file
// and its directory are as they were. Exit status 0 when they are.
int saveAndCheckUnchanged(const ChildCase& c) {
  iniFile profile(c.dir->drivePath(c.place + "/" + kProfile));
  profile.update("Mirelkan", "SortBy", "Name");
  if (!c.bigValue.empty())
    profile.update("Mirelkan", "Except", IString(c.bigValue));
  if (profile.saveNow() != 1)
    return 1;
  if (c.dir->read(c.place + "/" + kProfile) != kHandWritten)
    return 2;
  return c.dir->names(c.place) == std::vector<std::string>{kProfile} ? 0 : 3;
}

// Mounts a file system of its own at place, in a mount namespace that ends
// with the child, holding kHandWritten as the profile.
bool mountPrivateMedium(const ChildCase& c, const char* options) {
  const std::string at = c.dir->host(c.place);
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return false;
  if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0)
    return false;
  c.dir->write(c.place + "/" + kProfile, kHandWritten);
  return true;
}

int readOnlyMediumChild(void* context) {
  auto& c = *static_cast<ChildCase*>(context);
  if (!mountPrivateMedium(c, "size=1m"))
    return kCannotSetUp;
  const std::string at = c.dir->host(c.place);
  if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return kCannotSetUp;
  return saveAndCheckUnchanged(c);
}

int fullDiskChild(void* context) {
  auto& c = *static_cast<ChildCase*>(context);
  if (!mountPrivateMedium(c, "size=64k"))
    return kCannotSetUp;
  return saveAndCheckUnchanged(c);
}

void expectUnchangedInChild(int (*body)(void*), ChildCase& c) {
  const int status = runInChild(body, &c);
  if (status == kCannotSetUp)
    GTEST_SKIP() << "this machine cannot set the case up";
  EXPECT_EQ(status, 0) << "1: saveNow did not answer 1, 2: the profile changed, "
                          "3: something was left beside it";
}

TEST(ProfileSave, readOnlyMediumStaysAsItWas) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.host("medium").c_str(), 0755), 0);
  ChildCase c{&dir, "medium", ""};
  expectUnchangedInChild(readOnlyMediumChild, c);
}

TEST(ProfileSave, fullDiskLeavesTheOldProfileWhole) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.host("small").c_str(), 0755), 0);
  ChildCase c{&dir, "small", std::string(256 * 1024, 'x')};
  expectUnchangedInChild(fullDiskChild, c);
}

}  // namespace
