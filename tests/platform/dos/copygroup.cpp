// Copies that replace files, forced to the medium together: every target
// holds its old content or its new one, a target edited before its rename
// is kept, and no temporary file stays behind.
#include "dos/copygroup.hpp"
#include "dos/dos.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::TempTree;

namespace {

int temporaryFiles(const TempTree& tree, const std::string& relative)
{
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(tree.path(relative)))
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) ++count;
  return count;
}

class CopyGroup : public ::testing::Test {
protected:
  void SetUp() override
  {
    tree.makeDir("from");
    tree.makeDir("to");
    for (const char* name : {"a", "b", "c", "d"}) {
      tree.writeFile(std::string("from/") + name, std::string("new ") + name);
      tree.writeFile(std::string("to/") + name, std::string("old ") + name);
    }
  }

  APIRET add(const std::string& name, bool expectWaiting = true)
  {
    bool waiting = !expectWaiting;
    const APIRET rc =
        group.add(tree.onDriveC("from\\" + name).c_str(), tree.onDriveC("to\\" + name).c_str(), DCPY_EXISTING, waiting);
    if (rc == NO_ERROR) {
      EXPECT_EQ(waiting, expectWaiting) << name;
    }
    return rc;
  }

  TempTree tree;
  DosCopyGroup group;
};

TEST_F(CopyGroup, ReplacementsWaitUntilTheCommitAndAFailureInTheMiddleKeepsEveryTargetOldOrNew)
{
  ASSERT_EQ(add("a"), NO_ERROR);
  ASSERT_EQ(add("b"), NO_ERROR);
  // A source that is gone fails at once and leaves nothing behind.
  std::filesystem::remove(tree.path("from/c"));
  EXPECT_EQ(add("c"), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(add("d"), NO_ERROR);
  EXPECT_EQ(group.size(), 3u);
  // Nothing is replaced before the commit.
  EXPECT_EQ(tree.readFile("to/a"), "old a");
  EXPECT_EQ(temporaryFiles(tree, "to"), 3);
  // Another program edits b before its rename: b is kept, the others go on.
  tree.writeFile("to/b", "edited b, longer");
  const std::vector<APIRET> answers = group.commit();
  EXPECT_EQ(answers, (std::vector<APIRET>{NO_ERROR, ERROR_SHARING_VIOLATION, NO_ERROR}));
  EXPECT_EQ(tree.readFile("to/a"), "new a");
  EXPECT_EQ(tree.readFile("to/b"), "edited b, longer");
  EXPECT_EQ(tree.readFile("to/c"), "old c");
  EXPECT_EQ(tree.readFile("to/d"), "new d");
  EXPECT_EQ(temporaryFiles(tree, "to"), 0);
  EXPECT_EQ(group.size(), 0u);
  EXPECT_TRUE(group.commit().empty());
}

TEST_F(CopyGroup, ANewTargetGoesIntoPlaceAtOnceAndAnUncommittedGroupLeavesTheOldTargets)
{
  tree.writeFile("from/e", "new e");
  {
    DosCopyGroup dropped;
    bool waiting = true;
    EXPECT_EQ(dropped.add(tree.onDriveC("from\\e").c_str(), tree.onDriveC("to\\e").c_str(), DCPY_EXISTING, waiting),
              NO_ERROR);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(tree.readFile("to/e"), "new e");
    EXPECT_EQ(dropped.add(tree.onDriveC("from\\a").c_str(), tree.onDriveC("to\\a").c_str(), DCPY_EXISTING, waiting),
              NO_ERROR);
    EXPECT_TRUE(waiting);
    // Without DCPY_EXISTING an existing target is refused, as by DosCopy.
    EXPECT_EQ(dropped.add(tree.onDriveC("from\\b").c_str(), tree.onDriveC("to\\b").c_str(), 0, waiting),
              ERROR_FILE_EXISTS);
  }
  EXPECT_EQ(tree.readFile("to/a"), "old a");
  EXPECT_EQ(temporaryFiles(tree, "to"), 0);
  // A target removed before its rename is not made again.
  ASSERT_EQ(add("c"), NO_ERROR);
  std::filesystem::remove(tree.path("to/c"));
  EXPECT_EQ(group.commit(), (std::vector<APIRET>{ERROR_SHARING_VIOLATION}));
  EXPECT_FALSE(tree.exists("to/c"));
  EXPECT_EQ(temporaryFiles(tree, "to"), 0);
}

}  // namespace
