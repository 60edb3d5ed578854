// IMouseHandler, IMousePointerEvent and IMousePointer: a handler attached to
// a canvas answers the pointer requests of every window inside it that has
// no handler of its own, a list's item area included; a shown pointer lasts
// until the mouse moves again.
#include "IocTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IMouseHandler.hpp"
#include "ioc/IMousePointer.hpp"
#include "ioc/IMousePointerEvent.hpp"
#include "ioc/ISystemPointerHandle.hpp"

#include <vector>

namespace {

// Answers the wait pointer while `busy`, else the arrow, as the main window's
// handler does; records the windows asked about.
class BusyPointer : public IMouseHandler {
public:
  bool busy = false;
  std::vector<unsigned long> askedFor;

protected:
  bool mousePointerChange(IMousePointerEvent& event) override
  {
    askedFor.push_back(event.windowId());
    event.setMousePointer(ISystemPointerHandle(busy ? ISystemPointerHandle::wait : ISystemPointerHandle::arrow));
    return true;
  }
};

class MousePointer : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    frame.addExtension(&bar, IFrameWindow::aboveClient, 30).setClient(&client);
    TestInput::resize(frame, QSize(300, 200));
    frame.show();
  }

  IFrameWindow frame{1001, IFrameWindow::classDefaultStyle};
  ICanvas bar{1005, &frame, &frame};
  ICanvas client{1003, &frame, &frame};
  ICanvas view{1020, &client, &client, IRectangle(0, 0, 300, 160)};
  IListBox list{1030, &view, &view, IRectangle(10, 10, 200, 150)};
};

TEST_F(MousePointer, TheClientsHandlerAnswersForEveryWindowInsideIt)
{
  BusyPointer handler;
  handler.handleEventsFor(&client);
  handler.busy = true;
  TestInput::hover(list, QPoint(20, 20));
  EXPECT_EQ(TestInput::cursorShape(list), Qt::WaitCursor);
  EXPECT_EQ(IMousePointer::shown(), ISystemPointerHandle(ISystemPointerHandle::wait));
  ASSERT_FALSE(handler.askedFor.empty());
  EXPECT_EQ(handler.askedFor.back(), 1030u);

  handler.busy = false;
  TestInput::hover(list, QPoint(30, 20));
  EXPECT_EQ(TestInput::cursorShape(list), Qt::ArrowCursor);
  handler.busy = true;
  TestInput::hover(view, QPoint(250, 100));
  EXPECT_EQ(TestInput::cursorShape(view), Qt::WaitCursor);
  EXPECT_EQ(handler.askedFor.back(), 1020u);

  // Outside the client nobody answers: the bar shows its own pointer.
  TestInput::hover(bar, QPoint(50, 10));
  EXPECT_EQ(TestInput::cursorShape(bar), Qt::ArrowCursor);
  EXPECT_EQ(IMousePointer::shown(), ISystemPointerHandle(ISystemPointerHandle::arrow));
}

TEST_F(MousePointer, AWindowsOwnHandlerAnswersBeforeTheOneFurtherUp)
{
  BusyPointer outer;
  BusyPointer inner;
  outer.handleEventsFor(&client);
  inner.handleEventsFor(&list);
  outer.busy = true;
  TestInput::hover(list, QPoint(20, 20));
  EXPECT_EQ(TestInput::cursorShape(list), Qt::ArrowCursor);
  EXPECT_TRUE(outer.askedFor.empty());
  EXPECT_FALSE(inner.askedFor.empty());
}

TEST_F(MousePointer, AShownPointerLastsUntilTheMouseMovesAgain)
{
  BusyPointer handler;
  handler.handleEventsFor(&client);
  TestInput::hover(list, QPoint(20, 20));
  EXPECT_EQ(TestInput::cursorShape(list), Qt::ArrowCursor);

  EXPECT_TRUE(IMousePointer::show(ISystemPointerHandle(ISystemPointerHandle::wait)));
  EXPECT_EQ(IMousePointer::shown(), ISystemPointerHandle(ISystemPointerHandle::wait));
  EXPECT_EQ(TestInput::cursorShape(bar), Qt::WaitCursor);  // everywhere at once
  TestInput::hover(list, QPoint(25, 20));
  EXPECT_EQ(TestInput::cursorShape(list), Qt::ArrowCursor);
  EXPECT_EQ(IMousePointer::shown(), ISystemPointerHandle(ISystemPointerHandle::arrow));

  EXPECT_FALSE(IMousePointer::show(IPointerHandle::fromNumber(12345)));
  EXPECT_EQ(IMousePointer::shown(), ISystemPointerHandle(ISystemPointerHandle::arrow));
}

}  // namespace
