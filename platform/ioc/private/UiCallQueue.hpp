// Internal to the class library: the one road from any thread to the
// user-interface thread.
//
// Every window call made on another thread is carried out on the
// user-interface thread, in the order in which each thread made its calls.
// The hand-over is a queue of our own under a std::mutex; an eventfd that a
// QSocketNotifier watches wakes the user-interface thread, and a caller that
// waits does so on a std::condition_variable. Every hand-over is therefore
// visible to ThreadSanitizer, which cannot see into Qt's own queued
// connections.
//
// A text set on a window is not waited for: while the same thread's last
// queued entry is a text for the same window, a newer text replaces it in
// place. The newest text therefore always arrives, no call of any thread
// moves relative to another call of the same thread, and a scan that writes
// a text per file does not pay one round trip per file.
//
// Texts are also paced to what a screen can show: a window whose text was
// laid out less than textPace ago holds its next queued text back (the
// thread that set it goes on replacing it in place, with no wake-up) until
// the pace has passed; after a pause two texts may show at once. A held text is shown before any later call of the
// thread that set it runs, so the order stays; a text set on the
// user-interface thread drops it.
//
// Shutdown: once the message loop has ended (close), queued calls are dropped
// and their callers released with a neutral answer, callers waiting on a
// deferred answer (a message box) likewise, and later calls return at once.
// Nothing waits for a user-interface thread that no longer runs its loop.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace ioc {

class WindowCore;

class UiCallQueue {
  struct Waiter;

public:
  // The least time between two texts laid out in one window.
  static constexpr std::chrono::milliseconds textPace{30};

  // The answer to a deferred call, handed to its work on the user-interface
  // thread. Copies share one answer; the first answer counts. When the last
  // copy goes without an answer, the caller gets the neutral answer.
  class Reply {
  public:
    void answer(long value) const;

  private:
    friend class UiCallQueue;
    struct State;
    explicit Reply(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  // Lives until the process ends, so that a worker still running while the
  // process exits never meets a destroyed queue.
  static UiCallQueue& instance();

  // Makes the calling thread the user-interface thread and starts watching
  // for calls. Called once, on the thread that made the application object.
  void bindToCurrentThread();
  // True on the user-interface thread, and on any thread while none is bound
  // (there is no window then that another thread could own).
  bool runsOnUiThread() const noexcept;

  // Runs work on the user-interface thread and waits until it has run. It
  // either runs whole before the caller goes on or not at all, so work may
  // refer to the caller's locals. False when it did not run (loop ended).
  bool call(const std::function<void()>& work);
  // Runs work on the user-interface thread and waits until the reply it is
  // given is answered, or dropped, or the loop ends; answers the reply's
  // value or `neutral`. Not for the user-interface thread itself.
  long callDeferred(std::function<void(Reply)> work, long neutral);
  // Queues work without waiting; it runs when the user-interface thread next
  // looks at the queue, also when posted from that thread. False after close.
  bool post(std::function<void()> work);
  // Queues a text for a static text window, replacing this thread's last
  // queued entry where that is a text for the same window.
  void postText(const std::shared_ptr<WindowCore>& target, std::string text);
  // A text set on the user-interface thread is newer than any still queued
  // or held for that window: those are skipped.
  void dropPendingTexts(const WindowCore* target);

  // The message loop starts (open) or has ended (close).
  void open();
  void close();

  // Carries out the queued entries present now; the notifier calls it.
  void drain();

private:
  struct Entry;

  UiCallQueue() = default;
  void push(const std::shared_ptr<Entry>& entry, std::unique_lock<std::mutex>& lock);
  void signal();
  void complete(Waiter& waiter, bool answered, long value);
  void run(Entry& entry);
  // Texts: show one now, or hold it back until its window's pace has passed.
  void takeText(const std::shared_ptr<Entry>& entry);
  void showText(Entry& entry);
  // Shows the held texts of the thread, in their order, up to and including
  // `last` (all of them when none is given).
  void releaseHeld(std::thread::id thread, const Entry* last = nullptr);
  void releaseDue();
  void armPaceTimer();

  using Clock = std::chrono::steady_clock;

  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<Entry>> queue_;
  std::vector<std::shared_ptr<Waiter>> inFlight_;  // deferred calls being answered
  bool closed_ = false;

  std::atomic<bool> bound_{false};
  std::thread::id uiThread_;  // written once, before bound_ is set
  int eventFd_ = -1;
  QSocketNotifier* notifier_ = nullptr;

  // User-interface thread only (the texts of held entries stay under the
  // mutex: their threads still replace them).
  std::vector<std::shared_ptr<Entry>> held_;  // in the order they arrived
  // Each window earns one layout per pace and may save up kTextBurst of
  // them: after a pause, a new text and the first of a stream that follows
  // it both show at once.
  static constexpr int kTextBurst = 2;
  struct Shown {
    const WindowCore* window;
    Clock::time_point at;  // of its last layout
    double credit;         // the layouts earned and not used, after that one
  };
  static Clock::time_point dueAfter(const Shown& shown);
  std::vector<Shown> lastShown_;  // windows whose text was laid out within the pace
  QTimer* paceTimer_ = nullptr;
};

// The common form of a window call: on the user-interface thread the call
// runs at once; elsewhere it is carried out there while the caller waits.
// `neutral` is the answer when the loop has ended.
template <class Result, class Work>
Result onUiThread(Result neutral, Work&& work)
{
  UiCallQueue& queue = UiCallQueue::instance();
  if (queue.runsOnUiThread()) return work();
  Result result = neutral;
  queue.call([&] { result = work(); });
  return result;
}

template <class Work>
void onUiThread(Work&& work)
{
  UiCallQueue& queue = UiCallQueue::instance();
  if (queue.runsOnUiThread()) {
    work();
    return;
  }
  queue.call([&] { work(); });
}

}  // namespace ioc
