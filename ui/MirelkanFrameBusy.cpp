// The main window's busy state.
#include "ui/MirelkanFrame.hpp"

#include "ioc/IGraphicPushButton.hpp"
#include "ioc/IMenuBar.hpp"
#include "pm/pm.hpp"
#include "resources/ids.hpp"

namespace {

// The menu items of the commands that start further work; a disabled item
// takes its accelerator keys with it. Cancel and everything else stay.
constexpr unsigned long kBusyItems[] = {cmdFloppy,   cmdSelectDirs, cmdExtract, cmdCommit,
                                        cmdSortName, cmdSortExt,    cmdSortSize};
// The first four buttons; the fifth, Cancel, is never disabled.
constexpr int kBusyButtons = 4;

void showSystemPointer(LONG pointer)
{
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, pointer, FALSE));
}

}  // namespace

// Nothing is counted and nothing is looked at first: a second enterBusy
// changes nothing, and a single exitBusy ends the state. This is the only
// guard against a busy command being started twice; the command handler
// does not look at the flag.
void MirelkanFrame::enterBusy()
{
  for (unsigned long item : kBusyItems) menuBar->disableItem(item);
  for (int index = 0; index < kBusyButtons; ++index) buttons[index]->disable();
  busy = 1;
  showSystemPointer(SPTR_WAIT);
}

// Also on the scan thread: the menu, button and pointer calls are carried
// out on the user-interface thread.
void MirelkanFrame::exitBusy()
{
  for (unsigned long item : kBusyItems) menuBar->enableItem(item, true);
  for (int index = 0; index < kBusyButtons; ++index) buttons[index]->enable(true);
  busy = 0;
  showSystemPointer(SPTR_ARROW);
}
