// The commit's copy step: copies to the partner and deletions on this side
// with their end states, the progress text, the failures that leave every
// file as it was, the cancel, and a second commit without a rescan.
#include "commitfixture.hpp"

#include "tests/support/Scoped.hpp"

namespace {

// `percent` as "% 3ld" prints it: a blank for the sign, at least 3 wide.
std::string progress(const char* percent, ULONGLONG remaining)
{
  return std::string("ｺﾐｯﾄ中 ") + percent + "％終了：残りバイト数[" + YSyncChain::addComma(remaining).stdString() + "]";
}

using CommitCopyTest = CommitTest;

TEST_F(CommitCopyTest, CopiesReplacesAndDeletes)
{
  tree.makeDir("right/SUB");
  leftFile("", "NEW.TXT", "a new file");
  tree.writeFile("right/SUB/CHANGED.TXT", "the old, longer content", testsupport::baseTime() - 60);
  leftFile("SUB", "CHANGED.TXT", "the new content");
  leftFile("", "GONE.TXT", "to be deleted", stDelete);
  leftFile("", "KEPT.TXT", "nothing happens", stNone);
  chain.dir2 += "\\";

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(itemsOf(chain), (std::vector<std::string>{"無COPIED  NEW.TXT", "無COPIED  SUB\\CHANGED.TXT",
                                                      "無DELETED GONE.TXT", "無○　　　KEPT.TXT"}));
  EXPECT_EQ(readHostFile(right("NEW.TXT")), "a new file");
  EXPECT_EQ(readHostFile(right("SUB/CHANGED.TXT")), "the new content");
  EXPECT_FALSE(hostExists(left("GONE.TXT")));
  EXPECT_FALSE(hostExists(right("GONE.TXT")));
  EXPECT_TRUE(hostExists(left("KEPT.TXT")));
  EXPECT_FALSE(hostExists(right("KEPT.TXT")));
  EXPECT_EQ(infoText(), progress(" 100", 0));
  EXPECT_EQ(chain.dir1, drivePath(tree, "left"));
  EXPECT_EQ(chain.dir2, drivePath(tree, "right"));
}

// Every failure ends in its failed state and leaves both sides' files byte
// for byte as they were; the commit goes on with the next entry.
TEST_F(CommitCopyTest, FailuresLeaveEveryFileAsItWas)
{
  const std::string old = "old content of the target";
  tree.writeFile("right/LOCKED.TXT", old, testsupport::baseTime() - 60);
  tree.makeReadOnly("right/LOCKED.TXT");
  leftFile("", "LOCKED.TXT", "new content");
  leftFile("NODIR", "A.TXT", "into a directory that is not made");
  tree.writeFile("right/VANISHED.TXT", old, testsupport::baseTime() - 60);
  leftFile("", "VANISHED.TXT", "deleted after the scan");
  std::filesystem::remove(left("VANISHED.TXT"));
  leftFile("", "PINNED.TXT", "read-only, not deleted", stDelete);
  tree.makeReadOnly("left/PINNED.TXT");
  leftFile("", "FINE.TXT", "still copied");
  chain.attachFrame(nullptr);

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(itemsOf(chain),
            (std::vector<std::string>{"無COPY失敗LOCKED.TXT", "無COPY失敗NODIR\\A.TXT", "無COPY失敗VANISHED.TXT",
                                      "無DEL失敗 PINNED.TXT", "無COPIED  FINE.TXT"}));
  EXPECT_EQ(readHostFile(right("LOCKED.TXT")), old);
  EXPECT_EQ(readHostFile(right("VANISHED.TXT")), old);
  EXPECT_FALSE(hostExists(right("NODIR")));
  EXPECT_EQ(readHostFile(left("PINNED.TXT")), "read-only, not deleted");
  EXPECT_EQ(readHostFile(right("FINE.TXT")), "still copied");
  // Nothing but the targets: no temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(right()), std::filesystem::directory_iterator()), 3);
}

TEST_F(CommitCopyTest, FullDiskLeavesTheOldTarget)
{
  testsupport::ScopedTmpfs disk(right(), "1m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  const std::string old(400 * 1024, 'o');
  tree.writeFile("right/BIG.BIN", old, testsupport::baseTime() - 60);
  leftFile("", "BIG.BIN", std::string(800 * 1024, 'n'));

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(chain.first->state, stCopyFailed);
  EXPECT_EQ(readHostFile(right("BIG.BIN")), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(right()), std::filesystem::directory_iterator()), 1);
}

// The percentage is done x 100 / total, rounded down; entries in states 3
// to 6 count in the total but are not acted on again, so a second commit
// without a rescan copies and deletes only what is still selected or
// marked, and ends below 100.
TEST_F(CommitCopyTest, SecondCommitActsOnlyOnEntriesStillSelectedOrMarked)
{
  leftFile("", "A.TXT", std::string(30, 'a'));
  leftFile("", "B.TXT", std::string(63, 'b'), stNone);
  leftFile("", "C.TXT", std::string(7, 'c'), stDelete);
  ASSERT_EQ(runCommit(), 1);
  ASSERT_EQ(infoText(), progress(" 100", 0));

  tree.writeFile("left/A.TXT", "changed since", testsupport::baseTime());
  tree.writeFile("left/C.TXT", "made again", testsupport::baseTime());
  chain.first->next->state = stSelected;

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(itemsOf(chain), (std::vector<std::string>{"無COPIED  A.TXT", "無COPIED  B.TXT", "無DELETED C.TXT"}));
  EXPECT_EQ(readHostFile(right("A.TXT")), std::string(30, 'a'));
  EXPECT_EQ(readHostFile(right("B.TXT")), std::string(63, 'b'));
  EXPECT_EQ(readHostFile(left("C.TXT")), "made again");
  EXPECT_EQ(infoText(), progress(" 63", 37));
}

// Files of size 0 are copied and deleted like any others; with nothing to
// count, no byte remains and the commit shows itself complete.
TEST_F(CommitCopyTest, TotalOfZeroShowsAHundredPerCent)
{
  leftFile("", "EMPTY.TXT", "");
  leftFile("", "ALSO.TXT", "", stDelete);

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(itemsOf(chain), (std::vector<std::string>{"無COPIED  EMPTY.TXT", "無DELETED ALSO.TXT"}));
  EXPECT_TRUE(hostExists(right("EMPTY.TXT")));
  EXPECT_FALSE(hostExists(left("ALSO.TXT")));
  EXPECT_EQ(infoText(), progress(" 100", 0));
}

// The text follows every entry, also one that needs nothing: a chain that
// holds only an unselected entry still shows the progress.
TEST_F(CommitCopyTest, EntryThatNeedsNothingStillWritesTheProgress)
{
  leftFile("", "IDLE.TXT", "not selected", stNone);

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(chain.first->state, stNone);
  EXPECT_FALSE(hostExists(right("IDLE.TXT")));
  EXPECT_EQ(infoText(), progress(" 100", 0));
}

// A cancel before the copy step: the directories are made and the pair
// control file is written, but nothing is copied or deleted and no progress
// text is shown.
TEST_F(CommitCopyTest, CancelBeforeTheCopyStep)
{
  chain.flags = flagAutoMakeDir | flagMakePareFile;
  leftFile("SUB", "A.TXT", "a");
  leftFile("", "B.TXT", "b", stDelete);
  chain.cancel = 1;

  EXPECT_EQ(runCommit(), 0);
  EXPECT_TRUE(hostIsDirectory(right("SUB")));
  EXPECT_FALSE(hostExists(right("SUB/A.TXT")));
  EXPECT_TRUE(hostExists(left("B.TXT")));
  EXPECT_TRUE(hostExists(left("TOLVARN.PAR")));
  EXPECT_EQ(itemsOf(chain), (std::vector<std::string>{"無●　　　SUB\\A.TXT", "無消　　　B.TXT"}));
  EXPECT_EQ(infoText(), kUntouched);
}

}  // namespace
