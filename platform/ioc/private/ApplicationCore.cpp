#include "ioc/private/ApplicationCore.hpp"

#include "ioc/private/Accelerators.hpp"
#include "ioc/private/ModalDialogs.hpp"
#include "ioc/private/PointerRouting.hpp"
#include "ioc/private/UiCallQueue.hpp"

#include <QApplication>

#include <cerrno>
#include <mutex>
#include <vector>

namespace ioc {
namespace {

// User-interface thread only, except the one-time set-up.
struct LoopState {
  bool running = false;
  bool endRequested = false;
  std::vector<void (*)()> endHooks;
};

LoopState& loopState()
{
  static LoopState* const state = new LoopState;
  return *state;
}

}  // namespace

void ApplicationCore::ensure()
{
  static std::once_flag made;
  std::call_once(made, [] {
    if (QCoreApplication::instance() == nullptr) {
      // QApplication keeps references to both for its whole life.
      static int argc = 1;
      static char* argv[] = {program_invocation_name, nullptr};
      static QApplication* const application = new QApplication(argc, argv);
      (void)application;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    Accelerators::install();
    PointerRouting::install();
    UiCallQueue::instance().bindToCurrentThread();
  });
}

void ApplicationCore::run()
{
  ensure();
  LoopState& state = loopState();
  UiCallQueue& queue = UiCallQueue::instance();
  queue.open();
  if (!state.endRequested) {
    state.running = true;
    QApplication::exec();
    state.running = false;
  }
  state.endRequested = false;
  queue.close();
  for (auto hook : state.endHooks) hook();
}

void ApplicationCore::endLoop()
{
  onUiThread([] {
    LoopState& state = loopState();
    if (!state.running) {
      state.endRequested = true;
      return;
    }
    // exit, not quit: quit would first try to close every window. The
    // modal dialogs' loops end first, so that the application's loop
    // regains control.
    ModalDialogs::endAll();
    QCoreApplication::exit(0);
  });
}

bool ApplicationCore::loopRunning()
{
  return onUiThread<bool>(false, [] { return loopState().running; });
}

void ApplicationCore::addLoopEndHook(void (*hook)())
{
  loopState().endHooks.push_back(hook);
}

}  // namespace ioc

// Read by LeakSanitizer, and by nothing else. The font configuration library
// that Qt loads keeps parts of its configuration it never frees; a build with
// leak detection reports only the program's own leaks. Every program with a
// window links this file.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libfontconfig.so\n";
}

#if defined(__SANITIZE_THREAD__)
// Read by ThreadSanitizer, and by nothing else. Qt's painter splits large
// fills and copies (a list's background and scroll bar, the flush to the
// screen) among the threads of Qt's own pool, and the pool hands its work
// over with Qt's own futex-based locks, which ThreadSanitizer cannot see, as
// Qt is not built with it; every copy and allocation inside Qt on those
// threads then looks like a race. The calls that Qt itself makes are left
// out; the program's own code is watched in full, and it touches no Qt
// object off the user-interface thread.
extern "C" const char* __tsan_default_suppressions()
{
  return "called_from_lib:libQt6Core.so\n"
         "called_from_lib:libQt6Gui.so\n";
}
#endif
