// What the user-interface thread does while a worker holds a list: the
// editing operations are refused, rebuilds and the main window's work are
// deferred until the worker lets go. Run under ThreadSanitizer, these tests
// also show that nothing on the user-interface thread touches a chain or a
// list that a worker holds.
#include "UiFixture.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestResponder.hpp"
#include "resources/ids.hpp"

#include <QCoreApplication>
#include <QMenu>

#include <memory>

namespace {

constexpr char kFinished[] = "ｺﾐｯﾄ処理が終了しました。";

class Held : public SideTest {
protected:
  void SetUp() override
  {
    SideTest::SetUp();
    TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });
  }

  testsupport::TempTree tree;
};

TEST_F(Held, EditingIsRefusedAndRebuildsWaitWhileACommitHoldsTheList)
{
  // The left list holds two selected entries; its commit stops at the
  // question whether to create the partner's directory.
  const std::time_t base = testsupport::baseTime();
  tree.writeFile("left/a.txt", "a", base);
  tree.writeFile("left/sub/b.txt", "b", base);
  tree.makeDir("right");
  MirelkanCanvas& list = left();
  list.SortByName();
  {
    Worker scan([&] { sides().left->make_chain(driveOf(tree, "left"), driveOf(tree, "right")); });
    ASSERT_TRUE(scan.finish());
  }
  ASSERT_EQ(list.IBaseListBox::count(), 2u);
  const std::vector<std::string> before = itemsOf(list);
  DosPostEventSem(list.commitSem);  // no right commit in this test
  Worker commit([&] { list.Commit(); });
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::openMessageBoxCount() == 1; }));

  click(list, 0);
  click(list, 1, Qt::ControlModifier);
  pressKey(list, Qt::Key_Return);
  pressKey(list, Qt::Key_Delete);
  QMenu* menu = openPopUp(list, 0);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(TestInput::chooseMenuItem(*menu, cmdToggleCopy));
  TestInput::waitFor(20);
  EXPECT_EQ(itemsOf(list), before);
  EXPECT_TRUE(list.isSelected(0));  // refused: not even the highlights change
  EXPECT_TRUE(list.isSelected(1));

  bool ran = false;
  list.runWhenFree([&] { ran = true; });
  list.showBytes = 0;
  EXPECT_EQ(list.resetList(), 1);
  TestInput::waitFor(20);
  EXPECT_FALSE(ran);
  EXPECT_EQ(itemsOf(list), before);  // the rebuild waits for the worker

  ASSERT_TRUE(TestResponder::answer(TestResponder::messageBoxes().back().index, IMessageBox::yes));
  ASSERT_TRUE(commit.finish());
  EXPECT_TRUE(ran);
  EXPECT_EQ(sides().left->infoText->text(), kFinished);
  // Both files were copied: the refused toggles did not reach the chain.
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"無COPIED  a.txt", "デCOPIED  sub\\b.txt"}));
  EXPECT_FALSE(list.isSelected(0));

  // Free again: the same work runs at once.
  bool now = false;
  list.runWhenFree([&] { now = true; });
  EXPECT_TRUE(now);
}

TEST_F(Held, TheUserEditingDuringAScanNeverMeetsAHalfBuiltChain)
{
  const std::time_t base = testsupport::baseTime();
  for (int index = 0; index < 1500; ++index) {
    tree.writeFile("left/d" + std::to_string(index % 7) + "/f" + std::to_string(index) + ".txt", "x", base);
  }
  tree.makeDir("right");
  MirelkanCanvas& list = left();
  list.SortByName();
  appendEntry(list, "OLD.TXT", "", 1, stSelected, whyNewer);
  list.resetList();

  Worker scan([&] { sides().left->make_chain(driveOf(tree, "left"), driveOf(tree, "right")); });
  int rounds = 0;
  int roundsWhileScanning = 0;
  while (!scan.done()) {
    if (sides().left->infoText->text().stdString().rfind("ﾁｪｯｸ中:", 0) == 0) ++roundsWhileScanning;
    if (list.IBaseListBox::count() > 0) click(list, 0);
    pressKey(list, Qt::Key_Return);
    pressKey(list, Qt::Key_Delete);
    IEvent raw(&list, IWindow::command, IEventData(static_cast<unsigned short>(cmdToggleCopy), 0), IEventData());
    ICommandEvent command(raw);
    list.command(command);
    list.showBytes = static_cast<char>(rounds % 2);
    list.resetList();
    QCoreApplication::processEvents();
    ++rounds;
  }
  ASSERT_TRUE(scan.finish());
  TestInput::waitFor(20);
  EXPECT_GT(roundsWhileScanning, 0);
  EXPECT_EQ(list.QueryNumberOfItems(), 1500);
  EXPECT_EQ(itemsOf(list), composedItems(list));
}

}  // namespace
