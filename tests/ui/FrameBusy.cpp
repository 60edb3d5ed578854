// The busy state: what it disables on the menu bar, the button bar and the
// accelerators, what stays available, and the wait pointer over the whole
// client area.
#include "FrameFixture.hpp"

#include "ioc/IGraphicPushButton.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/ISystemPointerHandle.hpp"
#include "ioc/TestInput.hpp"
#include "pm/pm.hpp"
#include "resources/ids.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

namespace {

class FrameBusy : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    frame = makeFrame();
    log = new CommandLog;
    log->handleEventsFor(frame);
  }

  // The commands that arrive at the frame from the key, pressed in the
  // left list, as the user would with the focus there.
  std::vector<unsigned long> commandsOfKey(int key)
  {
    return commandsOf([&] { TestInput::pressKey(*frame->view1->list, key, Qt::ControlModifier); });
  }

  std::vector<unsigned long> commandsOfButton(int index)
  {
    return commandsOf([&] { TestInput::click(*frame->buttons[index], QPoint(4, 4)); });
  }

  std::vector<unsigned long> commandsOfMenuItem(unsigned long id)
  {
    return commandsOf([&] { TestInput::chooseMenuBarItem(*frame->menuBar, id); });
  }

  // The keys, buttons and menu items post their commands; a command posted
  // behind them arrives after whatever they posted.
  std::vector<unsigned long> commandsOf(const std::function<void()>& input)
  {
    constexpr unsigned long kBehind = 9999;
    log->ids.clear();
    input();
    frame->postEvent(IWindow::command, kBehind);
    EXPECT_TRUE(TestInput::waitUntil([&] { return !log->ids.empty() && log->ids.back() == kBehind; }));
    std::vector<unsigned long> arrived = log->ids;
    if (!arrived.empty()) arrived.pop_back();
    return arrived;
  }

  MirelkanFrame* frame = nullptr;
  CommandLog* log = nullptr;
};

using Commands = std::vector<unsigned long>;

// Each busy command with its accelerator key.
struct BusyCommand {
  unsigned long id;
  int key;
};

constexpr BusyCommand kBusyCommands[] = {
    {2001, Qt::Key_A}, {2002, Qt::Key_D}, {2003, Qt::Key_S}, {2004, Qt::Key_C},
    {2009, Qt::Key_N}, {2010, Qt::Key_B}, {2011, Qt::Key_M},
};

// The commands that stay available, with their keys (0: none, chosen on
// the menu bar instead).
constexpr BusyCommand kAvailableCommands[] = {
    {2017, Qt::Key_Q}, {2007, Qt::Key_X}, {2016, Qt::Key_L}, {2013, Qt::Key_O}, {2006, Qt::Key_Z}, {2019, 0},
};

// The system pointer that shows now: wait, arrow, or 0 for another one.
unsigned long pointerShown()
{
  return ISystemPointerHandle::identifierOf(IPointerHandle(WinQueryPointer(HWND_DESKTOP)));
}

TEST_F(FrameBusy, BusyDisablesTheCommandsThatStartWorkAndNothingElse)
{
  frame->enterBusy();
  EXPECT_EQ(frame->busy.load(), 1);
  EXPECT_EQ(pointerShown(), ISystemPointerHandle::wait);

  for (const BusyCommand& command : kBusyCommands) {
    EXPECT_FALSE(frame->menuBar->isItemEnabled(command.id)) << command.id;
    EXPECT_EQ(commandsOfKey(command.key), Commands{}) << command.id;
  }
  EXPECT_EQ(commandsOfMenuItem(2003), Commands{});
  for (int index = 0; index < 4; ++index) {
    EXPECT_FALSE(frame->buttons[index]->isEnabled()) << index;
    EXPECT_EQ(commandsOfButton(index), Commands{}) << index;
  }

  for (const BusyCommand& command : kAvailableCommands) {
    EXPECT_TRUE(frame->menuBar->isItemEnabled(command.id)) << command.id;
    if (command.key == 0) {
      EXPECT_EQ(commandsOfMenuItem(command.id), Commands{command.id}) << command.id;
      continue;
    }
    EXPECT_EQ(commandsOfKey(command.key), Commands{command.id}) << command.id;
  }
  EXPECT_EQ(commandsOfMenuItem(2017), Commands{2017});
  EXPECT_TRUE(frame->buttons[4]->isEnabled());
  EXPECT_EQ(commandsOfButton(4), Commands{2017});

  // The lists' own editing stays: Enter still toggles the copy selection.
  MirelkanCanvas& list = *frame->view1->list;
  appendEntry(list, "A.TXT", "", 10, stNone, whyNewer);
  list.resetList();
  click(list, 0);
  pressKey(list, Qt::Key_Return);
  EXPECT_EQ(list.first->state, stSelected);
}

TEST_F(FrameBusy, OneExitBusyEndsAnyNumberOfEnterBusy)
{
  // Without a busy state before it, exitBusy changes nothing that shows.
  frame->exitBusy();
  EXPECT_EQ(frame->busy.load(), 0);
  EXPECT_EQ(pointerShown(), ISystemPointerHandle::arrow);

  frame->enterBusy();
  frame->enterBusy();
  EXPECT_EQ(frame->busy.load(), 1);
  frame->exitBusy();
  EXPECT_EQ(frame->busy.load(), 0);
  EXPECT_EQ(pointerShown(), ISystemPointerHandle::arrow);
  for (const BusyCommand& command : kBusyCommands) {
    EXPECT_TRUE(frame->menuBar->isItemEnabled(command.id)) << command.id;
    EXPECT_EQ(commandsOfKey(command.key), Commands{command.id}) << command.id;
  }
  EXPECT_EQ(commandsOfMenuItem(2003), Commands{2003});
  for (int index = 0; index < 5; ++index) {
    EXPECT_TRUE(frame->buttons[index]->isEnabled()) << index;
    EXPECT_EQ(commandsOfButton(index), Commands{frame->buttons[index]->id()}) << index;
  }
}

TEST_F(FrameBusy, TheWaitPointerCoversTheWholeClientWhileBusy)
{
  MirelkanView& left = *frame->view1;
  MirelkanView& right = *frame->view2;
  // Every window inside the client passes the request up to the client's
  // handler. The split bar between the views keeps its own sizing pointer
  // and asks nobody: it can be dragged while busy, too.
  const std::pair<const IWindow*, QPoint> insideClient[] = {
      {left.list, QPoint(3, 3)},     {right.list, QPoint(40, 60)},    {left.titleText, QPoint(3, 3)},
      {left.infoText, QPoint(3, 3)}, {right.titleText, QPoint(3, 3)}, {right.infoText, QPoint(3, 3)},
  };

  frame->enterBusy();
  for (const auto& [window, at] : insideClient) {
    TestInput::hover(*window, at);
    EXPECT_EQ(TestInput::cursorShape(*window), Qt::WaitCursor) << window->id();
  }
  EXPECT_EQ(pointerShown(), ISystemPointerHandle::wait);

  frame->exitBusy();
  for (const auto& [window, at] : insideClient) {
    TestInput::hover(*window, at);
    EXPECT_EQ(TestInput::cursorShape(*window), Qt::ArrowCursor) << window->id();
  }
}

TEST_F(FrameBusy, TheScanThreadLeavesTheBusyState)
{
  frame->enterBusy();
  Worker scan([this] { frame->exitBusy(); });
  ASSERT_TRUE(scan.finish());
  EXPECT_EQ(frame->busy.load(), 0);
  EXPECT_TRUE(frame->menuBar->isItemEnabled(2003));
  EXPECT_TRUE(frame->buttons[0]->isEnabled());
  EXPECT_EQ(pointerShown(), ISystemPointerHandle::arrow);
  TestInput::hover(*frame->view2->list, QPoint(3, 3));
  EXPECT_EQ(TestInput::cursorShape(*frame->view2->list), Qt::ArrowCursor);
}

}  // namespace
