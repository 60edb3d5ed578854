// WinFillRect, WinDrawText and WinInvertRect on the presentation space of
// an owner-drawn item: window coordinates from the lower left corner, the
// DT_ alignments, the text's background, and handles that are refused.
#include "PmTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IListBoxDrawItemEvent.hpp"
#include "ioc/IListBoxDrawItemHandler.hpp"
#include "ioc/TestInput.hpp"
#include "pm/pmgpi.hpp"

#include <QFontMetrics>
#include <QImage>

#include <functional>
#include <thread>

namespace {

// Draws every item with the given function and keeps the last handle.
class Drawing : public IListBoxDrawItemHandler {
public:
  // Set by a test before it asks for a picture, and run inside the draw event, the only time the
  // handle is accepted. While it is empty, the item counts as drawn but nothing is painted.
  std::function<void(HPS, const RECTL&)> draw;
  HPS lastHandle = nullptr;
  RECTL lastRect{};

protected:
  // The handle and rectangle are stored before the drawing function runs, so they are kept
  // whatever it does. The true answer reports the item as drawn.
  bool drawItem(IListBoxDrawItemEvent& event) override
  {
    lastHandle = event.itemPresSpaceHandle();
    lastRect = asRECTL(event.itemRect());
    if (draw) draw(lastHandle, lastRect);
    return true;
  }
};

// Shows a list whose single item is drawn by the handler. The item and the handler are in place
// before the frame is shown, and a test then sets its drawing function and takes a picture.
class Gpi : public PmTest {
protected:
  void SetUp() override
  {
    PmTest::SetUp();
    list.addAsLast("one item");
    drawing.handleEventsFor(&list);
    frame.show();
  }

  // The item area as drawn now, and the item's row in it.
  QImage picture() { return TestInput::grabItems(list); }
  QRect row() { return TestInput::itemRect(list, 0); }
  // Counts y downwards from the top of the row, as images do, while the rectangles given to the
  // drawing calls count upwards from the bottom. Height minus 1 is therefore the row that starts
  // at yBottom.
  QColor at(const QImage& image, int x, int yInRow) { return QColor(image.pixel(x, row().top() + yInRow)); }

  IFrameWindow frame{1001, nullptr, nullptr, IRectangle(0, 0, 300, 200)};
  IListBox list{1000, &frame, &frame, IRectangle(0, 0, 300, 200), IListBox::classDefaultStyle | IBaseListBox::drawItem};
  Drawing drawing;
};

TEST_F(Gpi, FillsAndInvertsInWindowCoordinates)
{
  drawing.draw = [](HPS hps, const RECTL& item) {
    EXPECT_TRUE(WinFillRect(hps, &item, CLR_PINK));
    // In a row 16 high this spans 0 to 8 from the bottom, which is rows 8 to 15 of the picture,
    // and columns 0 to 39.
    RECTL lowerHalf{item.xLeft, item.yBottom, 40, item.yBottom + (item.yTop - item.yBottom) / 2};
    EXPECT_TRUE(WinFillRect(hps, &lowerHalf, CLR_DARKBLUE));
    RECTL twice{100, item.yBottom, 120, item.yTop};
    // Inverting the same area twice has to give the old colour back, so column 110 is expected to
    // be pink again.
    EXPECT_TRUE(WinInvertRect(hps, &twice));
    EXPECT_TRUE(WinInvertRect(hps, &twice));
    RECTL once{120, item.yBottom, 140, item.yTop};
    EXPECT_TRUE(WinInvertRect(hps, &once));
  };
  const QImage image = picture();
  const int height = row().height();
  EXPECT_EQ(at(image, 10, height - 1), QColor(0, 0, 128));  // the lower half is the bottom of the row
  EXPECT_EQ(at(image, 10, 0), QColor(255, 0, 255));
  EXPECT_EQ(at(image, 39, height - 1), QColor(0, 0, 128));
  EXPECT_EQ(at(image, 40, height - 1), QColor(255, 0, 255));  // the right edge is not part of it
  EXPECT_EQ(at(image, 110, 2), QColor(255, 0, 255));
  // Pink (255, 0, 255) inverted once gives (0, 255, 0).
  EXPECT_EQ(at(image, 130, 2), QColor(0, 255, 0));
  EXPECT_EQ(at(image, 140, 2), QColor(255, 0, 255));
  EXPECT_EQ(drawing.lastRect.xLeft, 0);
  EXPECT_EQ(drawing.lastRect.yTop - drawing.lastRect.yBottom, height);
}

TEST_F(Gpi, DrawsTextAlignedOnItsBackgroundOnlyWhereItHasCharacters)
{
  LONG drawn = -1;
  drawing.draw = [&](HPS hps, const RECTL& item) {
    WinFillRect(hps, &item, CLR_WHITE);
    RECTL right{item.xLeft, item.yBottom, 120, item.yTop};
    // The count of -1 takes the text up to its terminating zero. The answer covers the blanks too:
    // 3 + 3 + 3 = 9.
    drawn = WinDrawText(hps, -1, "   ABC   ", &right, CLR_BLACK, CLR_YELLOW, DT_RIGHT);
    RECTL left{150, item.yBottom, 300, item.yTop};
    // Only the first three characters may be drawn. That is why the last blue column has to stay
    // within three widths of "W" from 150.
    WinDrawText(hps, 3, "XYZ and more", &left, CLR_BLUE, CLR_BACKGROUND, DT_LEFT);
  };
  const QImage image = picture();
  EXPECT_EQ(drawn, 9);
  const QRect r = row();
  auto yellow = [](QColor c) { return c == QColor(255, 255, 0); };
  // Accepts a range of blues, since smoothed glyph edges need not have the pure colour.
  auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
  int firstYellow = -1;
  int lastYellow = -1;
  int lastBlue = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QColor c(image.pixel(x, y));
      if (yellow(c)) {
        if (firstYellow < 0) firstYellow = x;
        lastYellow = x;
      }
      if (blue(c)) lastBlue = x;
    }
  }
  // "ABC" stands on yellow, the blanks around it do not, and the trailing
  // blanks end the text at the rectangle's right edge.
  const int blank = QFontMetrics(TestInput::font(list)).horizontalAdvance(QLatin1Char(' '));
  // With blanks 8 pixels wide the trailing three take columns 96 to 119, so the last yellow column
  // is 120 - 24 - 1 = 95.
  EXPECT_EQ(lastYellow, 120 - 3 * blank - 1);
  // If all characters were 8 wide, the text would start at 120 - 72 = 48 and "ABC" at 72. Yellow
  // under the leading blanks would begin at 48 and fail the strict comparison.
  EXPECT_GT(firstYellow, 120 - 9 * blank);
  EXPECT_GT(lastBlue, 150);
  EXPECT_LT(lastBlue, 150 + 3 * QFontMetrics(TestInput::font(list)).horizontalAdvance(QLatin1Char('W')));
}

TEST_F(Gpi, ClearsTheRectangleFirstWhenAskedAndCutsAtItsEdges)
{
  drawing.draw = [](HPS hps, const RECTL& item) {
    WinFillRect(hps, &item, CLR_WHITE);
    RECTL box{20, item.yBottom, 30, item.yTop};
    // Eight wide letters do not fit in 10 pixels, so the text has to be cut at column 30.
    WinDrawText(hps, -1, "WWWWWWWW", &box, CLR_BLACK, CLR_RED, DT_ERASERECT | DT_LEFT);
  };
  const QImage image = picture();
  EXPECT_EQ(at(image, 19, 1), QColor(255, 255, 255));
  EXPECT_EQ(at(image, 30, 1), QColor(255, 255, 255));  // nothing beyond the right edge
  // Column 25 lies inside the box: it is red where cleared or dark where a letter covers it, but
  // not white in either case.
  EXPECT_NE(at(image, 25, 1), QColor(255, 255, 255));
}

TEST_F(Gpi, RefusesHandlesWhoseEventIsOverAndOtherThreads)
{
  HPS inEvent = nullptr;
  drawing.draw = [&](HPS hps, const RECTL& item) {
    inEvent = hps;
    EXPECT_FALSE(WinFillRect(hps, &item, 99));  // no such colour index
    EXPECT_EQ(WinDrawText(hps, -1, "x", const_cast<RECTL*>(&item), 99, CLR_WHITE, 0), 0);
    EXPECT_FALSE(WinFillRect(hps, nullptr, CLR_WHITE));
    EXPECT_EQ(WinDrawText(hps, -1, nullptr, const_cast<RECTL*>(&item), CLR_BLACK, CLR_WHITE, 0), 0);
    // Starts as true so that only a refusal by the call itself can make it false.
    bool fromWorker = true;
    std::thread worker([&] { fromWorker = WinFillRect(hps, &item, CLR_RED); });
    // Joined inside the drawing function, so the event is still going on and the thread is the
    // reason for the refusal. The call must answer without waiting for this thread, which is
    // blocked here.
    worker.join();
    EXPECT_FALSE(fromWorker);
  };
  picture();
  // Makes sure the handler really ran; otherwise the refusals below would only test a null handle.
  ASSERT_NE(inEvent, nullptr);
  RECTL rect{0, 0, 10, 10};
  EXPECT_FALSE(WinFillRect(inEvent, &rect, CLR_RED));
  EXPECT_EQ(WinDrawText(inEvent, -1, "late", &rect, CLR_BLACK, CLR_WHITE, 0), 0);
  EXPECT_FALSE(WinInvertRect(inEvent, &rect));
  EXPECT_FALSE(WinInvertRect(nullptr, &rect));
}

TEST(GpiTypes, ARectangleOfTheClassLibraryKeepsItsCorners)
{
  // The corners are passed in the wrong order, (30, 40) before (10, 5). The smaller values have to
  // come out as left and bottom.
  const RECTL rect = asRECTL(IRectangle(30, 40, 10, 5));
  EXPECT_EQ(rect.xLeft, 10);
  EXPECT_EQ(rect.yBottom, 5);
  EXPECT_EQ(rect.xRight, 30);
  EXPECT_EQ(rect.yTop, 40);
}

}  // namespace
