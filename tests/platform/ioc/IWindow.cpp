// IWindow: identity, family, handles, sizes, visibility and state, the same
// from the user-interface thread and from a worker.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

namespace {

// Adds nothing to IocTest; it only gives these tests their suite name.
class Window : public IocTest {};

TEST_F(Window, KnowsItsIdParentOwnerAndDescendants)
{
  IFrameWindow frame(1001);
  IStaticText status(1050, &frame, &frame);
  IFrameWindow view(1020, &frame, &frame);  // a child frame stands in for a canvas
  IStaticText info(1017, &view, &view);
  // Parent and owner differ here, so an owner() that returned the parent would be noticed.
  IStaticText title(1018, &view, &frame);

  EXPECT_EQ(info.id(), 1017u);
  EXPECT_EQ(info.parent(), &view);
  EXPECT_EQ(title.owner(), &frame);
  EXPECT_EQ(frame.parent(), nullptr);
  EXPECT_EQ(frame.windowWithId(1018), &title);  // a grandchild
  EXPECT_EQ(frame.windowWithId(1050), &status);
  EXPECT_EQ(view.windowWithId(1050), nullptr);  // not a descendant of the view
  EXPECT_EQ(frame.windowWithId(4711), nullptr);
}

TEST_F(Window, WindowWithIdFindsTheNearestOfTwoWithTheSameId)
{
  IFrameWindow frame(1);
  IFrameWindow inner(2, &frame, &frame);
  IStaticText deep(9, &inner, &inner);
  // Created after the deeper window with the same id. A search by order of creation, or one that
  // finishes each branch before the next, would find deep first; the nearer level has to win.
  IStaticText near(9, &frame, &frame);
  EXPECT_EQ(frame.windowWithId(9), &near);
}

TEST_F(Window, AHandleNamesItsWindowUntilTheWindowIsGoneAndIsNeverReused)
{
  auto* first = new IStaticText(1, nullptr, nullptr);
  IWindowHandle handle = first->handle();
  EXPECT_TRUE(handle.isValid());
  EXPECT_EQ(IWindow::windowWithHandle(handle), first);
  delete first;
  EXPECT_EQ(IWindow::windowWithHandle(handle), nullptr);
  IStaticText second(1, nullptr, nullptr);
  // The new window has the same id and may even get the same address, but an old handle must never
  // come to name it.
  EXPECT_NE(second.handle(), handle);
  EXPECT_EQ(IWindow::windowWithHandle(IWindowHandle()), nullptr);
}

TEST_F(Window, ChildrenOfADeletedParentStayAndAnswerNeutrally)
{
  auto* frame = new IFrameWindow(1001);
  auto* info = new IStaticText(1017, frame, frame);
  info->setText("before");
  // Only the system side of the child goes with its parent. The C++ object stays, belongs to the
  // test, and is deleted at the end.
  delete frame;
  EXPECT_EQ(info->parent(), nullptr);
  EXPECT_EQ(info->owner(), nullptr);
  // Without a system window the queries fall back to neutral values: no family, an empty size, not
  // visible.
  EXPECT_EQ(info->size(), ISize());
  EXPECT_FALSE(info->isVisible());
  info->setText("after");  // no system window any more: nothing to show, nothing breaks
  EXPECT_EQ(info->text(), "after");
  delete info;
}

TEST_F(Window, SizeMinimumSizeVisibilityAndEnabling)
{
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 400, 300));
  IStaticText info(1017, &frame, &frame, IRectangle(0, 0, 120, 20));
  EXPECT_EQ(frame.size(), ISize(400, 300));
  EXPECT_EQ(info.size(), ISize(120, 20));

  ISize minimum = info.size();
  // size() returned a copy, so only the minimum changes: 120 by 20 becomes 1 by 20.
  minimum.setWidth(1);
  info.setMinimumSize(minimum);
  EXPECT_EQ(info.minimumSize(), ISize(1, 20));

  EXPECT_FALSE(info.isVisible());  // its frame is not shown yet
  frame.show();
  EXPECT_TRUE(info.isVisible());
  info.hide();
  EXPECT_FALSE(info.isVisible());
  frame.hide();

  // Being hidden does not matter for this: info was hidden above and still counts as enabled.
  EXPECT_TRUE(info.isEnabled());
  info.disable();
  EXPECT_FALSE(info.isEnabled());
  info.enable();
  EXPECT_TRUE(info.isEnabled());
  // info was enabled just before and is not touched again; isEnabled takes the parent into account
  // as well.
  frame.disable();
  EXPECT_FALSE(info.isEnabled());  // a disabled parent disables its children
}

TEST_F(Window, AShownFrameTakesTheFocus)
{
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 200, 100));
  frame.show();
  frame.setFocus();
  // The focus may arrive only after further events, so it is waited for and not checked at once.
  EXPECT_TRUE(TestInput::waitUntil([&] { return frame.hasFocus(); }));
  frame.hide();
}

TEST_F(Window, AWorkerGetsTheSameAnswersAsTheUiThread)
{
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 400, 300));
  IStaticText info(1017, &frame, &frame, IRectangle(0, 0, 120, 20));
  frame.show();

  // One round of answers, kept so that both threads can be compared field by field.
  struct Answers {
    IWindow* parent;
    IWindow* found;
    ISize size;
    bool visible, enabled;
  };
  auto ask = [&] {
    return Answers{info.parent(), frame.windowWithId(1017), info.size(), info.isVisible(), info.isEnabled()};
  };
  // Taken while info is still enabled, before the worker exists that will disable it.
  Answers here = ask();
  Answers there{};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    there = ask();
    // Comes after the worker's questions so that it cannot change their answers; its effect is
    // checked from this thread at the end.
    info.disable();
    done = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();

  EXPECT_EQ(there.parent, here.parent);
  EXPECT_EQ(there.found, here.found);
  EXPECT_EQ(there.size, here.size);
  EXPECT_EQ(there.visible, here.visible);
  EXPECT_EQ(there.enabled, here.enabled);
  EXPECT_FALSE(info.isEnabled());
  frame.hide();
}

}  // namespace
