// The main window's command handler: the commands of the menu bar, the
// accelerators and the button bar, the lists' end-of-commit reports, and the
// commands that the unattended runs (-S, -C) give the window themselves.
//
// It answers true for 2001 and 2007 and false for every other id, the ones
// it acts on included; nothing else acts on them.
#include "ui/MirelkanFrame.hpp"

#include "engine/sync2.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/IStaticText.hpp"
#include "profile/iniFile.hpp"
#include "resources/ids.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

namespace {

// The commands whose menu items and buttons the busy state disables.
bool isBusyCommand(unsigned long id)
{
  switch (id) {
  case cmdFloppy:
  case cmdSelectDirs:
  case cmdExtract:
  case cmdCommit:
  case cmdSortName:
  case cmdSortExt:
  case cmdSortSize: return true;
  default: return false;
  }
}

// The profile's word for the key of a sort command.
const char* sortWordOf(unsigned long id)
{
  switch (id) {
  case cmdSortName: return "Name";
  case cmdSortExt: return "Ext";
  case cmdSortSize: return "Size";
  default: return nullptr;
  }
}

void sortByKeyOf(YSyncChain& chain, unsigned long id)
{
  switch (id) {
  case cmdSortName: chain.SortByName(); break;
  case cmdSortExt: chain.SortByExt(); break;
  case cmdSortSize: chain.SortBySize(); break;
  default: break;
  }
}

// The items of the sort menu that carry the check mark of the sort key.
constexpr unsigned long kSortItems[] = {cmdSortName, cmdSortExt, cmdSortSize, cmdSortNone};

}  // namespace

bool MirelkanFrame::command(ICommandEvent& event)
{
  const unsigned long id = event.commandId();
  // The busy state disables these commands' items, keys and buttons, but a
  // command given just before (a key or a click queued behind the one that
  // started the work) still arrives. It is dropped, as the disabled item
  // would have dropped it: acting on it would start a second worker on the
  // chains that one holds, or reorder a chain under a worker.
  if (busy.load() != 0 && isBusyCommand(id)) return id == cmdFloppy;

  switch (id) {
  case cmdFloppy: floppyCommand(); return true;
  case cmdSelectDirs: selectDirsCommand(); return false;
  case cmdExtract: startScan(); return false;
  case cmdCommit: startCommit(); return false;
  case cmdAbout: aboutCommand(); return false;
  case cmdExit: exitCommand(); return true;
  case cmdSortName:
  case cmdSortExt:
  case cmdSortSize: sortCommand(id); return false;
  case cmdOptions: optionsCommand(); return false;
  case cmdShowBytes: showBytesCommand(); return false;
  case cmdCancel: cancelCommand(); return false;
  case cmdCommitDone: commitDoneCommand(); return false;
  case cmdSortNone: sortNoneCommand(); return false;
  // Ctrl+H (2005) does nothing: help is the menu's help item, a system
  // command that never comes here.
  default: return false;
  }
}

// Disabled while busy, so no worker holds a chain or a list meanwhile.
void MirelkanFrame::sortCommand(unsigned long id)
{
  const char* word = sortWordOf(id);
  if (word == nullptr) return;

  enterBusy();
  statusText->setText(IResourceId(stringSorting));
  sortByKeyOf(*view1->list, id);
  sortByKeyOf(*view2->list, id);
  for (unsigned long item : kSortItems) {
    if (item == id) {
      menuBar->checkItem(item);
    } else {
      menuBar->uncheckItem(item);
    }
  }
  profile->update(profileSection, "SortBy", word);
  // Item i of each list is entry i of its chain again.
  view1->list->resetList();
  view2->list->resetList();
  exitBusy();
  statusText->setText(IResourceId(stringSortDone));
}

// Available while busy. A scan thread reads the sort key when it sorts its
// chain, so a list that a worker holds gets the key when the worker lets it
// go; the order of the entries stays, so no list is rebuilt.
void MirelkanFrame::sortNoneCommand()
{
  for (MirelkanCanvas* list : {view1->list, view2->list}) {
    list->runWhenFree([list] { list->SortNone(); });
  }
  menuBar->uncheckItem(cmdSortName);
  menuBar->uncheckItem(cmdSortExt);
  menuBar->uncheckItem(cmdSortSize);
  menuBar->checkItem(cmdSortNone);
  profile->update(profileSection, "SortBy", "None");
}

// Available while busy. The setting changes at once: a worker reads it at
// each item it composes, so while one fills a list its items may come in
// either form; each list's rebuild waits until no worker holds the list
// (resetList goes through runWhenFree), and then every item has the new
// form. Only the left list is consulted: the two always agree.
void MirelkanFrame::showBytesCommand()
{
  MirelkanCanvas& left = *view1->list;
  MirelkanCanvas& right = *view2->list;
  if (left.showBytes.load() != 0) {
    left.showBytes = 0;
    right.showBytes = 0;
    profile->update(profileSection, "ShowBytes", "NO");
    menuBar->uncheckItem(cmdShowBytes);
  } else {
    left.showBytes = 1;
    right.showBytes = 1;
    menuBar->checkItem(cmdShowBytes);
    profile->update(profileSection, "ShowBytes", "YES");
  }
  left.resetList();
  right.resetList();
}

// A running scan or commit sees the bytes at its next file; when nothing
// runs they stay set until the next scan or commit clears them.
void MirelkanFrame::cancelCommand()
{
  view1->list->cancel = 1;
  view2->list->cancel = 1;
}

// The two reports of a commit come in either order; the second ends it.
void MirelkanFrame::commitDoneCommand()
{
  ++commitsDone;
  if (commitsDone < 2) return;
  exitBusy();
  if (commitAndExit != 0) sendEvent(IWindow::command, cmdExit);
}

// Also while busy: the lists are written as they stand, and a running worker
// is stopped by the window's destruction, which waits for it.
void MirelkanFrame::exitCommand()
{
  ListOut(view1, dir1);
  ListOut(view2, dir2);
  close();
}
