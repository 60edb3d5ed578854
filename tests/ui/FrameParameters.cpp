// The command line: which arguments set the directories and the switches,
// and which count for nothing.
#include "FrameFixture.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include "dos/drives.hpp"
#include "ioc/IStaticText.hpp"
#include "ui/MirelkanView.hpp"

namespace {

class FrameParameters : public FrameTest {};

// What a directory holds when no argument names it.
constexpr char kUntouched[] = "C:\\UNTOUCHED";

struct ParameterCase {
  std::vector<std::string> arguments;
  std::string dir1 = kUntouched;
  std::string dir2 = kUntouched;
  char scan = 0;
  char commit = 0;
};

TEST_F(FrameParameters, EachArgumentCountsByItsFirstThreeCharacters)
{
  const testsupport::ScopedEnv drives("MIRELKAN_DRIVES", nullptr, dos::reloadDriveMap);
  const testsupport::TempTree work("mirelkan-cwd");
  const testsupport::ScopedCwd cwd(work.root());
  MirelkanFrame& frame = *makeFrame();
  const std::string here = work.onDriveC();

  const ParameterCase cases[] = {
      {{}},
      {{"-d:C:\\WORK"}, "C:\\WORK"},
      {{"-D:C:\\WORK", "-p:A:\\"}, "C:\\WORK", "A:\\"},
      {{"-P:"}, kUntouched, ""},
      {{"-D:"}, ""},
      // A later argument for the same directory wins; a bare name is a
      // relative host path, below the working directory.
      {{"-D:A", "-D:B"}, here + "\\B"},
      // Typed in the host's form: held in the drive form.
      {{"-D:/tmp/x"}, "C:\\tmp\\x"},
      {{"-P:/"}, kUntouched, "C:\\"},
      {{"-D:C:/x/y"}, "C:\\x\\y"},
      {{"-S:X"}},
      {{"-X:Y"}},
      {{"-s"}, kUntouched, kUntouched, 1},
      {{"-Sfoo"}, kUntouched, kUntouched, 1},
      {{"-C"}, kUntouched, kUntouched, 0, 1},
      {{"-cX"}, kUntouched, kUntouched, 0, 1},
      {{"-S", "-C"}, kUntouched, kUntouched, 1, 1},
      {{"-"}},
      {{"/S"}},
      {{"S"}},
      {{"-L"}},
      {{"-l"}},
      {{"-Q"}},
      // A switch once set stays set.
      {{"-S", "-L", "-x"}, kUntouched, kUntouched, 1},
  };
  for (const ParameterCase& row : cases) {
    std::string shown;
    std::vector<const char*> argv{"mirelkan"};
    for (const std::string& argument : row.arguments) {
      argv.push_back(argument.c_str());
      shown += argument + " ";
    }
    frame.dir1 = kUntouched;
    frame.dir2 = kUntouched;
    frame.scanAndExit = 0;
    frame.commitAndExit = 0;
    frame.readParameters(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(frame.dir1, row.dir1) << shown;
    EXPECT_EQ(frame.dir2, row.dir2) << shown;
    EXPECT_EQ(frame.scanAndExit, row.scan) << shown;
    EXPECT_EQ(frame.commitAndExit, row.commit) << shown;
  }
}

TEST_F(FrameParameters, TheProgramsOwnNameIsNotAnArgument)
{
  MirelkanFrame& frame = *makeFrame();
  const char* argv[] = {"-S", "-D:C:\\X"};
  frame.readParameters(1, argv);
  EXPECT_EQ(frame.scanAndExit, 0);
  EXPECT_EQ(frame.dir1, "");
}

TEST_F(FrameParameters, TheTitlesShowTheDirectoriesOfTheCommandLine)
{
  const testsupport::ScopedEnv drives("MIRELKAN_DRIVES", nullptr, dos::reloadDriveMap);
  MirelkanFrame& frame = *makeFrame({"-D:/tmp/x", "-L", "-P:C:\\WORK"});
  EXPECT_EQ(frame.dir1, "C:\\tmp\\x");
  EXPECT_EQ(frame.dir2, "C:\\WORK");
  EXPECT_EQ(frame.view1->titleText->text(), "[C:\\tmp\\x] からコピーされるファイル");
  EXPECT_EQ(frame.view2->titleText->text(), "[C:\\WORK] からコピーされるファイル");
  EXPECT_EQ(frame.scanAndExit, 0);
  EXPECT_EQ(frame.commitAndExit, 0);
  EXPECT_EQ(frame.busy.load(), 0);
}

}  // namespace
