// IFrameWindow, ISplitCanvas, IMenuBar and the accelerator table: the
// frame's areas from the top (menu bar, extensions, client), the split
// canvas's halves, a menu bar built from its template, and the accelerators
// that post their commands unless the menu bar's item is disabled.
#include "IocTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/ISplitCanvas.hpp"
#include "ioc/IStaticText.hpp"

#include <QAction>
#include <QImage>

#include <memory>
#include <vector>

namespace {

constexpr unsigned long kFrame = 3801;  // the frame's resource id: its menu and accelerator table
constexpr unsigned long wmSystemCommand = 0x0021;
// The two sources stand in the event's second parameter and tell a chosen menu item from a pressed
// key, although both post the same command id.
constexpr unsigned long cmdsrcMenu = 2;
constexpr unsigned long cmdsrcAccelerator = 3;

// The defaulted comparison covers all three fields, so comparing two vectors of these checks
// message, id, source and the order of arrival at once.
struct Delivered {
  unsigned long message;
  unsigned long id;
  unsigned long source;
  bool operator==(const Delivered&) const = default;
};

// Records the commands and system commands that reach a frame.
class Recorder : public IHandler {
public:
  std::vector<Delivered> delivered;

protected:
  // Answers true for both recorded messages, which keeps them from the frame's default processing;
  // everything else is declined and goes on as usual.
  bool dispatchHandlerEvent(IEvent& event) override
  {
    if (event.eventId() != IWindow::command && event.eventId() != wmSystemCommand) return false;
    delivered.push_back({event.eventId(), event.parameter1().number1(), event.parameter2().number1()});
    return true;
  }
};

class FrameWindow : public IocTest {
protected:
  // Registers the accelerator table and the menu under the id that the tests give their frames,
  // before a test body creates one.
  void SetUp() override
  {
    IocTest::SetUp();
    constexpr unsigned short ctrlChar = IAcceleratorEntry::charFlag | IAcceleratorEntry::controlFlag;
    // Characters are matched by case: 'S' and 's' both lead to 2003, so Shift makes no difference
    // there, while 'q' and 'h' stand in lower case only. 2005 has no item in the menu below, which
    // lets a test show that an accelerator needs none.
    IResourceLibrary::addAcceleratorTable(
        kFrame, {{ctrlChar, 'S', 2003}, {ctrlChar, 's', 2003}, {ctrlChar, 'q', 2017}, {ctrlChar, 'h', 2005}});
    // 32788 is the one item with the system command style, so choosing it posts wmSystemCommand
    // instead of IWindow::command.
    IResourceLibrary::addMenu(
        kFrame,
        {{2000,
          "処理(~P)",
          IMenuItemTemplate::submenuStyle,
          0,
          {{2003, "差分抽出\tCtrl+~S"}, {2017, "ｷｬﾝｾﾙ\tCtrl+~Q"}}},
         {2012,
          "その他(~O)",
          IMenuItemTemplate::submenuStyle,
          0,
          {{2016, "ﾌｧｲﾙｻｲｽﾞを表示\tCtrl+~L"}, {32788, "ヘルプ\tCtrl+~H", IMenuItemTemplate::systemCommandStyle}}}});
  }

  // Runs the loop until the posted events have arrived, or for a while
  // when none is expected.
  bool deliveredAfterwards(const Recorder& recorder, const std::vector<Delivered>& expected)
  {
    // With nothing expected there is no condition to wait for, so the loop runs for 50 ms to give
    // a wrong delivery time to arrive.
    if (expected.empty()) {
      TestInput::waitFor(50);
      return recorder.delivered.empty();
    }
    // The recorder is not cleared between calls, so `expected` lists everything since the test
    // began. If the wait gives up early, the shorter list fails the comparison. A surplus event
    // that arrives after the wait has ended goes unseen here.
    TestInput::waitUntil([&] { return recorder.delivered.size() >= expected.size(); });
    return recorder.delivered == expected;
  }
};

// Extensions below the client stack outwards: the one added first lies next to the client and the
// last one at the bottom edge. Each has a one-pixel line towards the client unless it was added
// with IFrameWindow::none.
TEST_F(FrameWindow, ExtensionsTakeTheirHeightsAroundTheClientWithThinLines)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle);
  ICanvas top(1005, &frame, &frame);
  IStaticText status(1050, &frame, &frame);
  IStaticText lowest(1051, &frame, &frame);
  ICanvas client(1003, &frame, &frame);
  frame.addExtension(&top, IFrameWindow::aboveClient, 30)
      .addExtension(&status, IFrameWindow::belowClient, 16)
      .addExtension(&lowest, IFrameWindow::belowClient, 10, IFrameWindow::none)
      .setClient(&client);
  TestInput::resize(frame, QSize(300, 200));
  frame.show();
  EXPECT_EQ(frame.client(), &client);

  EXPECT_EQ(TestInput::geometry(top), QRect(0, 0, 300, 30));
  // A line at y 30, the client from 31 down to the line above the status line.
  EXPECT_EQ(TestInput::geometry(client), QRect(0, 31, 300, 200 - 31 - 1 - 16 - 10));
  // The client is 142 high and ends at y 173, where the line lies; the status line follows from
  // 174 to 189 and touches the lowest extension without a line.
  EXPECT_EQ(TestInput::geometry(status), QRect(0, 200 - 10 - 16, 300, 16));
  EXPECT_EQ(TestInput::geometry(lowest), QRect(0, 190, 300, 10));

  const QImage picture = TestInput::grab(frame);
  // This point lies inside the client, which covers y 31 to 172, so its colour is what the two
  // line pixels must differ from.
  const QRgb background = picture.pixel(150, 100);
  EXPECT_NE(picture.pixel(150, 30), background);
  EXPECT_NE(picture.pixel(150, 200 - 10 - 16 - 1), background);

  // The client gets what the frame gains.
  TestInput::resize(frame, QSize(320, 260));
  // The 60 pixels gained all go to the client, 142 to 202, while the extensions keep their
  // heights.
  EXPECT_EQ(TestInput::geometry(client), QRect(0, 31, 320, 260 - 31 - 1 - 16 - 10));
  EXPECT_EQ(TestInput::geometry(lowest), QRect(0, 250, 320, 10));
}

TEST_F(FrameWindow, TheMenuBarLiesAboveTheExtensions)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle);
  ICanvas top(1005, &frame, &frame);
  ICanvas client(1003, &frame, &frame);
  frame.addExtension(&top, IFrameWindow::aboveClient, 30).setClient(&client);
  // Created after the extension and the client were set, the bar must still push both of them
  // down.
  IMenuBar menuBar(kFrame, &frame);
  TestInput::resize(frame, QSize(300, 200));
  frame.show();

  EXPECT_EQ(frame.windowWithId(IMenuBar::windowId), &menuBar);
  const QRect bar = TestInput::geometry(menuBar);
  EXPECT_EQ(bar.top(), 0);
  // The bar's height is not fixed in the test; the positions below are reckoned from whatever it
  // turns out to be.
  EXPECT_GT(bar.height(), 0);
  EXPECT_EQ(TestInput::geometry(top).top(), bar.height());
  // 31 is the extension's 30 pixels and the line under it.
  EXPECT_EQ(TestInput::geometry(client).top(), bar.height() + 31);
}

TEST_F(FrameWindow, ASplitCanvasSharesItsWidthEquallyInTheOrderOfItsChildren)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle);
  ISplitCanvas split(1003, &frame, &frame);
  ICanvas left(1020, &split, &split);
  ICanvas right(1021, &split, &split);
  frame.setClient(&split);
  TestInput::resize(frame, QSize(401, 200));
  frame.show();

  const QRect leftArea = TestInput::geometry(left);
  const QRect rightArea = TestInput::geometry(right);
  EXPECT_LT(leftArea.right(), rightArea.left());  // a split bar between them
  // One pixel of difference is allowed, since the width left beside the split bar may be odd.
  EXPECT_LE(std::abs(leftArea.width() - rightArea.width()), 1);
  EXPECT_EQ(leftArea.height(), 200);
  // QRect::right() is left + width - 1, so 400 is the last column of a frame 401 wide.
  EXPECT_EQ(rightArea.right(), 400);

  TestInput::resize(frame, QSize(601, 200));
  EXPECT_LE(std::abs(TestInput::geometry(left).width() - TestInput::geometry(right).width()), 1);
}

TEST_F(FrameWindow, MenuBarItemsAreCheckedAndEnabledByIdAndPostTheirCommands)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle);
  Recorder recorder;
  recorder.handleEventsFor(&frame);
  IMenuBar menuBar(kFrame, &frame);
  frame.show();

  // The text comes back as the template has it, with the tab and the ~ mark.
  EXPECT_EQ(menuBar.itemText(2003), "差分抽出\tCtrl+~S");
  menuBar.checkItem(2016);
  EXPECT_TRUE(menuBar.isItemChecked(2016));
  menuBar.uncheckItem(2016);
  EXPECT_FALSE(menuBar.isItemChecked(2016));
  menuBar.disableItem(2003);
  EXPECT_FALSE(menuBar.isItemEnabled(2003));

  // True means only that the bar has the item; a disabled one is found as well, and the empty
  // delivery list shows that it did nothing.
  ASSERT_TRUE(TestInput::chooseMenuBarItem(menuBar, 2003));
  EXPECT_TRUE(deliveredAfterwards(recorder, {}));

  menuBar.enableItem(2003);
  EXPECT_TRUE(menuBar.isItemEnabled(2003));
  ASSERT_TRUE(TestInput::chooseMenuBarItem(menuBar, 2003));
  EXPECT_TRUE(deliveredAfterwards(recorder, {{IWindow::command, 2003, cmdsrcMenu}}));
  // 4711 is in neither submenu, so there is nothing to choose.
  EXPECT_FALSE(TestInput::chooseMenuBarItem(menuBar, 4711));
}

TEST_F(FrameWindow, TheSystemCommandItemPostsASystemCommandAndNoCommand)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle);
  Recorder recorder;
  recorder.handleEventsFor(&frame);
  IMenuBar menuBar(kFrame, &frame);
  frame.show();

  ASSERT_TRUE(TestInput::chooseMenuBarItem(menuBar, 32788));
  // The whole list is compared, so an ordinary command delivered beside the system command would
  // fail the test.
  EXPECT_TRUE(deliveredAfterwards(recorder, {{wmSystemCommand, 32788, cmdsrcMenu}}));
}

TEST_F(FrameWindow, AcceleratorsPostTheirCommandsFromAnyWindowOfTheFrame)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle | IFrameWindow::accelerator);
  Recorder recorder;
  recorder.handleEventsFor(&frame);
  IMenuBar menuBar(kFrame, &frame);
  ICanvas client(1003, &frame, &frame);
  // The list is a child of the client, not of the frame, so its keys have to find the frame's
  // table across two levels.
  IListBox list(1030, &client, &client, IRectangle(0, 0, 200, 100));
  frame.setClient(&client);
  frame.show();

  // Ctrl+S, Ctrl+Shift+S and Ctrl+H (no menu item) in the list; Ctrl+Q on the
  // frame itself. Keys that the table lacks, or without Ctrl, are not
  // accelerators.
  TestInput::pressKey(list, Qt::Key_S, Qt::ControlModifier);
  TestInput::pressKey(list, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  TestInput::pressKey(list, Qt::Key_H, Qt::ControlModifier);
  TestInput::pressKey(frame, Qt::Key_Q, Qt::ControlModifier);
  TestInput::pressKey(list, Qt::Key_S);
  TestInput::pressKey(list, Qt::Key_X, Qt::ControlModifier);
  TestInput::pressKey(list, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);  // only 'q' is in the table
  EXPECT_TRUE(deliveredAfterwards(recorder, {{IWindow::command, 2003, cmdsrcAccelerator},
                                             {IWindow::command, 2003, cmdsrcAccelerator},
                                             {IWindow::command, 2005, cmdsrcAccelerator},
                                             {IWindow::command, 2017, cmdsrcAccelerator}}));
  // The wait above ends as soon as four events are there; this one leaves time for a fifth from
  // the keys that must not count.
  TestInput::waitFor(50);
  EXPECT_EQ(recorder.delivered.size(), 4u);
}

TEST_F(FrameWindow, TheAcceleratorOfADisabledMenuItemDeliversNothing)
{
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle | IFrameWindow::accelerator);
  Recorder recorder;
  recorder.handleEventsFor(&frame);
  IMenuBar menuBar(kFrame, &frame);
  frame.show();

  // Item and accelerator are tied together only by the command id 2003: disabling the item
  // silences the key, and enabling it brings the key back.
  menuBar.disableItem(2003);
  TestInput::pressKey(frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(deliveredAfterwards(recorder, {}));
  menuBar.enableItem(2003);
  TestInput::pressKey(frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(deliveredAfterwards(recorder, {{IWindow::command, 2003, cmdsrcAccelerator}}));
}

TEST_F(FrameWindow, WithoutTheAcceleratorStyleTheTableIsNotUsed)
{
  // The table is registered for this very id, and no menu bar exists whose item could be disabled,
  // so the missing style alone accounts for the silence.
  IFrameWindow frame(kFrame, IFrameWindow::classDefaultStyle);
  Recorder recorder;
  recorder.handleEventsFor(&frame);
  frame.show();
  TestInput::pressKey(frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(deliveredAfterwards(recorder, {}));
}

}  // namespace
