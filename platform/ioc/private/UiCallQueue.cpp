#include "ioc/private/UiCallQueue.hpp"

#include "ioc/private/WindowCore.hpp"

#include <QObject>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace ioc {

struct UiCallQueue::Waiter {
  // Guarded by the queue's mutex.
  bool done = false;
  bool ran = false;
  long answer = 0;
};

struct UiCallQueue::Reply::State {
  State(UiCallQueue& queue, std::shared_ptr<Waiter> waiter) : queue(queue), waiter(std::move(waiter)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  // Dropped unanswered (the box was destroyed with its owner, say): the
  // caller gets the neutral answer rather than waiting for ever.
  ~State() { queue.complete(*waiter, false, 0); }

  UiCallQueue& queue;
  std::shared_ptr<Waiter> waiter;
};

struct UiCallQueue::Entry {
  enum class Kind { work, deferred, text };

  Kind kind = Kind::work;
  std::function<void()> work;
  std::function<void(Reply)> deferredWork;
  std::shared_ptr<Waiter> waiter;  // the caller that waits; none for posts and texts
  std::shared_ptr<WindowCore> target;
  std::string text;
  bool queued = true;
  bool superseded = false;
};

namespace {

// The last entry that this thread queued: a text may replace the text of
// that entry while it is still waiting in the queue.
thread_local std::weak_ptr<void> lastQueuedByThisThread;

}  // namespace

void UiCallQueue::Reply::answer(long value) const
{
  state_->queue.complete(*state_->waiter, true, value);
}

UiCallQueue& UiCallQueue::instance()
{
  // Never destroyed: worker threads may still use it while the process exits.
  static UiCallQueue* const queue = new UiCallQueue;
  return *queue;
}

void UiCallQueue::bindToCurrentThread()
{
  if (bound_.load(std::memory_order_acquire)) return;
  int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, [this] { drain(); });
  std::lock_guard lock(mutex_);
  eventFd_ = fd;
  uiThread_ = std::this_thread::get_id();
  bound_.store(true, std::memory_order_release);
  // Calls queued before the notifier existed still need their wake-up.
  if (!queue_.empty()) signal();
}

bool UiCallQueue::runsOnUiThread() const noexcept
{
  if (!bound_.load(std::memory_order_acquire)) return true;
  return std::this_thread::get_id() == uiThread_;
}

bool UiCallQueue::call(const std::function<void()>& work)
{
  if (runsOnUiThread()) {
    work();
    return true;
  }
  auto entry = std::make_shared<Entry>();
  entry->kind = Entry::Kind::work;
  entry->work = work;
  entry->waiter = std::make_shared<Waiter>();
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  push(entry, lock);
  finished_.wait(lock, [&] { return entry->waiter->done; });
  return entry->waiter->ran;
}

long UiCallQueue::callDeferred(std::function<void(Reply)> work, long neutral)
{
  if (runsOnUiThread()) return neutral;
  auto entry = std::make_shared<Entry>();
  entry->kind = Entry::Kind::deferred;
  entry->deferredWork = std::move(work);
  entry->waiter = std::make_shared<Waiter>();
  entry->waiter->answer = neutral;
  std::shared_ptr<Waiter> waiter = entry->waiter;
  std::unique_lock lock(mutex_);
  if (closed_) return neutral;
  push(entry, lock);
  entry.reset();  // the queue and the user-interface thread own it now
  finished_.wait(lock, [&] { return waiter->done; });
  return waiter->answer;
}

bool UiCallQueue::post(std::function<void()> work)
{
  auto entry = std::make_shared<Entry>();
  entry->kind = Entry::Kind::work;
  entry->work = std::move(work);
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  push(entry, lock);
  return true;
}

void UiCallQueue::postText(const std::shared_ptr<WindowCore>& target, std::string text)
{
  std::unique_lock lock(mutex_);
  if (closed_) return;
  if (auto last = std::static_pointer_cast<Entry>(lastQueuedByThisThread.lock())) {
    if (last->queued && last->kind == Entry::Kind::text && last->target == target) {
      last->text = std::move(text);
      last->superseded = false;
      return;
    }
  }
  auto entry = std::make_shared<Entry>();
  entry->kind = Entry::Kind::text;
  entry->target = target;
  entry->text = std::move(text);
  push(entry, lock);
}

void UiCallQueue::dropPendingTexts(const WindowCore* target)
{
  std::lock_guard lock(mutex_);
  for (const auto& entry : queue_) {
    if (entry->kind == Entry::Kind::text && entry->target.get() == target) entry->superseded = true;
  }
}

void UiCallQueue::open()
{
  std::lock_guard lock(mutex_);
  closed_ = false;
}

void UiCallQueue::close()
{
  std::deque<std::shared_ptr<Entry>> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(queue_);
    for (const auto& entry : dropped) {
      if (entry->waiter) entry->waiter->done = true;
      entry->queued = false;
    }
    for (const auto& waiter : inFlight_) waiter->done = true;
    inFlight_.clear();
    finished_.notify_all();
  }
  // The dropped work (and the window cores it holds) is released here, on
  // the user-interface thread, outside the lock.
}

void UiCallQueue::drain()
{
  std::uint64_t count = 0;
  while (::read(eventFd_, &count, sizeof count) < 0 && errno == EINTR) {}
  // Only the entries present now: a thread that keeps queueing must not keep
  // the loop from painting and handling input. The rest waits for the next
  // wake-up, which is signalled below.
  std::size_t budget;
  {
    std::lock_guard lock(mutex_);
    budget = queue_.size();
  }
  for (; budget > 0; --budget) {
    std::shared_ptr<Entry> entry;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      entry = std::move(queue_.front());
      queue_.pop_front();
      entry->queued = false;
      if (entry->kind == Entry::Kind::deferred) inFlight_.push_back(entry->waiter);
    }
    run(*entry);
  }
  std::lock_guard lock(mutex_);
  if (!queue_.empty()) signal();
}

void UiCallQueue::run(Entry& entry)
{
  switch (entry.kind) {
  case Entry::Kind::work:
    entry.work();
    if (entry.waiter) complete(*entry.waiter, true, 0);
    return;
  case Entry::Kind::deferred: entry.deferredWork(Reply(std::make_shared<Reply::State>(*this, entry.waiter))); return;
  case Entry::Kind::text: {
    std::string text;
    bool superseded;
    {
      std::lock_guard lock(mutex_);
      text = std::move(entry.text);
      superseded = entry.superseded;
    }
    if (!superseded) entry.target->applyQueuedText(std::move(text));
    return;
  }
  }
}

void UiCallQueue::push(const std::shared_ptr<Entry>& entry, std::unique_lock<std::mutex>&)
{
  bool wasEmpty = queue_.empty();
  queue_.push_back(entry);
  lastQueuedByThisThread = entry;
  if (wasEmpty) signal();
}

void UiCallQueue::signal()
{
  // Before binding there is no notifier; bindToCurrentThread signals then.
  if (eventFd_ < 0) return;
  std::uint64_t one = 1;
  while (::write(eventFd_, &one, sizeof one) < 0 && errno == EINTR) {}
}

void UiCallQueue::complete(Waiter& waiter, bool answered, long value)
{
  std::lock_guard lock(mutex_);
  if (waiter.done) return;
  waiter.done = true;
  waiter.ran = answered;
  if (answered) waiter.answer = value;
  auto found = std::find_if(inFlight_.begin(), inFlight_.end(),
                            [&](const std::shared_ptr<Waiter>& w) { return w.get() == &waiter; });
  if (found != inFlight_.end()) inFlight_.erase(found);
  finished_.notify_all();
}

}  // namespace ioc
