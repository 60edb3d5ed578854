// WindowGrab: writes a picture of a window, as it would be drawn now, into a
// PNG file; for tests and for looking at the program without a desktop
// (QT_QPA_PLATFORM=offscreen). Any thread.
#pragma once

#include "ioc/Forward.hpp"

class WindowGrab {
public:
  // False when the window has no system window any more or the file cannot
  // be written.
  static bool toPng(const IWindow& window, const char* path);

  WindowGrab() = delete;
};
