// IUserInterfaceThread: work that must run on the user-interface thread,
// the thread that owns every window, from whatever thread asks.
//
// The window calls of the class library do this themselves; this is for
// the program's own state that only the user-interface thread may touch
// (what a list may do while a worker holds its chain, say). The work runs
// in the order in which the calling thread made its calls, window calls
// included. Once the message loop has ended, work from another thread no
// longer runs, and call returns at once.
#pragma once

#include <functional>

class IUserInterfaceThread {
public:
  // True on the user-interface thread (and on any thread before the first
  // window exists, when no thread owns one yet).
  static bool isCurrent() noexcept;
  // Runs the work there and waits until it has run; on the user-interface
  // thread it runs at once. False when it did not run.
  static bool call(const std::function<void()>& work);
  // Queues the work and returns at once, also on the user-interface thread,
  // where it runs when the thread next looks at its queue.
  static bool post(std::function<void()> work);

  IUserInterfaceThread() = delete;
};
