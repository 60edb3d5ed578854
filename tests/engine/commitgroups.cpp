// Replacements reach their targets in groups, after one flush per group: a
// commit of more replacements than one group holds ends every entry copied
// or failed, each target old or new, no temporary file left; a target that
// another program edits while its copy waits in a group is kept.
#include "commitfixture.hpp"

#include "tests/support/FirstReadGate.hpp"
#include "tests/support/Host.hpp"

namespace {

using CommitGroupsTest = CommitTest;

int temporaryFiles(const std::string& directory)
{
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) ++count;
  return count;
}

std::string nameOf(int index)
{
  return "F" + std::to_string(index) + ".TXT";
}

TEST_F(CommitGroupsTest, ManyReplacementsEndCopiedOrFailedWithEveryTargetOldOrNew)
{
  constexpr int kFiles = 140;  // more than one group
  const std::time_t scanned = testsupport::baseTime() - 60;
  std::vector<ChainEntry*> entries;
  for (int i = 0; i < kFiles; ++i) {
    tree.writeFile("right/" + nameOf(i), "old " + std::to_string(i), scanned);
    entries.push_back(leftFile("", nameOf(i), "new " + std::to_string(i)));
    entries.back()->why = whyNewer;
  }
  // A source gone since the scan fails in the middle of a group.
  std::filesystem::remove(left(nameOf(70)));
  EXPECT_EQ(runCommit(), 1);
  for (int i = 0; i < kFiles; ++i) {
    SCOPED_TRACE(nameOf(i));
    const bool copied = i != 70;
    EXPECT_EQ(entries[i]->state, copied ? stCopied : stCopyFailed);
    EXPECT_EQ(readHostFile(right(nameOf(i))), (copied ? "new " : "old ") + std::to_string(i));
  }
  EXPECT_EQ(temporaryFiles(right()), 0);
}

TEST_F(CommitGroupsTest, ATargetEditedWhileItsCopyWaitsIsKept)
{
  if (!testsupport::runningAsRoot()) GTEST_SKIP() << "fanotify permission events need root";
  const std::time_t scanned = testsupport::baseTime() - 60;
  for (const char* name : {"A.TXT", "B.TXT"}) {
    tree.writeFile(std::string("right/") + name, "old", scanned);
    leftFile("", name, std::string("new ") + name)->why = whyNewer;
  }
  // While B is copied, A's copy already waits in the group for its rename:
  // the user edits A's target then.
  testsupport::FirstReadGate gate(left("B.TXT"), [&] { tree.writeFile("right/A.TXT", "the user's edit"); });
  if (!gate.armed()) GTEST_SKIP() << "no fanotify permission events here";
  EXPECT_EQ(runCommit(), 1);
  EXPECT_TRUE(gate.fired());
  EXPECT_EQ(chain.first->state, stCopyFailed);
  EXPECT_EQ(chain.first->next->state, stCopied);
  EXPECT_EQ(readHostFile(right("A.TXT")), "the user's edit");
  EXPECT_EQ(readHostFile(right("B.TXT")), "new B.TXT");
  EXPECT_EQ(temporaryFiles(right()), 0);
}

}  // namespace
