// The program: builds the main window from resource 1001 and the command
// line, runs the message loop until the window is closed, then destroys the
// window, which writes the profile.
//
// The unattended runs (-S, -C) need no one at a screen, so they run where no
// display can be reached too (cron, ssh): the windows are then made on no
// screen, and a question of the commit is closed unanswered, which answers
// no (nothing is created), so the run still ends. Without -S or -C the
// window is the program, and it needs a desktop.
#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "resources/resources.hpp"
#include "ui/MirelkanFrame.hpp"

#include <iostream>

namespace {

// The main window's resource id: its icon, its accelerator table and its
// menu bar are those of this number.
constexpr unsigned long kMainWindowId = 1001;

// Whether the command line asks for -S or -C, as the main window reads it:
// an argument that begins with "-", has no colon third, and S or C second.
bool asksForUnattendedRun(int argc, const char* const argv[])
{
  for (int index = 1; index < argc; ++index) {
    const char* argument = argv[index];
    if (argument == nullptr || argument[0] != '-' || argument[1] == '\0' || argument[2] == ':') continue;
    switch (argument[1]) {
    case 'C':
    case 'c':
    case 'S':
    case 's': return true;
    default: break;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[])
{
  registerResources();
  if (!IApplication::chooseDisplay()) {
    if (!asksForUnattendedRun(argc, argv)) {
      std::cerr << "mirelkan: no display can be reached (DISPLAY, WAYLAND_DISPLAY); the window needs a desktop. "
                   "-S and -C run without one."
                << std::endl;
      return 1;
    }
    IApplication::runWithoutDisplay();
  }
  int status = 0;
  {
    MirelkanFrame frame(kMainWindowId, argc, argv);
    IApplication::current().run();
    status = frame.exitStatus;
  }
  return status;
}
