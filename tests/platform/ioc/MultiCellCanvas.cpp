// IMultiCellCanvas: columns and rows from their set sizes and the minimum
// sizes of their windows, the extra space shared among the expandable ones,
// spans, and what it refuses.
#include "IocTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IMultiCellCanvas.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QWidget>

namespace {

class MultiCellCanvas : public IocTest {
protected:
  void resize(IWindow& window, int width, int height)
  {
    TestInput::resize(window, QSize(width, height));
    TestInput::waitUntil([&] { return window.size() == ISize(width, height); });
    QCoreApplication::processEvents();
  }

  // The cell's place as the child window's rectangle inside the canvas,
  // top down: left, top, width, height.
  QRect placeOf(const IWindow& child) { return ioc::WindowCore::of(child).widget->geometry(); }

  IFrameWindow frame{1001, nullptr, nullptr, IRectangle(0, 0, 400, 400)};
};

TEST_F(MultiCellCanvas, FixedTracksKeepTheirSizeAndExpandableOnesShareTheRest)
{
  IMultiCellCanvas canvas(1020, &frame, &frame, IRectangle(0, 0, 300, 200));
  IStaticText title(1018, &canvas, &canvas);
  IStaticText info(1017, &canvas, &canvas);
  ICanvas left(1, &canvas, &canvas);
  ICanvas right(2, &canvas, &canvas);
  for (IWindow* window : std::initializer_list<IWindow*>{&title, &info, &left, &right}) {
    window->setMinimumSize(ISize(1, 0));
  }
  canvas.setColumnWidth(1, 10, true).setColumnWidth(2, 50, false).setColumnWidth(3, 10, true);
  canvas.setRowHeight(1, 20).setRowHeight(2, 20).setRowHeight(3, 30, true);
  canvas.addToCell(&title, 1, 1, 3, 1).addToCell(&info, 1, 2, 3, 1);
  canvas.addToCell(&left, 1, 3).addToCell(&right, 3, 3);
  frame.show();
  EXPECT_EQ(canvas.columnWidth(2), 50u);
  EXPECT_TRUE(canvas.isRowExpandable(3));
  EXPECT_FALSE(canvas.isRowExpandable(1));

  resize(canvas, 300, 200);
  EXPECT_EQ(placeOf(title), QRect(0, 0, 300, 20));
  EXPECT_EQ(placeOf(info), QRect(0, 20, 300, 20));
  // 300 - 70 = 230 to share: 115 each to columns 1 and 3.
  EXPECT_EQ(placeOf(left), QRect(0, 40, 125, 160));
  EXPECT_EQ(placeOf(right), QRect(175, 40, 125, 160));

  resize(canvas, 301, 100);
  EXPECT_EQ(placeOf(left).width(), 126);  // the odd pixel goes to the first
  EXPECT_EQ(placeOf(right), QRect(176, 40, 125, 60));
}

TEST_F(MultiCellCanvas, AWindowsMinimumSizeWidensItsTrackButASpanningOneDoesNot)
{
  IMultiCellCanvas canvas(1020, &frame, &frame, IRectangle(0, 0, 300, 200));
  ICanvas wide(1, &canvas, &canvas);
  ICanvas spanning(2, &canvas, &canvas);
  wide.setMinimumSize(ISize(80, 25));
  spanning.setMinimumSize(ISize(85, 5));
  canvas.setColumnWidth(1, 10).setColumnWidth(2, 10).setRowHeight(1, 10).setRowHeight(2, 10);
  canvas.addToCell(&wide, 1, 1).addToCell(&spanning, 1, 2, 2, 1);
  frame.show();
  resize(canvas, 300, 200);
  EXPECT_EQ(placeOf(wide), QRect(0, 0, 80, 25));
  EXPECT_EQ(placeOf(spanning), QRect(0, 25, 90, 10));  // 85 wide at least, but column 2 stays 10
  // Placing a window again moves it, and the tracks follow.
  canvas.addToCell(&wide, 2, 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(placeOf(wide), QRect(10, 10, 80, 25));
  EXPECT_EQ(placeOf(spanning), QRect(0, 10, 90, 25));
}

TEST_F(MultiCellCanvas, RefusesCellsOfNoNumberAndWindowsOfAnotherParent)
{
  IMultiCellCanvas canvas(1020, &frame, &frame, IRectangle(0, 0, 300, 200));
  ICanvas stranger(1, &frame, &frame, IRectangle(5, 5, 20, 20));
  ICanvas child(2, &canvas, &canvas);
  canvas.addToCell(&stranger, 1, 1).addToCell(&child, 0, 1).addToCell(nullptr, 1, 1);
  canvas.setColumnWidth(0, 40).setRowHeight(20000, 5);
  EXPECT_EQ(canvas.columnWidth(0), 0u);
  EXPECT_EQ(canvas.rowHeight(20000), 0u);
  frame.show();
  resize(canvas, 300, 200);
  EXPECT_EQ(ioc::WindowCore::of(stranger).widget->parentWidget(), ioc::WindowCore::of(frame).widget.data());
  EXPECT_EQ(child.size(), ISize(0, 0));  // never placed: no size of its own
}

}  // namespace
