// The list on the worker threads: the scan that refills it, and the commits
// of both lists with their hand-over through the commit semaphore.
#include "UiFixture.hpp"

#include "ioc/IStaticText.hpp"
#include "ioc/TestResponder.hpp"

#include <filesystem>
#include <memory>

namespace {

constexpr char kFinished[] = "ｺﾐｯﾄ処理が終了しました。";
constexpr char kCancelled[] = "ｺﾐｯﾄ処理はｷｬﾝｾﾙされました。";

IString infoOf(const MirelkanView& view)
{
  return view.infoText->text();
}

class ListWorkers : public SideTest {
protected:
  void SetUp() override
  {
    SideTest::SetUp();
    // A question that the test answers itself, later.
    TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });
  }

  // Scans both sides on one worker, left then right, as the scan thread does.
  void scanBoth()
  {
    Worker scan([this] {
      sides().left->make_chain(driveOf(tree, "left"), driveOf(tree, "right"));
      sides().right->make_chain(driveOf(tree, "right"), driveOf(tree, "left"));
    });
    ASSERT_TRUE(scan.finish());
  }

  // What the commit command does before it starts the two commit threads.
  void prepareCommit()
  {
    DosResetEventSem(left().commitSem, nullptr);
    DosResetEventSem(right().commitSem, nullptr);
    left().cancel = 0;
    right().cancel = 0;
    sides().notices->count = 0;
  }

  // Both commit threads, the left one first.
  void startCommits()
  {
    leftCommit = std::make_unique<Worker>([this] { left().Commit(); });
    rightCommit = std::make_unique<Worker>([this] { right().Commit(); });
  }

  // The open question of one side's commit (a directory to create).
  std::optional<MessageBoxRecord> openQuestion()
  {
    std::optional<MessageBoxRecord> found;
    TestInput::waitUntil([&] {
      if (TestResponder::openMessageBoxCount() == 0) return false;
      found = TestResponder::messageBoxes().back();
      return true;
    });
    return found;
  }

  int notices() const { return sides().notices->count; }

  // Left: a.txt newer than its partner and, while leftAsks, sub/x.txt in a
  // directory the right side lacks. Right: b.txt that the left lacks and,
  // while rightAsks, deep/y.txt likewise. A side that does not ask creates
  // its missing directories without asking.
  void makePair(bool leftAsks, bool rightAsks)
  {
    const std::time_t base = testsupport::baseTime();
    tree.writeFile("left/a.txt", "new", base + 60);
    tree.writeFile("right/a.txt", "old", base);
    tree.writeFile("right/b.txt", "only right", base);
    if (leftAsks) tree.writeFile("left/sub/x.txt", "x", base);
    if (rightAsks) tree.writeFile("right/deep/y.txt", "y", base);
    left().flags = leftAsks ? 0 : flagAutoMakeDir;
    right().flags = rightAsks ? 0 : flagAutoMakeDir;
    left().SortByName();
    right().SortByName();
    scanBoth();
  }

  testsupport::TempTree tree;
  std::unique_ptr<Worker> leftCommit;
  std::unique_ptr<Worker> rightCommit;
};

TEST_F(ListWorkers, AScanFillsOneItemPerEntryInChainOrderAndSumsUp)
{
  const std::time_t base = testsupport::baseTime();
  tree.writeFile("left/b.txt", "bb", base);
  tree.writeFile("left/a.txt", "a", base);
  tree.writeFile("left/sub/c.txt", "ccc", base);
  tree.makeDir("right");
  left().SortByName();
  Worker scan([this] { sides().left->make_chain(driveOf(tree, "left"), driveOf(tree, "right")); });
  ASSERT_TRUE(scan.finish());

  EXPECT_EQ(left().QueryNumberOfItems(), 3);
  EXPECT_EQ(itemsOf(left()), composedItems(left()));
  EXPECT_EQ(left().itemText(0), "無●　　　            1a.txt");
  EXPECT_EQ(infoOf(*sides().left).stdString().rfind("ｺﾋﾟｰできます。", 0), 0u);

  left().showBytes = 0;
  Worker again([this] { sides().left->make_chain(driveOf(tree, "left"), driveOf(tree, "right")); });
  ASSERT_TRUE(again.finish());
  EXPECT_EQ(itemsOf(left()), (std::vector<std::string>{"無●　　　a.txt", "無●　　　b.txt", "デ●　　　sub\\c.txt"}));
}

TEST_F(ListWorkers, AScanThatFindsNothingLeavesTheListEmpty)
{
  const std::time_t base = testsupport::baseTime();
  tree.writeFile("left/same.txt", "s", base);
  tree.writeFile("right/same.txt", "s", base);
  appendEntry(left(), "OLD.TXT", "", 1, stSelected, whyNewer);
  left().resetList();
  Worker scan([this] { sides().left->make_chain(driveOf(tree, "left"), driveOf(tree, "right")); });
  ASSERT_TRUE(scan.finish());
  EXPECT_EQ(left().IBaseListBox::count(), 0u);
  EXPECT_EQ(infoOf(*sides().left), "該当するﾌｧｲﾙはありません。");
}

TEST_F(ListWorkers, ACommitWithNothingToDoStillEndsAndReports)
{
  makePair(false, false);
  for (MirelkanCanvas* list : {&left(), &right()}) {
    for (ChainEntry* entry = list->first; entry; entry = entry->next) entry->state = stNone;
    list->resetList();
  }
  const std::vector<std::string> leftItems = itemsOf(left());
  prepareCommit();
  startCommits();
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 2; }));
  EXPECT_EQ(infoOf(*sides().left), kFinished);
  EXPECT_EQ(infoOf(*sides().right), kFinished);
  EXPECT_EQ(itemsOf(left()), leftItems);
}

TEST_F(ListWorkers, TheRightCommitEndingFirstLeavesItsPostForTheLeftWait)
{
  makePair(true, false);
  prepareCommit();
  startCommits();
  const auto question = openQuestion();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->owner, sides().frame);
  // The right side ends, posts and reports while the left still asks.
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 1; }));
  EXPECT_EQ(infoOf(*sides().right), kFinished);
  EXPECT_EQ(right().itemText(0), "無COPIED             10b.txt");

  ASSERT_TRUE(TestResponder::answer(question->index, IMessageBox::yes));
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 2; }));
  EXPECT_EQ(infoOf(*sides().left), kFinished);
  EXPECT_EQ(statesOf(left()), (std::vector<LONG>{stCopied, stCopied}));
  EXPECT_EQ(itemsOf(left()), composedItems(left()));
  EXPECT_TRUE(std::filesystem::exists(tree.path("right/sub/x.txt")));
}

TEST_F(ListWorkers, TheLeftCommitEndingFirstWaitsBeforeItRebuildsAndReports)
{
  makePair(false, true);
  const std::vector<std::string> leftBefore = itemsOf(left());
  prepareCommit();
  startCommits();
  const auto question = openQuestion();
  ASSERT_TRUE(question);
  ASSERT_TRUE(TestInput::waitUntil([&] { return infoOf(*sides().left) == kFinished; }));
  TestInput::waitFor(100);
  EXPECT_EQ(notices(), 0);
  EXPECT_EQ(itemsOf(left()), leftBefore);  // still the states from before the commit
  EXPECT_FALSE(leftCommit->done());

  ASSERT_TRUE(TestResponder::answer(question->index, IMessageBox::yes));
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 2; }));
  EXPECT_EQ(left().itemText(0), "新COPIED              3a.txt");
  EXPECT_EQ(infoOf(*sides().right), kFinished);
}

TEST_F(ListWorkers, TheSecondOfTwoCommitsInARowWaitsForItsOwnPost)
{
  makePair(false, false);
  prepareCommit();
  startCommits();
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 2; }));
  leftCommit.reset();
  rightCommit.reset();

  // The first commit's post is still there; the commit command clears it.
  tree.writeFile("left/later.txt", "l", testsupport::baseTime());
  tree.writeFile("right/deep/y.txt", "y", testsupport::baseTime());
  right().flags = 0;
  scanBoth();
  prepareCommit();
  startCommits();
  const auto question = openQuestion();
  ASSERT_TRUE(question);
  ASSERT_TRUE(TestInput::waitUntil([&] { return infoOf(*sides().left) == kFinished; }));
  TestInput::waitFor(100);
  EXPECT_EQ(notices(), 0);
  EXPECT_FALSE(leftCommit->done());

  ASSERT_TRUE(TestResponder::answer(question->index, IMessageBox::yes));
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 2; }));
}

struct CancelCase {
  const char* name;
  bool cancelLeft;
};

class CancelledCommit : public ListWorkers, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledCommit, StillHandsOverRebuildsAndReports)
{
  const bool cancelLeft = GetParam().cancelLeft;
  // The cancelled side stops at its question; the cancel comes before the answer.
  makePair(cancelLeft, !cancelLeft);
  MirelkanCanvas& cancelled = cancelLeft ? left() : right();
  MirelkanView& cancelledView = cancelLeft ? *sides().left : *sides().right;
  MirelkanView& otherView = cancelLeft ? *sides().right : *sides().left;
  const std::vector<LONG> before = statesOf(cancelled);
  prepareCommit();
  startCommits();
  const auto question = openQuestion();
  ASSERT_TRUE(question);
  ASSERT_TRUE(TestInput::waitUntil([&] { return infoOf(otherView) == kFinished; }));

  cancelled.cancel = 1;
  ASSERT_TRUE(TestResponder::answer(question->index, IMessageBox::yes));
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 2; }));
  EXPECT_EQ(infoOf(cancelledView), kCancelled);
  EXPECT_EQ(infoOf(otherView), kFinished);
  EXPECT_EQ(statesOf(cancelled), before);  // nothing copied, nothing deleted
  EXPECT_EQ(itemsOf(cancelled), composedItems(cancelled));
}

INSTANTIATE_TEST_SUITE_P(EitherSide, CancelledCommit,
                         ::testing::Values(CancelCase{"Left", true}, CancelCase{"Right", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListWorkers, TheRightListPostsTheSemaphoreAndTheLeftListWaitsOnIt)
{
  makePair(false, false);
  prepareCommit();
  {
    Worker alone([this] { right().Commit(); });
    ASSERT_TRUE(alone.finish());
  }
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 1; }));
  EXPECT_EQ(DosWaitEventSem(left().commitSem, 0), NO_ERROR);  // posted, and it stays posted

  prepareCommit();
  Worker waiting([this] { left().Commit(); });
  ASSERT_TRUE(TestInput::waitUntil([&] { return infoOf(*sides().left) == kFinished; }));
  TestInput::waitFor(100);
  EXPECT_FALSE(waiting.done());
  EXPECT_EQ(notices(), 0);
  DosPostEventSem(left().commitSem);  // what the right list does at its end
  ASSERT_TRUE(waiting.finish());
  ASSERT_TRUE(TestInput::waitUntil([&] { return notices() == 1; }));
  EXPECT_EQ(itemsOf(left()), composedItems(left()));
}

}  // namespace
