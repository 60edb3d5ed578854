// Saving the profile: only after an update, whole, in one step, and never
// over a profile that cannot be written.
#include "profile/iniFile.hpp"

#include "tests/support/Host.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using testsupport::kCannotSetUp;
using testsupport::runInChild;
using testsupport::TempTree;

namespace {

const char kProfile[] = "TOOL.INI";
// A form the program would never write, so that a rewrite shows.
const char kHandWritten[] = "[Mirelkan]\nSortBy = Ext   ; by hand\n";
const char kRewritten[] = "[Mirelkan]\nSortBy=Ext\n";

mode_t modeOf(const std::string& host)
{
  struct stat info {};
  return ::stat(host.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(ProfileSave, withoutUpdateWritesNothing)
{
  TempTree dir;
  dir.writeFile(kProfile, kHandWritten);
  iniFile profile(IString(dir.onDriveC(kProfile)));
  IString value;
  profile.returnValue("Mirelkan", "SortBy", &value);
  profile.isYes("Mirelkan", "ShowBytes");
  EXPECT_EQ(profile.saveNow(), 0);
  EXPECT_EQ(dir.readFile(kProfile), kHandWritten);
}

TEST(ProfileSave, withoutUpdateCreatesNoFile)
{
  TempTree dir;
  iniFile profile(IString(dir.onDriveC(kProfile)));
  EXPECT_EQ(profile.saveNow(), 0);
  EXPECT_TRUE(dir.names().empty());
}

TEST(ProfileSave, updateToTheSameValueStillRewrites)
{
  TempTree dir;
  dir.writeFile(kProfile, kHandWritten);
  iniFile profile(IString(dir.onDriveC(kProfile)));
  EXPECT_EQ(profile.update("Mirelkan", "SortBy", "Ext"), 1);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), kRewritten);
}

TEST(ProfileSave, staysMarkedAfterASave)
{
  TempTree dir;
  iniFile profile(IString(dir.onDriveC(kProfile)));
  profile.update("Mirelkan", "SortBy", "Ext");
  EXPECT_EQ(profile.saveNow(), 1);
  dir.writeFile(kProfile, kHandWritten);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), kRewritten);
}

TEST(ProfileSave, keepsThePermissionsOfTheOldFile)
{
  TempTree dir;
  dir.writeFile(kProfile, kHandWritten);
  ASSERT_EQ(::chmod(dir.path(kProfile).c_str(), 0640), 0);
  iniFile profile(IString(dir.onDriveC(kProfile)));
  profile.update("Mirelkan", "SortBy", "Ext");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), kRewritten);
  EXPECT_EQ(modeOf(dir.path(kProfile)), 0640u);
}

TEST(ProfileSave, readOnlyFileStaysAsItWas)
{
  // Refused also when running as root: read-only means that the owner has no
  // write permission, whoever runs the program.
  TempTree dir;
  dir.writeFile(kProfile, kHandWritten);
  ASSERT_EQ(::chmod(dir.path(kProfile).c_str(), 0444), 0);
  iniFile profile(IString(dir.onDriveC(kProfile)));
  profile.update("Mirelkan", "SortBy", "Name");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), kHandWritten);
  EXPECT_EQ(modeOf(dir.path(kProfile)), 0444u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{kProfile});
}

TEST(ProfileSave, readOnlyDirectoryStaysAsItWas)
{
  // A directory whose owner may not write it is refused also for root.
  TempTree dir;
  ASSERT_EQ(::mkdir(dir.path("ro").c_str(), 0755), 0);
  dir.writeFile("ro/TOOL.INI", kHandWritten);
  ASSERT_EQ(::chmod(dir.path("ro").c_str(), 0555), 0);
  iniFile profile(IString(dir.onDriveC("ro/TOOL.INI")));
  profile.update("Mirelkan", "SortBy", "Name");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile("ro/TOOL.INI"), kHandWritten);
  EXPECT_EQ(dir.names("ro"), std::vector<std::string>{kProfile});
}

TEST(ProfileSave, unreachablePlacesAreNotReported)
{
  TempTree dir;
  const IString places[] = {
      IString(dir.onDriveC("no such directory\\TOOL.INI")),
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
  TempTree* dir;
  std::string place;  // the directory, inside dir, that holds the profile
  std::string bigValue;
};

// Saves an update over kHandWritten at place/TOOL.INI and checks that the file
// and its directory are as they were. Exit status 0 when they are.
int saveAndCheckUnchanged(const ChildCase& c)
{
  iniFile profile(IString(c.dir->onDriveC(c.place + "/" + kProfile)));
  profile.update("Mirelkan", "SortBy", "Name");
  if (!c.bigValue.empty()) profile.update("Mirelkan", "Except", IString(c.bigValue));
  if (profile.saveNow() != 1) return 1;
  if (c.dir->readFile(c.place + "/" + kProfile) != kHandWritten) return 2;
  return c.dir->names(c.place) == std::vector<std::string>{kProfile} ? 0 : 3;
}

// Mounts a file system of its own at place, in a mount namespace that ends
// with the child, holding kHandWritten as the profile.
bool mountPrivateMedium(const ChildCase& c, const char* options)
{
  const std::string at = c.dir->path(c.place);
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0) return false;
  c.dir->writeFile(c.place + "/" + kProfile, kHandWritten);
  return true;
}

int readOnlyMediumChild(void* context)
{
  auto& c = *static_cast<ChildCase*>(context);
  if (!mountPrivateMedium(c, "size=1m")) return kCannotSetUp;
  const std::string at = c.dir->path(c.place);
  if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kCannotSetUp;
  return saveAndCheckUnchanged(c);
}

int fullDiskChild(void* context)
{
  auto& c = *static_cast<ChildCase*>(context);
  if (!mountPrivateMedium(c, "size=64k")) return kCannotSetUp;
  return saveAndCheckUnchanged(c);
}

void expectUnchangedInChild(int (*body)(void*), ChildCase& c)
{
  const int status = runInChild(body, &c);
  if (status == kCannotSetUp) GTEST_SKIP() << "this machine cannot set the case up";
  EXPECT_EQ(status, 0) << "1: saveNow did not answer 1, 2: the profile changed, "
                          "3: something was left beside it";
}

TEST(ProfileSave, readOnlyMediumStaysAsItWas)
{
  TempTree dir;
  ASSERT_EQ(::mkdir(dir.path("medium").c_str(), 0755), 0);
  ChildCase c{&dir, "medium", ""};
  expectUnchangedInChild(readOnlyMediumChild, c);
}

TEST(ProfileSave, fullDiskLeavesTheOldProfileWhole)
{
  TempTree dir;
  ASSERT_EQ(::mkdir(dir.path("small").c_str(), 0755), 0);
  ChildCase c{&dir, "small", std::string(256 * 1024, 'x')};
  expectUnchangedInChild(fullDiskChild, c);
}

}  // namespace
