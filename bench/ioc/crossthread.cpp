// Window calls from a worker thread, as a scan makes them.
//
//   ioc_bench [count]
//
// 1. `count` (100,000) setText calls on a shown info line from a worker, as
//    the scan writes "ﾁｪｯｸ中:" with each path: the time the worker spends in
//    them, and the time until the user-interface thread shows the last text.
// 2. 20,000 sendEvent round trips from a worker: the cost of one blocking call.
// 3. 100,000 posted commands from a worker, until the last has been handled.
//
// Runs headless unless QT_QPA_PLATFORM says otherwise.
#include "ioc/IApplication.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestInput.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Counter : public ICommandHandler {
public:
  std::atomic<unsigned long> handled{0};

protected:
  bool command(ICommandEvent&) override
  {
    handled.fetch_add(1, std::memory_order_relaxed);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  long count = argc > 1 ? std::atol(argv[1]) : 100000;
  if (count < 1) count = 1;

  IApplication::current();
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 640, 80));
  IStaticText info(1017, &frame, &frame, IRectangle(0, 40, 640, 60));
  frame.show();
  Counter counter;
  counter.handleEventsFor(&frame);

  // 1. setText at the scan's rate.
  std::string last = "ﾁｪｯｸ中:C:\\home\\me\\work\\src\\deeper\\file" + std::to_string(count - 1) + ".cpp";
  std::atomic<bool> written{false};
  double workerMs = 0;
  Clock::time_point start = Clock::now();
  std::thread scanner([&] {
    for (long i = 0; i < count; ++i) {
      std::string text = "ﾁｪｯｸ中:C:\\home\\me\\work\\src\\deeper\\file" + std::to_string(i) + ".cpp";
      info.setText(text.c_str());
    }
    workerMs = millisecondsSince(start);
    written = true;
  });
  TestInput::runUntil([&] { return written && info.text() == last.c_str(); });
  double totalMs = millisecondsSince(start);
  scanner.join();
  std::printf("setText x %ld from a worker: worker %.1f ms, last text shown after %.1f ms (%.2f us a call)\n", count,
              workerMs, totalMs, totalMs * 1000.0 / static_cast<double>(count));

  // 2. Blocking round trips.
  const long sends = 20000;
  std::atomic<bool> sent{false};
  start = Clock::now();
  std::thread sender([&] {
    for (long i = 0; i < sends; ++i) frame.sendEvent(IWindow::command, 1);
    sent = true;
  });
  TestInput::runUntil([&] { return sent.load(); });
  double sendMs = millisecondsSince(start);
  sender.join();
  std::printf("sendEvent x %ld from a worker: %.1f ms (%.2f us a round trip)\n", sends, sendMs,
              sendMs * 1000.0 / static_cast<double>(sends));

  // 3. Posted commands.
  const unsigned long posts = 100000;
  unsigned long before = counter.handled;
  start = Clock::now();
  std::thread poster([&] {
    for (unsigned long i = 0; i < posts; ++i) frame.postEvent(IWindow::command, 2018);
  });
  TestInput::runUntil([&] { return counter.handled - before == posts; });
  double postMs = millisecondsSince(start);
  poster.join();
  std::printf("postEvent x %lu from a worker: all handled after %.1f ms\n", posts, postMs);

  frame.hide();
  return totalMs < 1000.0 ? 0 : 1;
}
