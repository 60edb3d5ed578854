// A file that changed between the scan and the commit is the user's newer
// work: the commit neither copies over a partner that appeared or changed
// since the scan nor deletes a file that changed since it was marked, and
// ends such an entry as failed with the file left as it is.
#include "commitfixture.hpp"

namespace {

using CommitGuardTest = CommitTest;

constexpr char kMine[] = "this side's version";
constexpr char kScanned[] = "the partner as the scan saw it";

TEST_F(CommitGuardTest, CopyOnlyOverThePartnerTheScanSaw)
{
  struct Case {
    const char* name;
    bool partnerAtScan;
    const char* partnerNow;  // null: left as the scan saw it
    std::time_t partnerNowTime;
    LONG state;
  };
  const std::time_t scanned = testsupport::baseTime() - 60;
  const Case cases[] = {
      {"partner unchanged", true, nullptr, 0, stCopied},
      {"partner edited since", true, "the user's newer work", testsupport::baseTime() + 120, stCopyFailed},
      {"partner touched since, same size", true, kScanned, testsupport::baseTime() + 120, stCopyFailed},
      {"partner rewritten, same time", true, "the partner as the scan saw it!", scanned, stCopyFailed},
      {"partner appeared since", false, "appeared after the scan", scanned, stCopyFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(right("A.TXT"));
    chain.clearChain();
    if (c.partnerAtScan) tree.writeFile("right/A.TXT", kScanned, scanned);
    leftFile("", "A.TXT", kMine)->why = c.partnerAtScan ? whyNewer : whyMissing;
    if (c.partnerNow) tree.writeFile("right/A.TXT", c.partnerNow, c.partnerNowTime);

    EXPECT_EQ(runCommit(), 1);
    EXPECT_EQ(chain.first->state, c.state);
    EXPECT_EQ(readHostFile(right("A.TXT")), c.state == stCopied ? kMine : c.partnerNow);
    EXPECT_EQ(infoText(), "ｺﾐｯﾄ中  100％終了：残りバイト数[" + YSyncChain::addComma(0).stdString() + "]");
    // Nothing but the target: a refused copy leaves no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(right()), std::filesystem::directory_iterator()), 1);
  }
}

// After a successful copy the partner is this side's version, no longer the
// one the scan saw; the entry selected again is still copied without a rescan.
TEST_F(CommitGuardTest, SecondCommitWithoutRescanStillCopies)
{
  tree.writeFile("right/A.TXT", kScanned, testsupport::baseTime() - 60);
  leftFile("", "A.TXT", kMine)->why = whyNewer;
  ASSERT_EQ(runCommit(), 1);
  ASSERT_EQ(chain.first->state, stCopied);

  chain.first->state = stSelected;
  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(chain.first->state, stCopied);
  EXPECT_EQ(readHostFile(right("A.TXT")), kMine);
}

TEST_F(CommitGuardTest, DeleteOnlyTheFileAsItWasMarked)
{
  struct Case {
    const char* name;
    const char* now;  // null: left as it was marked
    std::time_t nowTime;
    LONG state;
  };
  const Case cases[] = {
      {"unchanged", nullptr, 0, stDeleted},
      {"edited since", "the user's newer work", testsupport::baseTime() + 120, stDeleteFailed},
      {"touched since, same size", kMine, testsupport::baseTime() + 120, stDeleteFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chain.clearChain();
    leftFile("", "OLD.TXT", kMine, stDelete);
    if (c.now) tree.writeFile("left/OLD.TXT", c.now, c.nowTime);

    EXPECT_EQ(runCommit(), 1);
    EXPECT_EQ(chain.first->state, c.state);
    if (c.state == stDeleted) {
      EXPECT_FALSE(hostExists(left("OLD.TXT")));
    } else {
      EXPECT_EQ(readHostFile(left("OLD.TXT")), c.now);
    }
  }
}

}  // namespace
