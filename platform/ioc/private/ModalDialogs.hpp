// Internal to the class library: the dialogs shown modally now, and the
// test seam's dialog answer (TestResponder). User-interface thread.
#pragma once

#include "ioc/Forward.hpp"

namespace ioc {

class WindowCore;

class ModalDialogs {
public:
  // The frame's modal loop is about to run: logs it and lets a test's
  // dialog answer work it once the loop runs.
  static void opened(IFrameWindow& frame);
  static void closed(const WindowCore& frame);
  // The application's loop is ending: every modal loop ends too.
  static void endAll();
  // Forgets the answer and the log (TestResponder::reset).
  static void resetSeam();

  ModalDialogs() = delete;
};

}  // namespace ioc
