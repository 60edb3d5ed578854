// The main window's worker threads: the scan and the commit on their own
// threads, the two end-of-commit reports in either order, cancel during the
// start-up scan of -C, the size toggle and no sorting while a worker holds
// the lists, and closing the window while a commit runs.
#include "FrameFixture.hpp"

#include "dos/drives.hpp"
#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestResponder.hpp"
#include "resources/ids.hpp"
#include "tests/support/FileTimes.hpp"
#include "tests/support/Scoped.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

using testsupport::TempTree;

void send(MirelkanFrame& frame, unsigned long id)
{
  frame.sendEvent(IWindow::command, id);
}

// `count` files that only the left side has, and `countRight` that only the
// right side has, named so that a name sort keeps their numbers' order.
void buildOneSided(const TempTree& tree, int count, int countRight, const std::string& contents = "x")
{
  tree.makeDir("left");
  tree.makeDir("right");
  for (int index = 0; index < count; ++index) {
    tree.writeFile("left/l" + std::to_string(10000 + index) + ".txt", contents);
  }
  for (int index = 0; index < countRight; ++index) {
    tree.writeFile("right/r" + std::to_string(10000 + index) + ".txt", contents);
  }
}

// Names of a replacement's temporary files (".<name>.mirelkan-XXXXXX").
bool holdsTemporaryFiles(const TempTree& tree)
{
  for (const auto& entry : fs::recursive_directory_iterator(tree.root())) {
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) return true;
  }
  return false;
}

// The nice value of every thread of this process but the calling one.
std::vector<int> otherThreadsNice()
{
  std::vector<int> found;
  const std::string self = std::to_string(::gettid());
  for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
    if (entry.path().filename() == self) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int number = 3; number <= 19; ++number) fields >> field;  // field 19 is the nice value
    found.push_back(std::atoi(field.c_str()));
  }
  return found;
}

class FrameWorkers : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    TestResponder::reset();
  }
  void TearDown() override
  {
    TestResponder::reset();
    FrameTest::TearDown();
  }

  std::vector<std::string> pairOf(const TempTree& tree) const
  {
    return {"-D:" + tree.path("left"), "-P:" + tree.path("right")};
  }

  testsupport::ScopedEnv drives{"MIRELKAN_DRIVES", nullptr, dos::reloadDriveMap};
};

TEST_F(FrameWorkers, TheScanRunsOnItsOwnThreadAndEndsIdle)
{
  const TempTree tree("mirelkan-pair");
  buildOneSided(tree, 3, 2);
  MirelkanFrame& frame = *makeFrame(pairOf(tree));
  // Cancel while nothing runs is forgotten by the next scan.
  send(frame, cmdCancel);
  for (int scan = 0; scan < 2; ++scan) {
    send(frame, cmdExtract);
    EXPECT_EQ(frame.busy.load(), 1);
    EXPECT_FALSE(frame.menuBar->isItemEnabled(cmdExtract));
    EXPECT_EQ(frame.statusText->text(), "内容を確認して、ｺﾐｯﾄをおこなってください。");
    ASSERT_TRUE(TestInput::waitUntil([&] { return frame.busy.load() == 0; }));
    EXPECT_TRUE(frame.menuBar->isItemEnabled(cmdExtract));
    EXPECT_EQ(frame.view1->list->QueryNumberOfItems(), 3) << scan;
    EXPECT_EQ(frame.view2->list->QueryNumberOfItems(), 2) << scan;
    ASSERT_TRUE(TestInput::waitUntil([&] { return itemsOf(*frame.view1->list).size() == 3; }));
    EXPECT_EQ(itemsOf(*frame.view1->list), composedItems(*frame.view1->list));
    EXPECT_EQ(itemsOf(*frame.view2->list), composedItems(*frame.view2->list));
  }
}

// The right commit posts the semaphore and reports at once; the left one
// waits for that post, so its report may come first or last. Both orders
// end the commit with an idle window.
TEST_F(FrameWorkers, TheCommitEndsAfterBothReportsInEitherOrder)
{
  struct Sides {
    int left;
    int right;
  };
  // One window for both, so that its left list holds the commit semaphore.
  MirelkanFrame& frame = *makeFrame();
  for (const Sides sides : {Sides{300, 1}, Sides{1, 300}}) {
    const TempTree tree("mirelkan-pair");
    buildOneSided(tree, sides.left, sides.right);
    frame.dir1 = tree.onDriveC("left");
    frame.dir2 = tree.onDriveC("right");
    send(frame, cmdExtract);
    ASSERT_TRUE(TestInput::waitUntil([&] { return frame.busy.load() == 0; }));
    // A post left over from an earlier commit is cleared first, and so is a
    // cancel.
    DosPostEventSem(frame.view1->list->commitSem);
    send(frame, cmdCancel);
    send(frame, cmdCommit);
    EXPECT_EQ(frame.busy.load(), 1);
    EXPECT_EQ(frame.view1->list->cancel.load(), 0);
    ASSERT_TRUE(TestInput::waitUntil([&] { return frame.commitsDone == 2; })) << sides.left;
    EXPECT_EQ(frame.busy.load(), 0);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(statesOf(*frame.view1->list), std::vector<LONG>(sides.left, stCopied));
    EXPECT_EQ(statesOf(*frame.view2->list), std::vector<LONG>(sides.right, stCopied));
    EXPECT_EQ(itemsOf(*frame.view1->list), composedItems(*frame.view1->list));
    EXPECT_EQ(itemsOf(*frame.view2->list), composedItems(*frame.view2->list));
    EXPECT_EQ(tree.names("right").size(), static_cast<std::size_t>(sides.left + sides.right + 1));
  }
}

// Cancel given while the start-up scan of -C has begun: no file is looked
// at on either side, the busy state ends, and the commit still runs (it
// writes both pair control files) on the nothing that the scans listed.
TEST_F(FrameWorkers, CancelDuringTheStartUpScanOfCStillCommits)
{
  if (::getpriority(PRIO_PROCESS, 0) == 19) GTEST_SKIP() << "the tests run at nice 19 already";
  const TempTree tree("mirelkan-pair");
  buildOneSided(tree, 5, 5);
  std::vector<std::string> arguments = pairOf(tree);
  arguments.push_back("-C");
  testing::internal::CaptureStdout();
  MirelkanFrame& frame = *makeFrame(arguments);
  // The scan thread has cleared both cancel bytes once it has lowered its
  // priority; it then waits for this thread before it touches a list, and
  // this thread does not run its events until the cancel is given.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto scanHasBegun = [] {
    for (int nice : otherThreadsNice()) {
      if (nice == 19) return true;
    }
    return false;
  };
  while (!scanHasBegun() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(scanHasBegun());
  send(frame, cmdCancel);
  const bool closed = TestInput::waitUntil([&] { return !frame.isVisible(); });
  const std::string listing = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(closed);
  EXPECT_EQ(frame.busy.load(), 0);
  EXPECT_EQ(frame.commitsDone, 2);
  EXPECT_EQ(frame.view1->list->QueryNumberOfItems(), 0);
  EXPECT_EQ(frame.view2->list->QueryNumberOfItems(), 0);
  EXPECT_TRUE(tree.exists("left/TOLVARN.PAR"));
  EXPECT_TRUE(tree.exists("right/TOLVARN.PAR"));
  EXPECT_FALSE(tree.exists("right/l10000.txt"));
  EXPECT_EQ(listing, tree.onDriveC("left") + " の結果\n" + tree.onDriveC("right") + " の結果\n");
}

// The size toggle and no sorting stay available while a scan or a commit
// runs; what they do to a list that a worker holds waits until it lets go.
TEST_F(FrameWorkers, TheSizeToggleAndNoSortingWaitForAWorkerToLetGo)
{
  const TempTree tree("mirelkan-pair");
  buildOneSided(tree, 600, 600);
  writeProfile("[Mirelkan]\nSortBy=Name\n");
  MirelkanFrame& frame = *makeFrame(pairOf(tree));
  MirelkanCanvas& left = *frame.view1->list;
  MirelkanCanvas& right = *frame.view2->list;
  int toggles = 0;
  for (unsigned long work : {cmdExtract, cmdCommit}) {
    send(frame, work);
    while (frame.busy.load() != 0) {
      send(frame, cmdShowBytes);
      ++toggles;
      send(frame, cmdSortNone);
      TestInput::waitFor(2);
    }
    ASSERT_TRUE(TestInput::waitUntil([&] { return frame.busy.load() == 0; }));
    TestInput::waitFor(20);
    EXPECT_EQ(left.sortKey, sortNone);
    EXPECT_EQ(right.sortKey, sortNone);
    EXPECT_EQ(left.showBytes.load(), toggles % 2 == 0 ? 0 : 1);
    EXPECT_EQ(frame.menuBar->isItemChecked(cmdShowBytes), toggles % 2 == 1);
    EXPECT_EQ(itemsOf(left), composedItems(left)) << work;
    EXPECT_EQ(itemsOf(right), composedItems(right)) << work;
    EXPECT_EQ(left.QueryNumberOfItems(), 600);
  }
  EXPECT_GT(toggles, 0);
}

// Exit while a commit asks whether to make a missing directory: the window
// closes at once, the question is closed with it, nothing is made, and the
// frame's destruction (as main does it, after the message loop) returns
// once the commit threads have ended; the profile is written.
TEST_F(FrameWorkers, ExitWhileACommitAsksLeavesNoThreadWaiting)
{
  const TempTree tree("mirelkan-pair");
  tree.writeFile("left/sub/a.txt", "a");
  tree.makeDir("right");
  MirelkanFrame* frame = makeFrame(pairOf(tree));
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });
  send(*frame, cmdExtract);
  ASSERT_TRUE(TestInput::waitUntil([&] { return frame->busy.load() == 0; }));
  send(*frame, cmdShowBytes);  // a value to write at the end
  send(*frame, cmdCommit);
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::openMessageBoxCount() == 1; }));
  testing::internal::CaptureStdout();
  send(*frame, cmdExit);
  const std::string listing = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_NE(listing.find("sub\\a.txt"), std::string::npos);
  IApplication::current().run();
  destroyFrame(frame);
  EXPECT_FALSE(tree.exists("right/sub"));
  EXPECT_FALSE(holdsTemporaryFiles(tree));
  EXPECT_NE(readProfile().find("ShowBytes=YES"), std::string::npos);
}

// Exit while the commit copies: the copy under way is finished, the rest is
// not begun; no target is left half written.
TEST_F(FrameWorkers, ExitWhileACommitCopiesCutsNoCopyOff)
{
  const TempTree tree("mirelkan-pair");
  const std::string contents(256 * 1024, 'c');
  buildOneSided(tree, 200, 0, contents);
  MirelkanFrame* frame = makeFrame(pairOf(tree));
  send(*frame, cmdExtract);
  ASSERT_TRUE(TestInput::waitUntil([&] { return frame->busy.load() == 0; }));
  send(*frame, cmdCommit);
  ASSERT_TRUE(TestInput::waitUntil(
      [&] { return frame->view1->infoText->text().stdString().rfind("ｺﾐｯﾄ中", 0) == 0 || frame->commitsDone == 2; }));
  testing::internal::CaptureStdout();
  send(*frame, cmdExit);
  (void)testing::internal::GetCapturedStdout();
  IApplication::current().run();
  destroyFrame(frame);
  EXPECT_FALSE(holdsTemporaryFiles(tree));
  int copied = 0;
  for (const std::string& name : tree.names("right")) {
    if (name == "TOLVARN.PAR") continue;
    EXPECT_EQ(tree.readFile("right/" + name), contents) << name;
    ++copied;
  }
  EXPECT_GT(copied, 0);
}

}  // namespace
