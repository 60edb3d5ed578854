// The road of window calls from worker threads: carried out on the
// user-interface thread, in each thread's order, the caller waiting where
// the call waits.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <string>
#include <thread>

namespace {

// Drives window calls from worker threads against the thread that runs the test, and checks their
// order, their waiting and what is dropped. A fixture holds a frame and a text line; workers call
// on them while the test thread runs the event loop, and a recorder notes what the window shows as
// a command arrives. Atomic flags report a worker's progress. A worker whose call waits must be
// joined only after the loop has run, or both threads would wait for each other; where a test
// joins first, it relies on calls that do not wait.
struct Seen {
  unsigned long command;
  std::string info;
  bool red;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest finds this operator through the argument's namespace and uses it to print both lists
// when they differ.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
  return out << "{" << seen.command << ", \"" << seen.info << "\", " << (seen.red ? "red" : "-") << "}";
}

class CrossThread : public IocTest {
protected:
  IFrameWindow frame{1001};
  // Declared after the frame, so it is destroyed first, while its parent and owner still exists.
  IStaticText info{1017, &frame, &frame};
};

const IColor red(127, 0, 0);

TEST_F(CrossThread, CallsOfOneWorkerArriveInTheirOrderWithTheNewestTextOfEachRun)
{
  std::vector<Seen> seen;
  CommandRecorder recorder([&](ICommandEvent& event) {
    // The text and colour are read while the command is being handled, so a call that overtook the
    // command, or came too late for it, shows up as a wrong entry.
    seen.push_back({event.commandId(), info.text().stdString(), info.color(IStaticText::foreground) == red});
  });
  recorder.handleEventsFor(&frame);

  std::atomic<bool> done{false};
  std::thread worker([&] {
    info.setText("a");
    frame.postEvent(IWindow::command, 1);
    info.setText("b");
    info.setText("c");  // may replace "b" while it waits: nothing came between them
    frame.postEvent(IWindow::command, 2);
    // A sent command must not overtake the posted one before it, so 3 has to follow 2 although
    // only 3 is waited for.
    frame.sendEvent(IWindow::command, 3);
    info.setColor(IStaticText::foreground, red);
    info.setText("d");
    frame.sendEvent(IWindow::command, 4);
    info.setText("e");
    frame.postEvent(IWindow::command, 5);
    done = true;
  });
  // Both conditions are needed: command 5 is only posted, so the worker can be done before it has
  // been handled.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done && seen.size() == 5; }));
  worker.join();

  // Entry 3 repeats "c" because no text is set between commands 2 and 3. The colour changes after
  // command 3 was handled, so red starts with entry 4.
  const std::vector<Seen> expected = {
      {1, "a", false}, {2, "c", false}, {3, "c", false}, {4, "d", true}, {5, "e", true},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(CrossThread, SendEventFromAWorkerWaitsUntilTheCommandHasBeenHandledOnTheUiThread)
{
  const std::thread::id uiThread = std::this_thread::get_id();
  std::thread::id handledOn;
  std::atomic<bool> handled{false};
  CommandRecorder recorder([&](ICommandEvent& event) {
    handledOn = std::this_thread::get_id();
    EXPECT_EQ(event.window(), &frame);
    EXPECT_EQ(event.commandId(), 2004u);
    event.setResult(42);
    handled = true;
  });
  recorder.handleEventsFor(&frame);

  std::atomic<bool> done{false};
  bool handledBeforeReturn = false;
  unsigned long result = 0;
  std::thread worker([&] {
    result = frame.sendEvent(IWindow::command, 2004, 0).asUnsignedLong();
    // Read directly after the send returns: it is true only if the handler had already set the
    // flag by then. This variable and the result are plain ones, which the test reads after the
    // join.
    handledBeforeReturn = handled;
    done = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();

  EXPECT_TRUE(handledBeforeReturn);
  EXPECT_EQ(result, 42u);
  EXPECT_EQ(handledOn, uiThread);
}

TEST_F(CrossThread, PostedCommandsArriveInOrderAndThePosterDoesNotWait)
{
  std::vector<unsigned long> seen;
  CommandRecorder recorder([&](ICommandEvent& event) { seen.push_back(event.commandId()); });
  recorder.handleEventsFor(&frame);

  // Two posters at once; the user-interface thread does not run until both
  // have finished, which they can only do when posting never waits.
  auto poster = [&](unsigned long first) {
    for (unsigned long id = first; id < first + 1000; ++id) EXPECT_TRUE(frame.postEvent(IWindow::command, id));
  };
  std::thread a(poster, 10000);
  std::thread b(poster, 20000);
  a.join();
  b.join();
  ASSERT_TRUE(TestInput::waitUntil([&] { return seen.size() == 2000; }));

  std::vector<unsigned long> fromA, fromB;
  // The first poster uses 10000 to 10999, the second 20000 to 20999, so 20000 parts them. Commands
  // of the two may mix freely; only the order within one poster is checked.
  for (unsigned long id : seen) (id < 20000 ? fromA : fromB).push_back(id);
  ASSERT_EQ(fromA.size(), 1000u);
  ASSERT_EQ(fromB.size(), 1000u);
  for (unsigned long i = 0; i < 1000; ++i) {
    EXPECT_EQ(fromA[i], 10000 + i);
    EXPECT_EQ(fromB[i], 20000 + i);
  }
}

TEST_F(CrossThread, AnEventPostedOnTheUiThreadWaitsForTheLoop)
{
  int handled = 0;
  CommandRecorder recorder([&](ICommandEvent&) { ++handled; });
  recorder.handleEventsFor(&frame);

  EXPECT_TRUE(frame.postEvent(IWindow::command, 7));
  // The loop has not run since the post, so a handler called from inside postEvent would already
  // have counted 1 here.
  EXPECT_EQ(handled, 0);
  ASSERT_TRUE(TestInput::waitUntil([&] { return handled == 1; }));
}

TEST_F(CrossThread, AnEventPostedToAWindowDeletedMeanwhileIsDropped)
{
  auto* doomed = new IStaticText(1, &frame, &frame);
  int handled = 0;
  CommandRecorder recorder([&](ICommandEvent&) { ++handled; });
  recorder.handleEventsFor(doomed);
  // Taken while the window exists, because the second post needs a way to name the window after
  // its deletion.
  IWindowHandle handle = doomed->handle();
  EXPECT_TRUE(doomed->postEvent(IWindow::command, 1));
  delete doomed;
  EXPECT_FALSE(handle.postEvent(IWindow::command, 2));

  EXPECT_TRUE(frame.postEvent(IWindow::command, 3));  // a marker behind the dropped one
  int frameHandled = 0;
  // Attaching after the marker was posted is early enough, since the marker is handled only once
  // the loop runs.
  CommandRecorder frameRecorder([&](ICommandEvent&) { ++frameHandled; });
  frameRecorder.handleEventsFor(&frame);
  ASSERT_TRUE(TestInput::waitUntil([&] { return frameHandled == 1; }));
  // The marker was posted last, so when it arrives the dropped command has had its turn and would
  // have been counted.
  EXPECT_EQ(handled, 0);
}

TEST_F(CrossThread, WorkerCallsGoOnWhileACommandRunsANestedLoop)
{
  // A command sent by one worker opens a nested loop (as a modal dialog
  // does); another worker's calls must still get through meanwhile.
  std::atomic<bool> secondDone{false};
  CommandRecorder recorder([&](ICommandEvent&) {
    QEventLoop nested;
    QTimer poll;
    // The timer runs inside the nested loop and looks at the flag every millisecond; the loop
    // therefore ends only after the second worker's calls got through.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (secondDone) nested.quit();
    });
    poll.start(1);
    // Ends the nested loop after ten seconds even if the second worker is stuck, so that the test
    // fails instead of hanging in the handler.
    QTimer::singleShot(10000, &nested, &QEventLoop::quit);
    nested.exec();
  });
  recorder.handleEventsFor(&frame);

  std::atomic<bool> firstDone{false};
  std::thread first([&] {
    frame.sendEvent(IWindow::command, 1);
    firstDone = true;
  });
  std::thread second([&] {
    // Give the first worker's command time to open its loop, then wait on a
    // call of our own inside it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    info.setText("from inside");
    // The worker reads its own text back, so the query has to come after the text set just before
    // it, even inside the nested loop.
    EXPECT_EQ(info.text(), "from inside");
    secondDone = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return firstDone && secondDone; }));
  first.join();
  second.join();
}

TEST_F(CrossThread, ManyTextsFromAWorkerEndWithTheLastOne)
{
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < 20000; ++i) info.setText(("ﾁｪｯｸ中:C:\\WORK\\" + std::to_string(i)).c_str());
    done = true;
  });
  // Texts in between may be replaced while they wait; only number 19999, the last of 20000 counted
  // from 0, has to show in the end.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done && info.text() == "ﾁｪｯｸ中:C:\\WORK\\19999"; }));
  worker.join();
}

TEST_F(CrossThread, ATextSetOnTheUiThreadReplacesOneStillQueuedByAWorker)
{
  std::thread worker([&] { info.setText("older, from the worker"); });
  worker.join();  // queued, not yet shown: this thread has not run its loop
  info.setText("newer, from the user-interface thread");
  int marker = 0;
  CommandRecorder recorder([&](ICommandEvent&) { ++marker; });
  recorder.handleEventsFor(&frame);
  // Queued behind the worker's text. Once it is handled, the older text has had its chance to
  // overwrite the newer one, which makes the check below meaningful.
  frame.postEvent(IWindow::command, 1);
  ASSERT_TRUE(TestInput::waitUntil([&] { return marker == 1; }));
  EXPECT_EQ(info.text(), "newer, from the user-interface thread");
}

}  // namespace
