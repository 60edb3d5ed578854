// IThread: starts a thread that runs a thread function.
//
// The thread starts at once and runs the function's run; when run returns,
// the thread drops its reference to the function and ends. Nothing ever
// waits for it. When the system cannot start a thread, the function is
// released without running. The IThread object may be dropped at once: it stays
// reachable until the process ends, and deleting it does not stop the thread.
//
// Every thread may make window calls (they are carried out on the
// user-interface thread), so the initialisation for the window system that
// autoInitGUI asks for needs nothing of its own here.
#pragma once

#include "ioc/IReference.hpp"
#include "ioc/IThreadFn.hpp"

class IThread {
public:
  static bool defaultAutoInitGUI() noexcept { return true; }

  explicit IThread(const IReference<IThreadFn>& function, bool autoInitGUI = defaultAutoInitGUI());
  IThread(const IThread&) = delete;
  IThread& operator=(const IThread&) = delete;
  ~IThread();
};
