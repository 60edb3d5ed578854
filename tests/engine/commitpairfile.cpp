// The pair control file that a commit leaves in its own root: its content
// and attributes, the read-only file that stays, and the message for any
// other refusal, after which the commit goes on.
#include "commitfixture.hpp"

#include "tests/support/Scoped.hpp"

namespace {

constexpr unsigned long kErrorStyle =
    (IMessageBox::errorIcon | IMessageBox::okButton | IMessageBox::applicationModal).asUnsignedLong();

std::string pairMessage(const std::string& path, unsigned rc)
{
  return "ﾍﾟｱ･ｺﾝﾄﾛｰﾙ･ﾌｧｲﾙ\n" + path + " が\nオープンできませんでした。\nrc = " + std::to_string(rc);
}

std::string withZero(const IString& text)
{
  return text.stdString() + std::string(1, '\0');
}

using CommitPairFileTest = CommitTest;

// Without entries only the pair control file is written, naming the partner
// root exactly as the scan received it; no progress text follows.
TEST_F(CommitPairFileTest, EmptyChainWritesOnlyThePairControlFile)
{
  chain.flags = flagMakePareFile | flagAutoMakeDir;
  chain.dir1 = drivePath(tree, "left") + "\\";
  chain.dir2 = drivePath(tree, "right") + "\\";
  const IString partnerAsReceived = chain.dir2;

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(readHostFile(left("TOLVARN.PAR")), withZero(partnerAsReceived));
  EXPECT_TRUE(hostIsReadOnly(left("TOLVARN.PAR")));
  EXPECT_EQ(chain.dir1, drivePath(tree, "left"));
  EXPECT_EQ(chain.dir2, partnerAsReceived);
  EXPECT_EQ(infoText(), kUntouched);
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
  EXPECT_TRUE(std::filesystem::is_empty(right()));
}

// With entries the partner root has been stripped before the file is
// written. A writable pair control file is replaced and becomes read-only;
// a read-only one stays as it is, without a word; without the flag nothing
// is written. The copies go on in every case.
TEST_F(CommitPairFileTest, ContentAndTheFileThatStays)
{
  struct Case {
    const char* name;
    ULONG flags;
    const char* existing;  // null: no file yet
    bool readOnly;
    bool replaced;
  };
  const Case cases[] = {
      {"created", flagMakePareFile, nullptr, false, true},
      {"writable one replaced", flagMakePareFile, "C:\\STALE", false, true},
      {"read-only one stays", flagMakePareFile, "C:\\KEEP", true, false},
      {"flag off", 0, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(left("TOLVARN.PAR"));
    if (c.existing) {
      tree.writeFile("left/TOLVARN.PAR", std::string(c.existing) + '\0', testsupport::baseTime());
      if (c.readOnly) tree.makeReadOnly("left/TOLVARN.PAR");
    }
    TestResponder::reset();
    answerEveryBox(IMessageBox::no);
    chain.clearChain();
    chain.flags = c.flags;
    chain.dir2 = drivePath(tree, "right") + "\\";
    leftFile("", "A.TXT", "a");

    EXPECT_EQ(runCommit(), 1);
    EXPECT_TRUE(TestResponder::messageBoxes().empty());
    EXPECT_EQ(chain.first->state, stCopied);
    if (c.replaced) {
      EXPECT_EQ(readHostFile(left("TOLVARN.PAR")), withZero(drivePath(tree, "right")));
      EXPECT_TRUE(hostIsReadOnly(left("TOLVARN.PAR")));
    } else if (c.existing) {
      EXPECT_EQ(readHostFile(left("TOLVARN.PAR")), std::string(c.existing) + '\0');
    } else {
      EXPECT_FALSE(hostExists(left("TOLVARN.PAR")));
    }
  }
}

// A disk that refuses the file (here a read-only file system, as a
// write-protected diskette): the message with the path and the return code,
// owned by the owner window or by none, and the copies go on after OK.
TEST_F(CommitPairFileTest, RefusedPairControlFileGivesTheMessageAndTheCommitGoesOn)
{
  tree.makeDir("protected");
  testsupport::ScopedTmpfs disk(tree.path("protected"), "1m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  tree.writeFile("protected/A.TXT", "from a protected disk", testsupport::baseTime());
  ASSERT_TRUE(disk.remountReadOnly());

  for (IWindow* owner : {static_cast<IWindow*>(frame.get()), static_cast<IWindow*>(nullptr)}) {
    SCOPED_TRACE(owner ? "with owner" : "without owner");
    TestResponder::reset();
    answerEveryBox(IMessageBox::ok);
    std::filesystem::remove(right("A.TXT"));
    chain.clearChain();
    chain.attachFrame(owner);
    chain.flags = flagMakePareFile;
    chain.dir1 = drivePath(tree, "protected");
    appendEntry(chain, "A.TXT", "", 21);

    EXPECT_EQ(runCommit(), 1);
    const std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, pairMessage(chain.dir1.stdString() + "\\TOLVARN.PAR", ERROR_WRITE_PROTECT));
    EXPECT_EQ(boxes[0].style.asUnsignedLong(), kErrorStyle);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_FALSE(boxes[0].titleSet);
    EXPECT_EQ(chain.first->state, stCopied);
    EXPECT_EQ(readHostFile(right("A.TXT")), "from a protected disk");
  }
}

// A pair control file that cannot be written whole is reported, and leaves
// nothing behind: a part of one would stay read-only, name no partner, and
// be passed over by every later commit. An old one stays as it was.
TEST_F(CommitPairFileTest, PairControlFileThatCannotBeWrittenIsReported)
{
  tree.makeDir("full");
  testsupport::ScopedTmpfs disk(tree.path("full"), "64k");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  fillFileSystem(tree.path("full/filler"));
  answerEveryBox(IMessageBox::ok);
  chain.flags = flagMakePareFile;
  chain.dir1 = drivePath(tree, "full");

  EXPECT_EQ(runCommit(), 1);
  const std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, pairMessage(chain.dir1.stdString() + "\\TOLVARN.PAR", ERROR_DISK_FULL));
  EXPECT_EQ(tree.names("full"), std::vector<std::string>{"filler"});
}

// A writable pair control file whose replacement cannot be written keeps
// the partner it named, whole.
TEST_F(CommitPairFileTest, AFailedReplacementKeepsTheOldPairControlFile)
{
  tree.makeDir("full");
  testsupport::ScopedTmpfs disk(tree.path("full"), "64k");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  const std::string old = std::string("C:\\OLD\\PARTNER") + '\0';
  tree.writeFile("full/TOLVARN.PAR", old, testsupport::baseTime());
  fillFileSystem(tree.path("full/filler"));
  answerEveryBox(IMessageBox::ok);
  chain.flags = flagMakePareFile;
  chain.dir1 = drivePath(tree, "full");

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(TestResponder::messageBoxes().size(), 1u);
  EXPECT_EQ(readHostFile(tree.path("full/TOLVARN.PAR")), old);
  EXPECT_EQ(tree.names("full"), (std::vector<std::string>{"TOLVARN.PAR", "filler"}));
}

}  // namespace
