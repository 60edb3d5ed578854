// Where the profile lives: beside the executable, named after it.
#include "profile/iniFile.hpp"

#include "dos/drives.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

TEST(ProfilePath, followsTheExecutablesName)
{
  const struct {
    const char* module;
    const char* profile;
  } cases[] = {
      {"D:\\APPS\\TOOL.EXE", "D:\\APPS\\TOOL.INI"},
      // A dot in a directory name is no extension of the file name.
      {"C:\\home\\me\\.local\\bin\\mirelkan", "C:\\home\\me\\.local\\bin\\mirelkan.INI"},
      {"C:\\bin\\mirelkan", "C:\\bin\\mirelkan.INI"},
      {"C:\\bin\\a.b.c", "C:\\bin\\a.b.INI"},
      {"C:\\bin\\TOOL.", "C:\\bin\\TOOL.INI"},
      {"C:\\bin\\.tool", "C:\\bin\\.tool.INI"},
      {"C:\\bin.d\\tool", "C:\\bin.d\\tool.INI"},
      {"C:\\同期\\ツール.exe", "C:\\同期\\ツール.INI"},
      {"C:TOOL.EXE", "C:TOOL.INI"},
      {"TOOL.EXE", "TOOL.INI"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(profilePathForModule(c.module), c.profile) << c.module;
}

TEST(ProfilePath, theProgramsProfileIsBesideItsExecutable)
{
  char host[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", host, sizeof host - 1), 0);
  iniFile profile;
  EXPECT_EQ(profile.fileName, profilePathForModule(IString(dos::driveFormOfHost(host))));
  EXPECT_EQ(profile.fileName.subString(1, 3), "C:\\");
}

}  // namespace
