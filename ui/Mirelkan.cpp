// The program: builds the main window from resource 1001 and the command
// line, runs the message loop until the window is closed, then destroys the
// window, which writes the profile.
#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "resources/resources.hpp"
#include "ui/MirelkanFrame.hpp"

namespace {

// The main window's resource id: its icon, its accelerator table and its
// menu bar are those of this number.
constexpr unsigned long kMainWindowId = 1001;

}  // namespace

int main(int argc, char* argv[])
{
  registerResources();
  {
    MirelkanFrame frame(kMainWindowId, argc, argv);
    IApplication::current().run();
  }
  return 0;
}
