// Roots that name a drive's root. A commit holds "Q:\" as "Q:" once it has
// stripped it, and "Q:" alone names the drive's current directory, which is
// the working directory when that lies on the drive; every use of such a
// root still means the drive's root. And the drive's root itself is never
// made: a drive whose directory is missing (a stick that is not mounted)
// must not get an empty mount point that the copies then fill as if they had
// reached the stick.
#include "commitfixture.hpp"

#include "dos/drives.hpp"
#include "tests/support/Scoped.hpp"

namespace {

using BareDriveTest = CommitTest;

// With or without the question, a missing drive root is not made; the copy
// into it fails, and the question names the drive as the commit holds it.
TEST_F(BareDriveTest, AMissingDriveRootIsNeverMade)
{
  struct Case {
    const char* name;
    ULONG flags;
    std::size_t questions;
  };
  const Case cases[] = {
      {"made without asking", flagAutoMakeDir, 0},
      {"answered Yes", 0, 1},
  };
  // Drive Q on a directory that is not there, as a stick that is not mounted.
  testsupport::ScopedEnv stick("MIRELKAN_DRIVES", ("Q=" + right("STICK")).c_str(), dos::reloadDriveMap);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestResponder::reset();
    answerEveryBox(IMessageBox::yes);
    chain.clearChain();
    chain.flags = c.flags;
    chain.dir2 = "Q:\\";
    leftFile("", "A.TXT", "a");

    EXPECT_EQ(runCommit(), 1);
    EXPECT_FALSE(hostExists(right("STICK")));
    EXPECT_EQ(chain.first->state, stCopyFailed);
    EXPECT_EQ(chain.dir2, "Q:");
    const std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
    ASSERT_EQ(boxes.size(), c.questions);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, "ﾃﾞｨﾚｸﾄﾘｰ Q: は存在しません。`\n作成しますか?");
    }
  }
}

// A directory made for an entry in the own root "Q:\" receives the
// attributes of the drive's root, not those of the working directory.
TEST_F(BareDriveTest, AttributesForARootEntryComeFromTheDrivesRoot)
{
  tree.makeDir("left/SUB");
  ASSERT_TRUE(setHostAttribute(left(), "MARK", asciiValue("root of the drive")));
  ASSERT_TRUE(setHostAttribute(left("SUB"), "MARK", asciiValue("working directory")));
  leftFile("", "A.TXT", "a");
  const IString target = drivePath(tree, "right/NEW");
  // Drive Q is the left side, and the working directory lies on it.
  testsupport::ScopedEnv drive("MIRELKAN_DRIVES", ("Q=" + left()).c_str(), dos::reloadDriveMap);
  testsupport::ScopedCwd here(left("SUB"));
  chain.dir1 = "Q:\\";
  chain.dir2 = target;
  chain.flags = flagAutoMakeDir | flagCopySubDirEA;

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(chain.dir1, "Q:");
  EXPECT_EQ(chain.first->state, stCopied);
  EXPECT_EQ(hostAttribute(right("NEW"), "MARK"), asciiValue("root of the drive"));
}

// After a commit the partner root "Q:\" is held as "Q:"; the space summary
// still measures the file system of the drive's root, not the small one the
// working directory is on.
TEST_F(BareDriveTest, SummaryAfterACommitMeasuresTheDrivesRoot)
{
  tree.makeDir("right/SMALL");
  testsupport::ScopedTmpfs small(right("SMALL"), "1m");
  if (!small.mounted()) GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  leftFile("", "A.TXT", "a");
  // Drive Q is the right side; the working directory is the small disk on it.
  testsupport::ScopedEnv drive("MIRELKAN_DRIVES", ("Q=" + right()).c_str(), dos::reloadDriveMap);
  testsupport::ScopedCwd here(right("SMALL"));
  chain.dir2 = "Q:\\";
  ASSERT_EQ(runCommit(), 1);
  ASSERT_EQ(chain.dir2, "Q:");

  // 4 MiB fit on the tree's file system but not in the 1 MiB tmpfs.
  appendEntry(chain, "BIG.BIN", "", 4 << 20);
  chain.updateInfo();
  EXPECT_TRUE(info->text().indexOf("ｺﾋﾟｰできます。") == 1) << infoText();
  EXPECT_EQ(info->color(IStaticText::foreground), IColor(0, 0, 127));
}

}  // namespace
