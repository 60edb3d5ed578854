/*
 * Holds up the first read of one file until a callback has run, by answering fanotify permission
 * events on a listener thread. The constructor starts that thread only when each set-up step
 * worked. The destructor wakes it through an eventfd, joins it, and closes the two descriptors
 * last, because the thread polls both until it ends.
 */
#include "tests/support/FirstReadGate.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A write the gate cannot do without leaving a reader blocked for good: the
// test cannot go on, so it says so and stops.
void writeAll(int fd, const void* data, std::size_t size, const char* what)
{
  if (::write(fd, data, size) == static_cast<ssize_t>(size)) return;
  std::fprintf(stderr, "FirstReadGate: writing the %s failed\n", what);
  std::abort();
}

}  // namespace

FirstReadGate::FirstReadGate(const std::string& host, std::function<void()> action) : action_(std::move(action))
{
  // The kernel grants permission events to content-class groups, not to the plain notification
  // class.
  notify_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
  stop_ = ::eventfd(0, EFD_CLOEXEC);
  if (notify_ < 0 || stop_ < 0) return;
  if (::fanotify_mark(notify_, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD, host.c_str()) != 0) return;
  armed_ = true;
  listener_ = std::thread([this] { answer(); });
}

FirstReadGate::~FirstReadGate()
{
  if (armed_) {
    std::uint64_t one = 1;
    writeAll(stop_, &one, sizeof one, "stop signal");
    listener_.join();
  }
  if (notify_ >= 0) ::close(notify_);
  if (stop_ >= 0) ::close(stop_);
}

void FirstReadGate::answer()
{
  for (;;) {
    struct pollfd waits[2] = {{notify_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0) continue;
    // Pending reads come before the stop signal, so a reader that is already blocked still gets
    // its answer.
    if ((waits[0].revents & POLLIN) == 0) return;  // stopped, nothing pending
    alignas(fanotify_event_metadata) char buffer[4096];
    ssize_t got = ::read(notify_, buffer, sizeof buffer);
    for (auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer); got > 0 && FAN_EVENT_OK(event, got);
         event = FAN_EVENT_NEXT(event, got)) {
      // The reader waits for the response below, so the action has ended and fired() is true
      // before it goes on. The action must not read the watched file by name: that read would wait
      // for this same thread.
      if (!fired_) action_();
      fired_ = true;
      struct fanotify_response response = {event->fd, FAN_ALLOW};
      writeAll(notify_, &response, sizeof response, "fanotify response");
      ::close(event->fd);
    }
  }
}

}  // namespace testsupport
