#include "ioc/private/UiCallQueue.hpp"

#include "ioc/private/WindowCore.hpp"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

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
  std::thread::id from;            // the thread that queued it
  std::shared_ptr<WindowCore> target;
  // Under the mutex: a text's thread may replace it while it is queued or
  // held.
  std::string text;
  bool queued = true;  // a text: until it is shown or dropped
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
  paceTimer_ = new QTimer;
  paceTimer_->setSingleShot(true);
  QObject::connect(paceTimer_, &QTimer::timeout, [this] { releaseDue(); });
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
  std::vector<std::shared_ptr<Entry>> dropped;
  {
    std::lock_guard lock(mutex_);
    for (const auto& entry : queue_) {
      if (entry->kind == Entry::Kind::text && entry->target.get() == target) entry->superseded = true;
    }
    auto heldHere = [&](const std::shared_ptr<Entry>& entry) { return entry->target.get() == target; };
    for (const auto& entry : held_) {
      if (heldHere(entry)) entry->queued = false;
    }
    std::erase_if(held_, heldHere);
  }
  armPaceTimer();
}

void UiCallQueue::open()
{
  std::lock_guard lock(mutex_);
  closed_ = false;
}

void UiCallQueue::close()
{
  std::deque<std::shared_ptr<Entry>> dropped;
  std::vector<std::shared_ptr<Entry>> droppedHeld;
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
    for (const auto& entry : held_) entry->queued = false;
    droppedHeld.swap(held_);
    lastShown_.clear();
    finished_.notify_all();
  }
  if (paceTimer_ != nullptr) paceTimer_->stop();
  // The dropped work (and the window cores it holds) is released here, on
  // the user-interface thread, outside the lock.
}

void UiCallQueue::drain()
{
  std::uint64_t count = 0;
  while (::read(eventFd_, &count, sizeof count) < 0 && errno == EINTR) {}
  releaseDue();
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
      // A text stays open to replacement until it is shown (takeText).
      if (entry->kind != Entry::Kind::text) entry->queued = false;
      if (entry->kind == Entry::Kind::deferred) inFlight_.push_back(entry->waiter);
    }
    if (entry->kind == Entry::Kind::text) {
      takeText(entry);
      continue;
    }
    // The thread's earlier texts show before its later calls run.
    releaseHeld(entry->from);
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
  case Entry::Kind::text: showText(entry); return;
  }
}

UiCallQueue::Clock::time_point UiCallQueue::dueAfter(const Shown& shown)
{
  const double missing = std::max(0.0, 1.0 - shown.credit);
  return shown.at + std::chrono::duration_cast<Clock::duration>(missing * textPace);
}

void UiCallQueue::takeText(const std::shared_ptr<Entry>& entry)
{
  {
    std::lock_guard lock(mutex_);
    if (entry->superseded) {
      entry->queued = false;
      return;
    }
  }
  // A text already held for the window: this newer one takes its place. No
  // call of either thread came between them, or that call would have shown
  // the held one first.
  auto same = std::find_if(held_.begin(), held_.end(),
                           [&](const std::shared_ptr<Entry>& held) { return held->target == entry->target; });
  if (same != held_.end()) {
    {
      std::lock_guard lock(mutex_);
      (*same)->queued = false;
    }
    held_.erase(same);
    held_.push_back(entry);
    return;
  }
  const Clock::time_point now = Clock::now();
  std::erase_if(lastShown_, [&](const Shown& shown) { return now - shown.at >= kTextBurst * textPace; });
  bool recent = std::any_of(lastShown_.begin(), lastShown_.end(), [&](const Shown& shown) {
    return shown.window == entry->target.get() && now < dueAfter(shown);
  });
  if (recent) {
    held_.push_back(entry);
    armPaceTimer();
    return;
  }
  releaseHeld(entry->from);
  showText(*entry);
}

void UiCallQueue::showText(Entry& entry)
{
  std::string text;
  {
    std::lock_guard lock(mutex_);
    if (!entry.queued || entry.superseded) {
      entry.queued = false;
      return;
    }
    text = std::move(entry.text);
    entry.queued = false;
  }
  entry.target->applyQueuedText(std::move(text));
  const WindowCore* window = entry.target.get();
  const Clock::time_point now = Clock::now();
  auto shown = std::find_if(lastShown_.begin(), lastShown_.end(),
                            [&](const Shown& earlier) { return earlier.window == window; });
  if (shown != lastShown_.end()) {
    const double regained = std::chrono::duration<double>(now - shown->at) / textPace;
    shown->credit = std::min(static_cast<double>(kTextBurst), shown->credit + regained) - 1;
    shown->at = now;
  } else {
    lastShown_.push_back({window, now, kTextBurst - 1.0});
  }
}

void UiCallQueue::releaseHeld(std::thread::id thread, const Entry* last)
{
  if (held_.empty()) return;
  std::vector<std::shared_ptr<Entry>> due;
  auto it = held_.begin();
  while (it != held_.end()) {
    if ((*it)->from != thread) {
      ++it;
      continue;
    }
    bool isLast = it->get() == last;
    due.push_back(std::move(*it));
    it = held_.erase(it);
    if (isLast) break;
  }
  for (const auto& entry : due) showText(*entry);
  if (!due.empty()) armPaceTimer();
}

void UiCallQueue::releaseDue()
{
  for (;;) {
    const Clock::time_point now = Clock::now();
    auto due = std::find_if(held_.begin(), held_.end(), [&](const std::shared_ptr<Entry>& entry) {
      return std::none_of(lastShown_.begin(), lastShown_.end(), [&](const Shown& shown) {
        return shown.window == entry->target.get() && now < dueAfter(shown);
      });
    });
    if (due == held_.end()) break;
    std::shared_ptr<Entry> entry = *due;
    releaseHeld(entry->from, entry.get());
  }
  armPaceTimer();
}

void UiCallQueue::armPaceTimer()
{
  if (paceTimer_ == nullptr) return;
  if (held_.empty()) {
    paceTimer_->stop();
    return;
  }
  const Clock::time_point now = Clock::now();
  Clock::time_point first = Clock::time_point::max();
  for (const auto& entry : held_) {
    Clock::time_point due = now;
    for (const Shown& shown : lastShown_) {
      if (shown.window == entry->target.get()) due = std::max(now, dueAfter(shown));
    }
    first = std::min(first, due);
  }
  auto wait = std::chrono::ceil<std::chrono::milliseconds>(first - now);
  paceTimer_->start(std::max(wait, std::chrono::milliseconds(0)));
}

void UiCallQueue::push(const std::shared_ptr<Entry>& entry, std::unique_lock<std::mutex>&)
{
  bool wasEmpty = queue_.empty();
  entry->from = std::this_thread::get_id();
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
