// IGraphicPushButton, IFlyText and IFlyOverHelpHandler: a bar of bitmap
// buttons whose presses reach the frame's command handler through the bar,
// and whose fly-over texts and long texts show while the mouse rests on a
// button.
#include "IocTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFlyOverHelpHandler.hpp"
#include "ioc/IFlyText.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IGraphicPushButton.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/IStaticText.hpp"

#include <QImage>

#include <memory>
#include <vector>

namespace {

// Builds a frame with a bar, a status line and a client area, then moves and clicks the mouse over
// bitmap buttons and checks sizes, commands and help texts. A press travels from the button to the
// bar and, unless a handler there takes it, on to the frame, where the recorder appends its id to
// a shared list. The derived fixture puts two buttons and a help handler on the same bar and
// reuses the status line for the long texts. Bitmaps and strings have to be registered before the
// buttons that use them are made.
constexpr unsigned long kBitmap = 3701;  // 16 by 15, as the button bar's pictures

IBitmapTemplate picture(unsigned long width, unsigned long height, std::uint32_t pixel)
{
  // Every pixel gets the same value, 240 of them for a 16 by 15 picture, so a test can compare any
  // corner with one colour.
  return IBitmapTemplate{width, height, std::vector<std::uint32_t>(width * height, pixel)};
}

class ButtonBar : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    // The first picture is opaque red, the second blue and one pixel wider, so mixing up the two
    // would show in a size check.
    IResourceLibrary::addBitmap(kBitmap, picture(16, 15, 0xFFFF0000));
    IResourceLibrary::addBitmap(kBitmap + 1, picture(17, 15, 0xFF0000FF));
    IResourceLibrary::addString(2100, "ディレクトリーを二つ選択して下さい。");
    // Help strings are numbered from the button ids: button 2001 has its short text at 2001 + 5000
    // = 7001 and its long text at 2001 + 10000 = 12001. Button 2017 follows the same sums.
    IResourceLibrary::addString(7001, "ﾌﾛｯﾋﾟ-にあわせる");
    IResourceLibrary::addString(12001, "ﾌﾛｯﾋﾟ-と同期をとります");
    IResourceLibrary::addString(7017, "ｷｬﾝｾﾙ");
    IResourceLibrary::addString(12017, "時間のかかるｱｸｼｮﾝをｷｬﾝｾﾙできます");
    frame.addExtension(&bar, IFrameWindow::aboveClient, 30)
        .addExtension(&status, IFrameWindow::belowClient, 16)
        .setClient(&client);
    status.setText(IResourceId(2100));
    recorder.handleEventsFor(&frame);
    TestInput::resize(frame, QSize(300, 200));
  }

  // Declared ahead of the recorder that appends to it, so it still exists when the recorder is
  // destroyed.
  std::vector<unsigned long> commands;
  // The frame comes before the windows below, because each of them takes its address as parent and
  // owner.
  IFrameWindow frame{1001, IFrameWindow::classDefaultStyle};
  ICanvas bar{1005, &frame, &frame, IRectangle(), ICanvas::defaultStyle() | ICanvas::clipChildren};
  IStaticText status{1050, &frame, &frame};
  ICanvas client{1003, &frame, &frame};
  CommandRecorder recorder{[this](ICommandEvent& event) {
    commands.push_back(event.commandId());
    EXPECT_EQ(event.source(), 1u);  // CMDSRC_PUSHBUTTON
  }};
};

TEST_F(ButtonBar, AButtonSizedToItsGraphicIsAsLargeAsItsBitmapAndKeepsItsLowerLeftCorner)
{
  const auto style = IGraphicPushButton::defaultStyle() | IGraphicPushButton::tabStop;
  IGraphicPushButton floppy(2001, &bar, &bar, kBitmap, IRectangle(3, 2, 28, 27), style);
  IGraphicPushButton cancel(2017, &bar, &bar, kBitmap + 1, IRectangle(116, 2, 142, 27), style);
  // Rectangles count from the lower left corner: 28 - 3 and 27 - 2 both give 25, the size before
  // the bitmap decides it.
  EXPECT_EQ(floppy.size(), ISize(25, 25));
  floppy.enableSizeToGraphic().enableNotification();
  cancel.enableSizeToGraphic();
  EXPECT_TRUE(floppy.isSizeToGraphic());
  EXPECT_TRUE(floppy.isNotificationEnabled());
  EXPECT_FALSE(cancel.isNotificationEnabled());
  frame.show();

  EXPECT_EQ(floppy.size(), ISize(16, 15));
  EXPECT_EQ(cancel.size(), ISize(17, 15));
  // 2 pixels above the bar's lower edge, in a bar 30 high.
  EXPECT_EQ(TestInput::geometry(floppy), QRect(3, 30 - 2 - 15, 16, 15));
  // Here the top left corner counts: 30 - 2 - 15 = 13 pixels from the top, and the left edge stays
  // at 116.
  EXPECT_EQ(TestInput::geometry(cancel), QRect(116, 13, 17, 15));
  const QImage drawn = TestInput::grab(floppy);
  EXPECT_EQ(drawn.pixel(0, 0), 0xFFFF0000u);
  // The last pixel of a 16 by 15 picture; with the first one it shows that the bitmap fills the
  // button unscaled to both corners.
  EXPECT_EQ(drawn.pixel(15, 14), 0xFFFF0000u);
}

TEST_F(ButtonBar, APressReachesTheFramesCommandHandlerThroughTheBar)
{
  IGraphicPushButton floppy(2001, &bar, &bar, kBitmap, IRectangle(3, 2, 28, 27));
  IGraphicPushButton cancel(2017, &bar, &bar, kBitmap + 1, IRectangle(116, 2, 142, 27));
  floppy.enableSizeToGraphic();
  frame.show();

  TestInput::click(floppy, QPoint(5, 5));
  TestInput::click(cancel, QPoint(5, 5));
  // Commands do not have to be there when click returns, so the test waits for both before it
  // compares their order.
  ASSERT_TRUE(TestInput::waitUntil([&] { return commands.size() >= 2; }));
  EXPECT_EQ(commands, (std::vector<unsigned long>{2001, 2017}));

  // A disabled button delivers nothing; enabled again, it works again.
  floppy.disable();
  TestInput::click(floppy, QPoint(5, 5));
  // There is no condition to wait for when nothing should happen, so a fixed time gives an
  // unwanted command the chance to arrive.
  TestInput::waitFor(50);
  EXPECT_EQ(commands.size(), 2u);
  floppy.enable();
  TestInput::click(floppy, QPoint(5, 5));
  ASSERT_TRUE(TestInput::waitUntil([&] { return commands.size() >= 3; }));
  EXPECT_EQ(commands.back(), 2001u);
}

TEST_F(ButtonBar, ACommandThatTheBarsOwnHandlerTakesGoesNoFurther)
{
  std::vector<unsigned long> taken;
  // The bar's handler is asked before the frame's, and what it takes must not show up in the
  // fixture's list.
  CommandRecorder barHandler([&](ICommandEvent& event) { taken.push_back(event.commandId()); });
  barHandler.handleEventsFor(&bar);
  IGraphicPushButton floppy(2001, &bar, &bar, kBitmap, IRectangle(3, 2, 28, 27));
  frame.show();

  TestInput::click(floppy, QPoint(5, 5));
  ASSERT_TRUE(TestInput::waitUntil([&] { return !taken.empty(); }));
  // Allows a command that was wrongly passed on to reach the frame before the list is checked.
  TestInput::waitFor(20);
  EXPECT_TRUE(commands.empty());
}

// Adds the buttons, the fly-over window and the handler that fills it. The handler is attached to
// the bar, not to each button, and picks the texts by the id of the button under the mouse.
class FlyOver : public ButtonBar {
protected:
  void SetUp() override
  {
    ButtonBar::SetUp();
    // Made once the bitmaps are registered.
    floppyButton = std::make_unique<IGraphicPushButton>(2001, &bar, &bar, kBitmap, IRectangle(3, 2, 28, 27));
    cancelButton = std::make_unique<IGraphicPushButton>(2017, &bar, &bar, kBitmap + 1, IRectangle(116, 2, 142, 27));
    floppyButton->enableSizeToGraphic();
    cancelButton->enableSizeToGraphic();
    handler.setFlyTextStringTableOffset(5000).setLongStringTableOffset(10000);
    handler.handleEventsFor(&bar);
    frame.show();
    // Parks the mouse off the bar, so that the first hover in a test really enters a button.
    TestInput::hover(client, QPoint(50, 50));
  }

  // Waits for both conditions together, since on the way from one button to the next the window
  // may still be visible with the former text.
  bool flyTextShows(const char* text)
  {
    return TestInput::waitUntil([&] { return flyText.isVisible() && flyText.text() == text; });
  }

  // Held by pointer because members are constructed before SetUp runs, when no bitmap is
  // registered yet.
  std::unique_ptr<IGraphicPushButton> floppyButton;
  std::unique_ptr<IGraphicPushButton> cancelButton;
  IFlyText flyText{20000, &frame};
  // Needs the addresses of the fly-over window and the status line, so it is declared after both
  // and destroyed before them.
  IFlyOverHelpHandler handler{&flyText, &status, 100, 100};
};

TEST_F(FlyOver, TheTextsShowAfterTheDelayAndTheStatusLineComesBackAfterwards)
{
  EXPECT_EQ(handler.flyTextStringTableOffset(), 5000);
  EXPECT_FALSE(flyText.isVisible());
  TestInput::hover(*floppyButton, QPoint(4, 4));
  // Not before the delay.
  EXPECT_FALSE(flyText.isVisible());
  EXPECT_EQ(status.text(), "ディレクトリーを二つ選択して下さい。");

  ASSERT_TRUE(flyTextShows("ﾌﾛｯﾋﾟ-にあわせる"));
  EXPECT_EQ(status.text(), "ﾌﾛｯﾋﾟ-と同期をとります");
  // Beside the button: just below it, at its left edge.
  const QRect button = TestInput::screenGeometry(*floppyButton);
  const QRect text = TestInput::screenGeometry(flyText);
  EXPECT_EQ(text.left(), button.left());
  EXPECT_GT(text.top(), button.bottom());
  EXPECT_LT(text.top(), button.bottom() + 10);

  // Straight on to the next button, then off the bar.
  TestInput::hover(*cancelButton, QPoint(4, 4));
  ASSERT_TRUE(flyTextShows("ｷｬﾝｾﾙ"));
  EXPECT_EQ(status.text(), "時間のかかるｱｸｼｮﾝをｷｬﾝｾﾙできます");
  TestInput::hover(client, QPoint(50, 50));
  // Checked without waiting: leaving the bar hides the text and restores the status line at once.
  EXPECT_FALSE(flyText.isVisible());
  EXPECT_EQ(status.text(), "ディレクトリーを二つ選択して下さい。");
}

// On leaving, the former status text comes back only if the long text still stands there; a newer
// text from the program wins.
TEST_F(FlyOver, ATextSetInTheStatusLineMeanwhileStays)
{
  TestInput::hover(*floppyButton, QPoint(4, 4));
  ASSERT_TRUE(flyTextShows("ﾌﾛｯﾋﾟ-にあわせる"));
  status.setText("内容を確認して、ｺﾐｯﾄをおこなってください。");
  TestInput::hover(bar, QPoint(200, 10));  // the bar between the buttons
  EXPECT_FALSE(flyText.isVisible());
  EXPECT_EQ(status.text(), "内容を確認して、ｺﾐｯﾄをおこなってください。");
}

TEST_F(FlyOver, LeavingBeforeTheDelayShowsNothing)
{
  TestInput::hover(*floppyButton, QPoint(4, 4));
  TestInput::hover(bar, QPoint(200, 10));
  // Gives a delay that was not cancelled on leaving the time to run out and show itself.
  TestInput::waitFor(250);
  EXPECT_FALSE(flyText.isVisible());
  EXPECT_EQ(status.text(), "ディレクトリーを二つ選択して下さい。");
}

}  // namespace
