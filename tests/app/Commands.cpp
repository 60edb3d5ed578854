// The main window's command dispatch: the answer to every command, the sort
// commands, the size column, no sorting, cancel, the end-of-commit reports
// and the commands that a busy window or a refused pair do not act on.
#include "FrameFixture.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestResponder.hpp"
#include "profile/iniFile.hpp"
#include "resources/ids.hpp"
#include "tests/support/Scoped.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include "dos/drives.hpp"

namespace {

// The handler's answer, asked as the class library asks it.
struct CommandAnswer : MirelkanFrame {
  static bool of(MirelkanFrame& frame, unsigned long id)
  {
    IEvent event(&frame, IWindow::command, IEventParameter1(id), IEventParameter2(0ul));
    ICommandEvent command(event);
    return (frame.*(&CommandAnswer::command))(command);
  }
};

std::string profileValue(MirelkanFrame& frame, const char* key)
{
  IString value("<none>");
  frame.profile->returnValue("Mirelkan", key, &value);
  return value.stdString();
}

// The item of the sort menu that carries the check mark; 0 for none, -1
// for more than one.
long checkedSortItem(const MirelkanFrame& frame)
{
  long checked = 0;
  for (unsigned long item : {cmdSortName, cmdSortExt, cmdSortSize, cmdSortNone}) {
    if (!frame.menuBar->isItemChecked(item)) continue;
    checked = checked == 0 ? static_cast<long>(item) : -1;
  }
  return checked;
}

void send(MirelkanFrame& frame, unsigned long id)
{
  frame.sendEvent(IWindow::command, id);
}

class FrameCommands : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    TestResponder::reset();
    frame = makeFrame();
  }
  void TearDown() override
  {
    TestResponder::reset();
    FrameTest::TearDown();
  }

  MirelkanCanvas& left() { return *frame->view1->list; }
  MirelkanCanvas& right() { return *frame->view2->list; }

  // Entries in both chains, and their items.
  void fillBothLists()
  {
    appendEntry(left(), "b.txt", "", 30, stSelected, whyNewer);
    appendEntry(left(), "a.cpp", "SRC", 10, stNone, whyMissing);
    appendEntry(left(), "c.h", "", 20, stDelete, whyOlder);
    appendEntry(right(), "z.doc", "", 5, stSelected, whyNewer);
    appendEntry(right(), "y.txt", "", 1, stCopied, whyNoDir);
    left().resetList();
    right().resetList();
  }

  MirelkanFrame* frame = nullptr;
};

TEST_F(FrameCommands, TheAnswerIsTrueOnlyForTheDisketteAndExit)
{
  // Whatever the dialog commands show is closed at once.
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return IMessageBox::cancel; });
  TestResponder::setDialogAnswer([](IFrameWindow& dialog, const DialogRecord&) { dialog.dismiss(2); });
  struct Answer {
    unsigned long id;
    bool answer;
  };
  // Exit last: it closes the window.
  const Answer answers[] = {
      {2001, true},  {2002, false}, {2003, false}, {2004, false},  {2005, false}, {2006, false},
      {2009, false}, {2010, false}, {2011, false}, {2013, false},  {2014, false}, {2015, false},
      {2016, false}, {2017, false}, {2018, false}, {2019, false},  {2000, false}, {2008, false},
      {2012, false}, {2020, false}, {9999, false}, {32788, false}, {2007, true},
  };
  testing::internal::CaptureStdout();
  for (const Answer& row : answers) {
    EXPECT_EQ(CommandAnswer::of(*frame, row.id), row.answer) << row.id;
  }
  const std::string listing = testing::internal::GetCapturedStdout();
  EXPECT_EQ(listing, " の結果\n の結果\n");
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(FrameCommands, EachSortCommandSortsChecksItsItemAndRemembersItsKey)
{
  struct SortCase {
    unsigned long id;
    const char* word;
    UCHAR key;
  };
  const SortCase cases[] = {
      {2011, "Size", sortSize},
      {2009, "Name", sortName},
      {2010, "Ext", sortExt},
  };
  // Empty lists first: the commands still run their whole course.
  for (const SortCase& row : cases) {
    frame->statusText->setText("before");
    send(*frame, row.id);
    EXPECT_EQ(frame->statusText->text(), "ソートが終わりました") << row.id;
    EXPECT_EQ(frame->busy.load(), 0) << row.id;
    EXPECT_TRUE(frame->menuBar->isItemEnabled(2003)) << row.id;
    EXPECT_EQ(checkedSortItem(*frame), static_cast<long>(row.id));
    EXPECT_EQ(profileValue(*frame, "SortBy"), row.word);
    EXPECT_EQ(left().sortKey, row.key);
    EXPECT_EQ(right().sortKey, row.key);
    EXPECT_EQ(left().IBaseListBox::count(), 0u);
  }

  // By size: item i of each list shows entry i of its sorted chain.
  fillBothLists();
  send(*frame, 2011);
  const std::vector<std::string> leftItems = itemsOf(left());
  EXPECT_EQ(leftItems, composedItems(left()));
  EXPECT_EQ(itemsOf(right()), composedItems(right()));
  left().SetCursorFirst();
  EXPECT_EQ(left().QueryName(), "SRC\\a.cpp");
  right().SetCursorFirst();
  EXPECT_EQ(right().QueryName(), "y.txt");

  // No sorting keeps the order and the lists, sets the key and the check
  // mark, and leaves the status line and the busy state alone.
  frame->statusText->setText("before");
  send(*frame, 2019);
  EXPECT_EQ(left().sortKey, sortNone);
  EXPECT_EQ(right().sortKey, sortNone);
  EXPECT_EQ(itemsOf(left()), leftItems);
  EXPECT_EQ(checkedSortItem(*frame), 2019);
  EXPECT_EQ(profileValue(*frame, "SortBy"), "None");
  EXPECT_EQ(frame->statusText->text(), "before");
  EXPECT_EQ(frame->busy.load(), 0);
}

TEST_F(FrameCommands, TheSizeToggleTwiceComesBackAndWritesEachTime)
{
  fillBothLists();
  ASSERT_EQ(left().showBytes.load(), 0);  // no profile: the column is hidden
  const std::vector<std::string> hidden = itemsOf(left());
  struct Step {
    char shown;
    const char* written;
  };
  for (const Step& step : {Step{1, "YES"}, Step{0, "NO"}}) {
    send(*frame, 2016);
    EXPECT_EQ(left().showBytes.load(), step.shown);
    EXPECT_EQ(right().showBytes.load(), step.shown);
    EXPECT_EQ(frame->menuBar->isItemChecked(2016), step.shown != 0);
    EXPECT_EQ(profileValue(*frame, "ShowBytes"), step.written);
    EXPECT_EQ(itemsOf(left()), composedItems(left()));
    EXPECT_EQ(itemsOf(right()), composedItems(right()));
    EXPECT_EQ(itemsOf(left())[0].size(), hidden[0].size() + (step.shown != 0 ? 13 : 0));
  }
  EXPECT_EQ(itemsOf(left()), hidden);
}

TEST_F(FrameCommands, CancelOnlySetsBothCancelBytes)
{
  frame->statusText->setText("before");
  send(*frame, 2017);
  EXPECT_EQ(left().cancel.load(), 1);
  EXPECT_EQ(right().cancel.load(), 1);
  EXPECT_EQ(frame->statusText->text(), "before");
  EXPECT_EQ(frame->busy.load(), 0);
}

TEST_F(FrameCommands, TheSecondReportOfACommitEndsTheBusyState)
{
  frame->dir1 = "C:\\ONE";
  frame->dir2 = "C:\\TWO";
  for (char exitAfter : {0, 1}) {
    frame->commitAndExit = exitAfter;
    frame->commitsDone = 0;
    frame->enterBusy();
    testing::internal::CaptureStdout();
    send(*frame, 2018);
    EXPECT_EQ(frame->commitsDone, 1);
    EXPECT_EQ(frame->busy.load(), 1);
    EXPECT_TRUE(frame->isVisible());
    send(*frame, 2018);
    const std::string listing = testing::internal::GetCapturedStdout();
    EXPECT_EQ(frame->commitsDone, 2);
    EXPECT_EQ(frame->busy.load(), 0);
    EXPECT_TRUE(frame->menuBar->isItemEnabled(2004));
    // With -C the exit follows: the listing, left first, and the close.
    EXPECT_EQ(listing, exitAfter != 0 ? "C:\\ONE の結果\nC:\\TWO の結果\n" : "") << int(exitAfter);
    EXPECT_EQ(frame->isVisible(), exitAfter == 0);
  }
}

TEST_F(FrameCommands, AWorkCommandThatArrivesWhileBusyIsDropped)
{
  const testsupport::ScopedEnv drives("MIRELKAN_DRIVES", nullptr, dos::reloadDriveMap);
  const testsupport::TempTree pair("mirelkan-pair");
  pair.writeFile("left/a.txt", "a");
  pair.makeDir("right");
  frame->dir1 = pair.onDriveC("left");
  frame->dir2 = pair.onDriveC("right");
  fillBothLists();
  const std::vector<std::string> items = itemsOf(left());
  frame->enterBusy();
  frame->statusText->setText("busy");
  for (unsigned long id : {2003ul, 2004ul, 2009ul, 2010ul, 2011ul}) send(*frame, id);
  TestInput::waitFor(50);
  EXPECT_EQ(frame->statusText->text(), "busy");
  EXPECT_EQ(itemsOf(left()), items);
  EXPECT_EQ(left().sortKey, sortUnset);
  EXPECT_FALSE(pair.exists("left/TOLVARN.PAR"));
  EXPECT_EQ(frame->busy.load(), 1);
  frame->exitBusy();
}

// Neither the scan nor the commit command works on an empty directory,
// which names the root of the current drive, nor on two directories one
// inside the other; the window stays idle and asks for two directories.
TEST_F(FrameCommands, AnEmptyOrNestedPairIsRefused)
{
  const testsupport::ScopedEnv drives("MIRELKAN_DRIVES", nullptr, dos::reloadDriveMap);
  const testsupport::TempTree pair("mirelkan-pair");
  pair.writeFile("left/a.txt", "a");
  pair.writeFile("left/inner/b.txt", "b");
  fillBothLists();
  const std::vector<std::string> items = itemsOf(left());
  struct Pair {
    std::string dir1;
    std::string dir2;
  };
  const Pair pairs[] = {
      {"", pair.onDriveC("left")},
      {pair.onDriveC("left"), ""},
      {pair.onDriveC("left"), pair.onDriveC("left/inner")},
      {pair.onDriveC("left/inner"), pair.onDriveC("left")},
      {pair.onDriveC("left"), pair.onDriveC("left")},
  };
  for (const Pair& row : pairs) {
    frame->dir1 = row.dir1;
    frame->dir2 = row.dir2;
    frame->statusText->setText("before");
    send(*frame, 2003);
    EXPECT_EQ(frame->statusText->text(), "ディレクトリーを二つ選択して下さい。") << row.dir1 << " " << row.dir2;
    EXPECT_EQ(frame->busy.load(), 0);
    TestInput::waitFor(20);
    EXPECT_EQ(itemsOf(left()), items);
    EXPECT_EQ(frame->exitStatus, 0);  // not an unattended run
  }
  // The commit works between the roots that the chains took from their
  // scan: before any scan there are none.
  frame->statusText->setText("before");
  send(*frame, 2004);
  EXPECT_EQ(frame->statusText->text(), "ディレクトリーを二つ選択して下さい。");
  EXPECT_EQ(frame->busy.load(), 0);
  EXPECT_EQ(left().QueryNumberOfItems(), 3);
  EXPECT_FALSE(pair.exists("left/TOLVARN.PAR"));
}

}  // namespace
