// The unattended runs of the real program: -S lists both sides and ends,
// -C commits and ends, with or without a display; a pair that is not two
// directories apart is refused before anything is read or written; without
// -S or -C and without a display the program says that it needs one.
#include "ProgramRun.hpp"

#include "tests/support/FileTimes.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

using testsupport::TempTree;

const std::string kSelected = "●　　　";
const std::string kCopied = "COPIED  ";
const std::string kCopyFailed = "COPY失敗";

std::string heading(const std::string& dir)
{
  return dir + " の結果";
}

// A listing line of an item without the size column and with an ASCII
// name: the reason mark and the state text take 10 columns, so the cut
// after column 23 falls behind the name's 13th character.
std::string itemLine(const std::string& mark, const std::string& state, const std::string& name)
{
  std::string head = name.substr(0, 13);
  head.resize(13, ' ');
  return mark + state + head + " " + (name.size() > 13 ? name.substr(13) : "");
}

// Every name below the root with the contents of each file, to show that a
// run left a tree as it was.
std::map<std::string, std::string> snapshot(const TempTree& tree)
{
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(tree.root())) {
    const std::string relative = fs::relative(entry.path(), tree.root()).string();
    found[relative] = entry.is_regular_file() ? tree.readFile(relative).value_or("?") : "<dir>";
  }
  return found;
}

// A pair under `data`: left holds a newer file, a file the right side lacks
// and one equal to its partner; right holds a file in a directory the left
// side lacks. Sorted by name, the left list is new.txt, only.txt and the
// right list sub\theirs.txt, whose name is cut after "sub\theirs.tx".
void buildPair(const TempTree& data)
{
  const std::time_t base = testsupport::baseTime();
  data.writeFile("left/new.txt", "new", base + 3600);
  data.writeFile("right/new.txt", "old", base);
  data.writeFile("left/only.txt", "only", base);
  data.writeFile("left/same.txt", "same", base);
  data.writeFile("right/same.txt", "same", base);
  data.writeFile("right/sub/theirs.txt", "theirs", base);
}

class Unattended : public ::testing::Test {
protected:
  void SetUp() override
  {
    buildPair(data);
    home.writeProfile("[Mirelkan]\nSortBy=Name\n");
  }

  std::vector<std::string> pairArguments(const std::string& left = "left", const std::string& right = "right") const
  {
    return {"-D:" + data.path(left), "-P:" + data.path(right)};
  }

  TempTree data{"mirelkan-pair"};
  ProgramHome home;
};

TEST_F(Unattended, ScanListsBothSidesAndChangesNothing)
{
  const auto before = snapshot(data);
  std::vector<std::string> arguments = pairArguments();
  arguments.push_back("-S");
  const ProgramResult result = home.run(arguments);
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> expected = {
      heading(data.onDriveC("left")),
      itemLine("新", kSelected, "new.txt"),
      itemLine("無", kSelected, "only.txt"),
      heading(data.onDriveC("right")),
      itemLine("デ", kSelected, "sub\\theirs.txt"),
  };
  EXPECT_EQ(linesOf(result.out), expected);
  EXPECT_EQ(snapshot(data), before);
}

TEST_F(Unattended, CommitCopiesBothWaysListsAndEnds)
{
  // Unattended, the missing left\sub is made without a question.
  home.writeProfile("[Mirelkan]\nSortBy=Name\nAutoMakeDir=YES\n");
  // -S together with -C acts as -C alone, in either order.
  const std::vector<std::vector<std::string>> switchSets = {{"-C"}, {"-S", "-C"}, {"-c", "-s"}};
  for (const auto& switches : switchSets) {
    const TempTree pair("mirelkan-pair");
    buildPair(pair);
    std::vector<std::string> arguments = {"-D:" + pair.path("left"), "-P:" + pair.path("right")};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    const ProgramResult result = home.run(arguments);
    const std::string shown = switches.front() + (switches.size() > 1 ? " " + switches.back() : "");
    ASSERT_FALSE(result.timedOut) << shown;
    EXPECT_EQ(result.status, 0) << shown;
    EXPECT_EQ(result.err, "") << shown;
    const std::vector<std::string> expected = {
        heading(pair.onDriveC("left")),
        itemLine("新", kCopied, "new.txt"),
        itemLine("無", kCopied, "only.txt"),
        heading(pair.onDriveC("right")),
        itemLine("デ", kCopied, "sub\\theirs.txt"),
    };
    EXPECT_EQ(linesOf(result.out), expected) << shown;
    EXPECT_EQ(pair.readFile("right/new.txt"), "new") << shown;
    EXPECT_EQ(pair.readFile("right/only.txt"), "only") << shown;
    EXPECT_EQ(pair.readFile("left/sub/theirs.txt"), "theirs") << shown;
    // Each root names its partner, with a zero byte at the end.
    EXPECT_EQ(pair.readFile("left/TOLVARN.PAR"), pair.onDriveC("right") + std::string(1, '\0')) << shown;
    EXPECT_EQ(pair.readFile("right/TOLVARN.PAR"), pair.onDriveC("left") + std::string(1, '\0')) << shown;
  }
}

TEST_F(Unattended, CommitMakesAMissingPartnerWithAutoMakeDir)
{
  home.writeProfile("[Mirelkan]\nSortBy=Name\nAutoMakeDir=YES\n");
  std::vector<std::string> arguments = pairArguments("left", "made/deeper");
  arguments.push_back("-C");
  const ProgramResult result = home.run(arguments);
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  // Nothing is asked. (The right side's pair control file belongs into its
  // root, which the left side's commit makes at the same time: when the
  // right commit comes first, its failure is told on standard error.)
  EXPECT_EQ(result.err.find("作成しますか"), std::string::npos) << result.err;
  EXPECT_EQ(data.readFile("made/deeper/new.txt"), "new");
  EXPECT_EQ(data.readFile("made/deeper/only.txt"), "only");
  EXPECT_EQ(data.readFile("made/deeper/same.txt"), "same");
  const std::vector<std::string> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], heading(data.onDriveC("left")));
  EXPECT_EQ(lines[1], itemLine("デ", kCopied, "new.txt"));
  EXPECT_EQ(lines[4], heading(data.onDriveC("made/deeper")));
}

// Without a display nobody could answer whether the missing directory is to
// be made: the question is closed unanswered, which counts as no. Nothing is
// made, the copies into it fail, and the run still ends.
TEST_F(Unattended, AQuestionWithoutADisplayMakesNothingAndTheRunEnds)
{
  std::vector<std::string> arguments = pairArguments("left", "made/deeper");
  arguments.push_back("-C");
  const ProgramResult result = home.run(arguments, withoutDisplay());
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(data.exists("made"));
  EXPECT_NE(result.err.find("no one to answer: ﾃﾞｨﾚｸﾄﾘｰ " + data.onDriveC("made/deeper") + " は存在しません。"),
            std::string::npos)
      << result.err;
  const std::vector<std::string> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], itemLine("デ", kCopyFailed, "new.txt"));
  EXPECT_EQ(lines[3], itemLine("デ", kCopyFailed, "same.txt"));
}

// A pair that is not two directories apart. The runs take place inside a
// drive of their own, so that even an empty directory would name nothing
// outside the sandbox: drive D is the sandbox and the current drive.
struct RefusedPair {
  const char* name;
  std::string dir1;  // relative to the sandbox; "-" leaves the argument out
  std::string dir2;
  std::string shown1;  // the headings: the directories as the program holds them
  std::string shown2;
  std::string reason;
};

TEST(UnattendedRefusal, AnEmptyOrNestedPairIsNeitherScannedNorCommitted)
{
  const TempTree sandbox("mirelkan-sandbox");
  buildPair(sandbox);
  sandbox.makeDir("left/backup");
  sandbox.makeLink("inside", sandbox.path("left/backup"));
  const RefusedPair cases[] = {
      {"directory 2 empty", "left", "", "D:\\left", "", "directory 2 is empty"},
      {"directory 1 empty", "", "right", "", "D:\\right", "directory 1 is empty"},
      {"both missing", "-", "-", "", "", "both directories are empty"},
      {"partner inside", "left", "left/backup", "D:\\left", "D:\\left\\backup", "lies inside"},
      {"own inside", "left/backup", "left", "D:\\left\\backup", "D:\\left", "lies inside"},
      {"the same", "left", "left/", "D:\\left", "D:\\left", "are the same directory"},
      {"inside through a link", "left", "inside", "D:\\left", "D:\\inside", "lies inside"},
      {"inside, not yet made", "left", "left/new/deeper", "D:\\left", "D:\\left\\new\\deeper", "lies inside"},
  };
  const auto before = snapshot(sandbox);
  for (const char* run : {"-S", "-C"}) {
    for (const RefusedPair& row : cases) {
      ProgramHome home;
      std::vector<std::string> arguments;
      if (row.dir1 != "-") arguments.push_back("-D:" + (row.dir1.empty() ? "" : sandbox.path(row.dir1)));
      if (row.dir2 != "-") arguments.push_back("-P:" + (row.dir2.empty() ? "" : sandbox.path(row.dir2)));
      arguments.push_back(run);
      const ProgramResult result = home.run(arguments, {{"MIRELKAN_DRIVES", "D=" + sandbox.root()}}, sandbox.root());
      const std::string shown = std::string(row.name) + " " + run;
      ASSERT_FALSE(result.timedOut) << shown;
      EXPECT_EQ(result.status, 1) << shown;
      EXPECT_EQ(linesOf(result.out), (std::vector<std::string>{heading(row.shown1), heading(row.shown2)})) << shown;
      const std::vector<std::string> errors = linesOf(result.err);
      ASSERT_EQ(errors.size(), 1u) << shown << ": " << result.err;
      EXPECT_NE(errors[0].find(row.reason), std::string::npos) << shown << ": " << errors[0];
      EXPECT_EQ(snapshot(sandbox), before) << shown;
      EXPECT_FALSE(home.readProfile()) << shown;
    }
  }
}

// From cron or over ssh there is no display: -S and -C run on no screen,
// and without them the program says that its window needs a desktop.
struct DisplayCase {
  const char* name;
  EnvironmentChanges changes;
  bool scan;  // -S and the pair, or no argument at all
  int status;
};

TEST(UnattendedDisplay, WithoutADisplayOnlyTheUnattendedRunsStart)
{
  const TempTree pair("mirelkan-pair");
  buildPair(pair);
  EnvironmentChanges deadDisplay = withoutDisplay();
  deadDisplay.emplace_back("DISPLAY", ":93");  // no X server listens there
  EnvironmentChanges minimal = withoutDisplay();
  minimal.emplace_back("QT_QPA_PLATFORM", "minimal");
  const DisplayCase cases[] = {
      {"no display, -S", withoutDisplay(), true, 0},
      {"a display nobody serves, -S", deadDisplay, true, 0},
      {"no display, the window", withoutDisplay(), false, 1},
      {"a display nobody serves, the window", deadDisplay, false, 1},
      {"offscreen named, the window", {{"QT_QPA_PLATFORM", "offscreen"}}, false, 1},
      {"minimal named, the window", minimal, false, 1},
  };
  for (const DisplayCase& row : cases) {
    ProgramHome home;
    std::vector<std::string> arguments;
    if (row.scan) arguments = {"-D:" + pair.path("left"), "-P:" + pair.path("right"), "-S"};
    const ProgramResult result = home.run(arguments, row.changes);
    ASSERT_FALSE(result.timedOut) << row.name;
    EXPECT_EQ(result.status, row.status) << row.name;
    if (row.scan) {
      EXPECT_EQ(linesOf(result.out).size(), 5u) << row.name;
      EXPECT_EQ(result.err, "") << row.name;
      continue;
    }
    EXPECT_EQ(result.out, "") << row.name;
    EXPECT_NE(result.err.find("needs a desktop"), std::string::npos) << row.name << ": " << result.err;
  }
}

}  // namespace
