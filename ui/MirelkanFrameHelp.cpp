// The main window's help: its help window and its help handler, which both
// live until the process ends.
#include "ui/MirelkanFrame.hpp"

#include "ioc/IHelpWindow.hpp"
#include "resources/ids.hpp"
#include "ui/helphdlr.hpp"

namespace {

constexpr char kHelpLibrary[] = "Mirelkan.hlp";

}  // namespace

void MirelkanFrame::setupHelp()
{
  IHelpWindow::Settings settings;
  settings.setMenuBar(helpWindowMenuBar);
  settings.setHelpTable(helpTableMain);
  settings.setLibraries(kHelpLibrary);
  helpWindow = new IHelpWindow(settings, this);
  helpHandler = new AppHelpHandler();
  helpHandler->handleEventsFor(this);
}
