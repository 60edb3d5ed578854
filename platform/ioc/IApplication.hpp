// IApplication: access to the running application.
#pragma once

#include "ioc/Forward.hpp"

class IApplication {
public:
  // The application that runs this process; made on first use. Call it
  // first on the thread that is to be the user-interface thread.
  static ICurrentApplication& current();

  // Before the first current(): whether the windows of this process can be
  // shown to anyone. A platform of Qt's named in QT_QPA_PLATFORM stands,
  // except offscreen and minimal, which show nothing. Otherwise an X display
  // (DISPLAY) or a Wayland display (WAYLAND_DISPLAY) must take a connection;
  // when only the Wayland one does, the application is made for it. False
  // when no display answers: from cron, or over ssh without X forwarding.
  static bool chooseDisplay();
  // Before the first current(), for a run that needs no one at a screen:
  // the application is made on Qt's offscreen platform, and every message
  // box, which nobody could answer there, is closed unanswered as soon as it
  // shows (IMessageBox::show answers unknown), its text written on one line
  // to standard error so that the run's log tells what was asked.
  static void runWithoutDisplay();

  IApplication() = delete;
};
