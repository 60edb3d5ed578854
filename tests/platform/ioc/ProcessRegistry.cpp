// Objects that the program keeps until the process ends without holding a
// pointer to them: under the leak-checking build, the exit of this test
// program finds them reachable, so only real leaks are reported.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/IThread.hpp"

namespace {

// A window that is its own command handler, the handler part not at the
// start of the object (as the program's main window is built).
class FrameAndHandler : public IFrameWindow, public ICommandHandler {
public:
  FrameAndHandler() : IFrameWindow(1001) { handleEventsFor(this); }
};

class Idle : public IThreadFn {
public:
  void run() override {}
};

class Registry : public IocTest {};

TEST_F(Registry, WindowsHandlersAndThreadsKeptToTheEndAreNoLeaks)
{
  auto* frame = new FrameAndHandler;
  new IStaticText(1050, frame, frame);
  new CommandRecorder([](ICommandEvent&) {});
  new IThread(IReference<IThreadFn>(new Idle));
  SUCCEED();
}

}  // namespace
