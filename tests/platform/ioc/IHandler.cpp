// The dispatch point of a window: handlers newest first, a false answer
// passing the event on, the default processing last, and objects deleted by
// the callbacks that are running.
#include "IocTest.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/IFrameWindow.hpp"

#include <string>

namespace {

// A frame whose default processing of commands can be seen.
class RecordingFrame : public IFrameWindow {
public:
  explicit RecordingFrame(std::vector<std::string>& calls) : IFrameWindow(1001), calls_(calls) {}

protected:
  // Writes down commands only, then lets the real processing go on. "default" in the list
  // therefore means that no handler took the command.
  bool defaultProcedure(IEvent& event) override
  {
    if (event.eventId() == IWindow::command) calls_.push_back("default");
    return IFrameWindow::defaultProcedure(event);
  }

private:
  std::vector<std::string>& calls_;
};

class Dispatch : public IocTest {
protected:
  // Declared before the frame, which keeps a reference to it and so must be destroyed first.
  std::vector<std::string> calls;
  RecordingFrame frame{calls};

  // The fixture owns the handler it returns, so a test must not delete it; tests about deletion
  // create their own with new.
  CommandRecorder* recorder(const std::string& name, bool takes)
  {
    auto* handler = new CommandRecorder([this, name](ICommandEvent&) { calls.push_back(name); }, takes);
    owned.emplace_back(handler);
    return handler;
  }
  // Declared last and so destroyed first: the handlers go while the frame they are attached to
  // still exists.
  std::vector<std::unique_ptr<CommandRecorder>> owned;
};

TEST_F(Dispatch, HandlersAreOfferedTheEventNewestFirstUntilOneTakesIt)
{
  struct Case {
    const char* name;
    bool firstTakes, secondTakes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"both decline", false, false, {"second", "first", "default"}},
      {"newest takes", false, true, {"second"}},
      {"oldest takes", true, false, {"second", "first"}},
  };
  // Both handlers live for one round only. Their destruction detaches them, so the next case
  // starts with its own pair alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    CommandRecorder first([&](ICommandEvent&) { calls.push_back("first"); }, c.firstTakes);
    CommandRecorder second([&](ICommandEvent&) { calls.push_back("second"); }, c.secondTakes);
    first.handleEventsFor(&frame);
    second.handleEventsFor(&frame);
    frame.sendEvent(IWindow::command, 2003);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(Dispatch, TheEventCarriesItsWindowCommandIdSourceAndResult)
{
  // The source starts at 99 so that the expected 0 can only have come from the event.
  unsigned long id = 0, source = 99;
  IWindow* window = nullptr;
  CommandRecorder handler([&](ICommandEvent& event) {
    id = event.commandId();
    source = event.source();
    window = event.window();
    event.setResult(1);
  });
  handler.handleEventsFor(&frame);
  // The first parameter carries the command id and the second the source; the result set by the
  // handler comes back as the return value.
  IEventResult result = frame.sendEvent(IWindow::command, IEventData(2018, 0), IEventData(0, 0));
  EXPECT_EQ(id, 2018u);
  EXPECT_EQ(source, 0u);
  EXPECT_EQ(window, &frame);
  EXPECT_EQ(result.asUnsignedLong(), 1u);
}

TEST_F(Dispatch, ACommandHandlerLeavesOtherEventsToTheDefault)
{
  recorder("command", true)->handleEventsFor(&frame);
  // The handler would take any command, but this is none, and the frame's default writes down only
  // commands, so the list stays empty.
  frame.sendEvent(0x1234);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatch, AHandlerStopsReceivingWhenDetachedOrDeleted)
{
  CommandRecorder* detached = recorder("detached", false);
  detached->handleEventsFor(&frame);
  detached->stopHandlingEventsFor(&frame);
  auto* deleted = new CommandRecorder([&](ICommandEvent&) { calls.push_back("deleted"); }, false);
  deleted->handleEventsFor(&frame);
  // Deleted while still attached: the destructor has to take the handler off the frame, or the
  // next event would reach freed memory.
  delete deleted;
  frame.sendEvent(IWindow::command, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"default"});
}

TEST_F(Dispatch, AttachingTheSameHandlerTwiceOffersTheEventOnce)
{
  CommandRecorder* handler = recorder("handler", false);
  handler->handleEventsFor(&frame);
  handler->handleEventsFor(&frame);
  frame.sendEvent(IWindow::command, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"handler", "default"}));
}

// The older handler is next in line when it is deleted, so the dispatch under way must notice the
// change and go straight to the default. The event is sent just once, since a second would delete
// the handler again.
TEST_F(Dispatch, AHandlerThatDeletesAnOlderHandlerKeepsItFromBeingCalled)
{
  auto* older = new CommandRecorder([&](ICommandEvent&) { calls.push_back("older"); }, false);
  older->handleEventsFor(&frame);
  CommandRecorder newer(
      [&](ICommandEvent&) {
        calls.push_back("newer");
        delete older;
      },
      false);
  newer.handleEventsFor(&frame);
  frame.sendEvent(IWindow::command, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"newer", "default"}));
}

TEST_F(Dispatch, AHandlerMayDeleteTheWindowItRunsFor)
{
  auto* doomed = new IFrameWindow(7);
  bool olderCalled = false;
  CommandRecorder older([&](ICommandEvent&) { olderCalled = true; }, false);
  // Declines the event, so only the window's disappearance can keep the older handler from being
  // called.
  CommandRecorder deleter([&](ICommandEvent&) { delete doomed; }, false);
  older.handleEventsFor(doomed);
  deleter.handleEventsFor(doomed);
  // Fetched beforehand, because `doomed` dangles once sendEvent returns.
  IWindowHandle handle = doomed->handle();
  IEventResult result = doomed->sendEvent(IWindow::command, 1);
  EXPECT_EQ(result.asUnsignedLong(), 0u);
  EXPECT_FALSE(olderCalled);
  EXPECT_EQ(IWindow::windowWithHandle(handle), nullptr);
  // The handlers outlive the window and can still be deleted cleanly.
}

TEST_F(Dispatch, HandlersAreAttachedFromAWorkerToo)
{
  CommandRecorder handler([&](ICommandEvent&) { calls.push_back("handler"); });
  std::atomic<bool> done{false};
  std::thread worker([&] {
    handler.handleEventsFor(&frame);
    frame.sendEvent(IWindow::command, 1);
    handler.stopHandlingEventsFor(&frame);
    frame.sendEvent(IWindow::command, 2);
    done = true;
  });
  // Runs the loop while the worker's calls are served. The first command is taken by the handler;
  // the "default" in the list comes from the second, sent after detaching.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(calls, (std::vector<std::string>{"handler", "default"}));
}

}  // namespace
