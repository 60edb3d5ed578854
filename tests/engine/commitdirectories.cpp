// The commit's directory step: the existence test of each entry's partner
// directory, the question, the creation of every missing level and the
// extended attributes of the directories it makes.
#include "commitfixture.hpp"

namespace {

constexpr unsigned long kQuestionStyle = (IMessageBox::queryIcon | IMessageBox::defButton1 | IMessageBox::yesNoButton |
                                          IMessageBox::applicationModal | IMessageBox::moveable)
                                             .asUnsignedLong();

std::string questionFor(const IString& directory)
{
  return "ﾃﾞｨﾚｸﾄﾘｰ " + directory.stdString() + " は存在しません。`\n作成しますか?";
}

using CommitDirectoryTest = CommitTest;

TEST_F(CommitDirectoryTest, ExistingTargetDirectoryNeitherAsksNorCreates)
{
  tree.makeDir("right/SUB");
  tree.writeFile("right/SUB/A.TXT", "old", testsupport::baseTime() - 60);
  leftFile("SUB", "A.TXT", "new");

  EXPECT_EQ(runCommit(), 1);
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
  EXPECT_EQ(chain.first->state, stCopied);
  EXPECT_EQ(readHostFile(right("SUB/A.TXT")), "new");
}

TEST_F(CommitDirectoryTest, AutoMakeDirCreatesEveryMissingLevelWithoutAsking)
{
  chain.flags = flagAutoMakeDir;
  leftFile("A/B/C", "DEEP.TXT", "deep");

  EXPECT_EQ(runCommit(), 1);
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
  EXPECT_TRUE(hostIsDirectory(right("A/B/C")));
  EXPECT_EQ(chain.first->state, stCopied);
  EXPECT_EQ(readHostFile(right("A/B/C/DEEP.TXT")), "deep");
}

// The answer counts for one entry only: the next entry of the same missing
// directory asks again after No, and finds the directory after Yes.
TEST_F(CommitDirectoryTest, TheQuestionAndItsAnswer)
{
  struct Case {
    IMessageBox::Response answer;
    std::size_t questions;
    LONG state;
  };
  for (const Case& c : {Case{IMessageBox::no, 2, stCopyFailed}, Case{IMessageBox::yes, 1, stCopied}}) {
    SCOPED_TRACE(c.answer == IMessageBox::yes ? "Yes" : "No");
    TestResponder::reset();
    std::filesystem::remove_all(right("SUB"));
    chain.clearChain();
    leftFile("SUB", "ONE.TXT", "1");
    leftFile("SUB", "TWO.TXT", "2");
    answerEveryBox(c.answer);

    EXPECT_EQ(runCommit(), 1);
    const std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
    ASSERT_EQ(boxes.size(), c.questions);
    for (const MessageBoxRecord& box : boxes) {
      EXPECT_EQ(box.text, questionFor(chain.dir2 + "\\SUB"));
      EXPECT_EQ(box.style.asUnsignedLong(), kQuestionStyle);
      EXPECT_EQ(box.owner, frame.get());
      EXPECT_FALSE(box.titleSet);
      EXPECT_TRUE(box.shownForOtherThread);
    }
    EXPECT_EQ(hostIsDirectory(right("SUB")), c.answer == IMessageBox::yes);
    EXPECT_EQ(chain.first->state, c.state);
    EXPECT_EQ(chain.first->next->state, c.state);
  }
}

TEST_F(CommitDirectoryTest, WithoutOwnerWindowNothingIsAskedNorCreated)
{
  chain.attachFrame(nullptr);
  leftFile("SUB", "A.TXT", "a");

  EXPECT_EQ(runCommit(), 1);
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
  EXPECT_FALSE(hostExists(right("SUB")));
  EXPECT_EQ(chain.first->state, stCopyFailed);
}

// Every entry that is not in state 0 has its partner directory tested, a
// deletion too; an entry in state 0 is passed over.
TEST_F(CommitDirectoryTest, DeletionStillHasItsPartnerDirectoryMade)
{
  answerEveryBox(IMessageBox::yes);
  leftFile("GONE", "OLD.TXT", "old", stDelete);
  leftFile("IDLE", "X.TXT", "x", stNone);

  EXPECT_EQ(runCommit(), 1);
  ASSERT_EQ(TestResponder::messageBoxes().size(), 1u);
  EXPECT_EQ(TestResponder::messageBoxes()[0].text, questionFor(chain.dir2 + "\\GONE"));
  EXPECT_TRUE(hostIsDirectory(right("GONE")));
  EXPECT_FALSE(hostExists(right("IDLE")));
  EXPECT_EQ(chain.first->state, stDeleted);
  EXPECT_FALSE(hostExists(left("GONE/OLD.TXT")));
}

// A root entry's target directory is the partner root itself: a missing
// 'NEW\X' under a missing 'NEW' is made level by level, each level with the
// attributes of the own root, and the creation on the way is reported.
TEST_F(CommitDirectoryTest, MissingPartnerRootIsMadeWithItsAncestors)
{
  chain.flags = flagAutoMakeDir | flagCopySubDirEA;
  chain.dir2 = drivePath(tree, "right/NEW/X");
  ASSERT_TRUE(setHostAttribute(left(), "MARK", asciiValue("root of left")));
  leftFile("", "A.TXT", "a");
  chain.cancel = 1;  // the copy step's text would hide the directory step's

  EXPECT_EQ(runCommit(), 0);
  EXPECT_EQ(hostAttribute(right("NEW"), "MARK"), asciiValue("root of left"));
  EXPECT_EQ(hostAttribute(right("NEW/X"), "MARK"), asciiValue("root of left"));
  EXPECT_EQ(infoText(), "ﾃﾞｨﾚｸﾄﾘｰ:" + chain.dir2.stdString() + "を作成しました");
}

// The text names the entry's whole target directory and is shown only when
// a level above it had to be made, and only while attributes are copied.
TEST_F(CommitDirectoryTest, CreationTextOnlyForAnAncestorMadeWithAttributes)
{
  struct Case {
    const char* name;
    bool backupExists;
    ULONG flags;
    bool text;
  };
  const Case cases[] = {
      {"ancestor made", false, flagAutoMakeDir | flagCopySubDirEA, true},
      {"only the target made", true, flagAutoMakeDir | flagCopySubDirEA, false},
      {"ancestor made without attributes", false, flagAutoMakeDir, false},
  };
  tree.makeDir("left/SUB");
  ASSERT_TRUE(setHostAttribute(left("SUB"), "MARK", asciiValue("sub of left")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(right("BACKUP"));
    if (c.backupExists) tree.makeDir("right/BACKUP");
    chain.clearChain();
    info->setText(kUntouched);
    chain.flags = c.flags;
    chain.dir2 = drivePath(tree, "right/BACKUP");
    leftFile("SUB", "A.TXT", "a");
    chain.cancel = 1;

    EXPECT_EQ(runCommit(), 0);
    ASSERT_TRUE(hostIsDirectory(right("BACKUP/SUB")));
    const std::string created = "ﾃﾞｨﾚｸﾄﾘｰ:" + chain.dir2.stdString() + "\\SUB" + "を作成しました";
    EXPECT_EQ(infoText(), c.text ? created : std::string(kUntouched));
    const bool withAttributes = (c.flags & flagCopySubDirEA) != 0;
    EXPECT_EQ(hostAttribute(right("BACKUP/SUB"), "MARK"),
              withAttributes ? asciiValue("sub of left") : std::string("(none)"));
    if (!c.backupExists) {
      EXPECT_EQ(hostAttribute(right("BACKUP"), "MARK"),
                withAttributes ? asciiValue("sub of left") : std::string("(none)"));
    }
    chain.cancel = 0;
  }
}

// Names that the host allows: a partner root whose name begins with a dot
// (hidden here) exists; a directory named "S*" is not found by a sibling
// "SX" that its name matches as a pattern.
TEST_F(CommitDirectoryTest, HiddenAndWildcardNamesAreTestedExactly)
{
  tree.makeDir("right/.mirror");
  chain.dir2 = drivePath(tree, "right/.mirror");
  tree.makeDir("right/.mirror/SX");
  chain.flags = 0;
  leftFile("", "ROOT.TXT", "r");
  leftFile("S*", "STAR.TXT", "s");
  answerEveryBox(IMessageBox::yes);

  EXPECT_EQ(runCommit(), 1);
  const std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, questionFor(chain.dir2 + "\\S*"));
  EXPECT_EQ(readHostFile(right(".mirror/ROOT.TXT")), "r");
  EXPECT_EQ(readHostFile(right(".mirror/S*/STAR.TXT")), "s");
}

}  // namespace
