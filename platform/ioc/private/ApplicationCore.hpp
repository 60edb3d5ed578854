// Internal to the class library: the Qt application object and the message
// loop.
//
// The application object is made on first use, on the thread that first
// makes a window or asks for the current application; that thread is the
// user-interface thread from then on. It is never destroyed: worker threads
// may still run while the process exits.
//
// The loop ends when a frame window that is not a dialog closes (the
// default processing of the close message), as the Presentation Manager's
// default does. When the loop has ended, no thread waits for the
// user-interface thread any longer (UiCallQueue::close).
#pragma once

namespace ioc {

class ApplicationCore {
public:
  static void ensure();
  static void run();
  // A request made while no loop runs ends the next loop as soon as it starts.
  static void endLoop();
  static bool loopRunning();
  // Called on the user-interface thread after each loop has ended.
  static void addLoopEndHook(void (*hook)());
};

}  // namespace ioc
