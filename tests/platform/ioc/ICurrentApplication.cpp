// The message loop: it ends when the main frame closes, and then nothing is
// left waiting for the user-interface thread.
#include "IocTest.hpp"

#include "ioc/ICurrentApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IMessageBox.hpp"
#include "ioc/IStaticText.hpp"

#include <QApplication>
#include <QWidget>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

class Loop : public IocTest {
protected:
  IFrameWindow frame{1001};
  IStaticText info{1017, &frame, &frame};

  // Runs the loop; a loop that does not end within twenty seconds ends the
  // test program rather than hanging it.
  void runLoop()
  {
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    std::thread watchdog([&] {
      std::unique_lock lock(mutex);
      if (!ended.wait_for(lock, std::chrono::seconds(20), [&] { return over; })) {
        std::fprintf(stderr, "the message loop did not end\n");
        std::abort();
      }
    });
    IApplication::current().run();
    {
      std::lock_guard lock(mutex);
      over = true;
    }
    ended.notify_one();
    watchdog.join();
  }
};

TEST_F(Loop, EndsWhenAWorkersCommandClosesTheFrame)
{
  CommandRecorder exitCommand([&](ICommandEvent& event) {
    if (event.commandId() == 2007) frame.close();
  });
  exitCommand.handleEventsFor(&frame);
  frame.show();

  std::atomic<bool> returned{false};
  std::thread worker([&] {
    info.setText("scan done");
    frame.sendEvent(IWindow::command, 2007, 0);  // waits until the frame is closed
    returned = true;
  });
  runLoop();
  worker.join();
  EXPECT_TRUE(returned);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(info.text(), "scan done");
}

TEST_F(Loop, EndsWhenTheTitleBarClosesTheFrame)
{
  frame.setTitle("the frame to close");
  frame.show();
  QWidget* widget = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowTitle() == QStringLiteral("the frame to close")) widget = top;
  }
  ASSERT_NE(widget, nullptr);
  frame.postEvent(IWindow::command, 1);  // the click comes once the loop runs
  CommandRecorder click([&](ICommandEvent&) { widget->close(); });
  click.handleEventsFor(&frame);
  runLoop();
  EXPECT_FALSE(frame.isVisible());
}

TEST_F(Loop, AFrameClosedBeforeTheLoopStartsEndsItAtOnce)
{
  frame.show();
  frame.close();
  runLoop();
  EXPECT_FALSE(frame.isVisible());
}

TEST_F(Loop, WorkersWaitingWhenTheFrameClosesAreReleasedAndLaterCallsReturnAtOnce)
{
  // One worker waits on an unanswered message box, another keeps making
  // calls that wait for the user-interface thread, when the frame closes.
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });
  CommandRecorder exitCommand([&](ICommandEvent&) { frame.close(); });
  exitCommand.handleEventsFor(&frame);
  frame.show();

  std::atomic<bool> boxReturned{false};
  IMessageBox::Response answer = IMessageBox::ok;
  std::atomic<bool> stop{false};
  std::atomic<bool> callerReturned{false};
  IString afterwards("unset");
  std::thread boxWorker([&] {
    answer = IMessageBox(&frame).show("ﾃﾞｨﾚｸﾄﾘｰ A:\\X は存在しません。\n作成しますか?",
                                      IMessageBox::yesNoButton | IMessageBox::queryIcon);
    // The loop is over now: these return at once.
    info.setText("late");
    frame.sendEvent(IWindow::command, 99);
    afterwards = info.text();
    boxReturned = true;
  });
  std::thread caller([&] {
    while (!stop) {
      info.size();
      info.setText("progress");
    }
    callerReturned = true;
  });
  std::thread closer([&] {
    while (TestResponder::openMessageBoxCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame.postEvent(IWindow::command, 2007);
  });

  runLoop();
  stop = true;
  closer.join();
  boxWorker.join();
  caller.join();
  EXPECT_EQ(answer, IMessageBox::unknown);
  EXPECT_TRUE(boxReturned);
  EXPECT_TRUE(callerReturned);
  EXPECT_EQ(afterwards, "");
  EXPECT_EQ(TestResponder::openMessageBoxCount(), 0u);
}

}  // namespace
