// WinQuerySysPointer, WinSetPointer and WinQueryPointer: the system pointers'
// handles, and a pointer shown at once that lasts until the mouse moves over
// a window again.
#include "PmTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFrameWindow.hpp"
#include "pm/pm.hpp"

#include <thread>

namespace {

using WinPointer = PmTest;

TEST_F(WinPointer, SystemPointersHaveOneHandleEachAndOnlyOnTheDesktop)
{
  const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  EXPECT_NE(arrow, nullptr);
  EXPECT_NE(wait, nullptr);
  EXPECT_NE(arrow, wait);
  EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, TRUE), wait);
  for (LONG id : {0, -1, 10, 17, 4711}) EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, id, FALSE), nullptr) << id;

  IFrameWindow frame(1001);
  EXPECT_EQ(WinQuerySysPointer(frame.handle(), SPTR_WAIT, FALSE), nullptr);
  EXPECT_EQ(WinSetPointer(frame.handle(), wait), FALSE);
  EXPECT_EQ(WinQueryPointer(frame.handle()), nullptr);
}

TEST_F(WinPointer, ASetPointerShowsAtOnceFromAnyThreadUntilTheMouseMoves)
{
  IFrameWindow frame(1001, IFrameWindow::classDefaultStyle);
  ICanvas client(1003, &frame, &frame);
  frame.setClient(&client);
  TestInput::resize(frame, QSize(200, 100));
  frame.show();
  TestInput::hover(client, QPoint(10, 10));
  const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow);

  EXPECT_EQ(WinSetPointer(HWND_DESKTOP, wait), TRUE);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
  EXPECT_EQ(TestInput::cursorShape(client), Qt::WaitCursor);
  EXPECT_EQ(WinSetPointer(HWND_DESKTOP, reinterpret_cast<HPOINTER>(std::uintptr_t{77})), FALSE);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);

  // No handler answers for the client: the next move brings its own back.
  TestInput::hover(client, QPoint(20, 10));
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow);
  EXPECT_EQ(TestInput::cursorShape(client), Qt::ArrowCursor);

  // From a worker, as a scan's end does; the call waits until it is shown.
  BOOL shown = FALSE;
  std::thread worker([&] { shown = WinSetPointer(HWND_DESKTOP, wait); });
  ASSERT_TRUE(TestInput::waitUntil([&] { return WinQueryPointer(HWND_DESKTOP) == wait; }));
  worker.join();
  EXPECT_EQ(shown, TRUE);
  TestInput::hover(client, QPoint(30, 10));  // leaves no pointer up for later tests
}

}  // namespace
