// The file list: construction, the item text, the rebuild, and what the
// user-interface thread may do while a worker holds the list.
#include "ui/MirelkanCanvas.hpp"

#include "ioc/IPopUpMenu.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/IUserInterfaceThread.hpp"
#include "resources/ids.hpp"

namespace {

constexpr char kCommitSemaphore[] = "\\SEM32\\CVSEND";

IBaseListBox::Style listStyle()
{
  return (IListBox::classDefaultStyle & ~IBaseListBox::horizontalScroll) | IBaseListBox::drawItem |
         IBaseListBox::extendedSelect;
}

}  // namespace

MirelkanCanvas::MirelkanCanvas(unsigned long id, IWindow* parent, IWindow* owner, char createSemaphore)
    : YSyncChain(IString()), IListBox(id, parent, owner, IRectangle(), listStyle())
{
  // The name is taken by the first list built (the left one); for the second
  // list, and for both in a second running copy of the program, the creation
  // fails and leaves 0: such a list neither waits nor is waited for.
  if (createSemaphore != 0) DosCreateEventSem(kCommitSemaphore, &commitSem, DC_SEM_SHARED, FALSE);
  partnerSem = 0;
  showBytes = 1;
  if (IResourceLibrary::menu(menuListPopUp)) popUpMenu = new IPopUpMenu(menuListPopUp, this);
  setBackgroundColor(IColor(255, 255, 255));
  ICommandHandler::handleEventsFor(this);
  ISelectHandler::handleEventsFor(this);
  IKeyboardHandler::handleEventsFor(this);
  IListBoxDrawItemHandler::handleEventsFor(this);
  IMenuHandler::handleEventsFor(this);
  show();
}

MirelkanCanvas::~MirelkanCanvas()
{
  ICommandHandler::stopHandlingEventsFor(this);
  ISelectHandler::stopHandlingEventsFor(this);
  IKeyboardHandler::stopHandlingEventsFor(this);
  IListBoxDrawItemHandler::stopHandlingEventsFor(this);
  IMenuHandler::stopHandlingEventsFor(this);
}

IString MirelkanCanvas::composeItemText() const
{
  IString text = QueryWhy();
  if (showBytes.load() != 0) text += QueryBytes();
  text += QueryName();
  return text;
}

void MirelkanCanvas::appendItems()
{
  SetCursorFirst();
  if (QueryNumberOfItems() == 0) return;
  do {
    addAsLast(composeItemText());
  } while (SetCursorNext());
}

void MirelkanCanvas::rebuildItems()
{
  removeAll();
  appendItems();
}

int MirelkanCanvas::resetList()
{
  if (!IUserInterfaceThread::isCurrent()) {
    IUserInterfaceThread::call([this] { resetList(); });
    return 1;
  }
  if (held_ && rebuildDeferredLast_) return 1;
  runWhenFree([this] { rebuildItems(); });
  if (held_) rebuildDeferredLast_ = true;
  return 1;
}

bool MirelkanCanvas::hasHighlightedItem() const
{
  const unsigned long items = IBaseListBox::count();
  for (unsigned long index = 0; index < items; ++index) {
    if (isSelected(index)) return true;
  }
  return false;
}

// What the user-interface thread does while a worker holds the list, per
// operation:
// - The editing operations (Enter and double click, the Delete key, the
//   pop-up commands) are refused: they change nothing and answer as if they
//   had run. Deferring them would be wrong: the highlights name items of the
//   list as it is now, and by the time the worker lets go a scan has
//   replaced every entry and a commit has changed their states, so a
//   deferred toggle would act on other files or undo what the user saw done.
// - Rebuilds (resetList from the size toggle, the sort commands, the
//   options) and everything else the main window hands to runWhenFree are
//   deferred until the worker lets go, then run in order: they depend only
//   on the chain as it is then, so running them late gives the result the
//   user asked for.
// - Drawing reads only the list box's own items, which only the
//   user-interface thread changes; it never waits.
// The hold itself is set and cleared on the user-interface thread, between
// two of its events, so no operation there can have begun on a free list and
// still be running when the worker starts.
void MirelkanCanvas::hold()
{
  IUserInterfaceThread::call([this] { held_ = true; });
}

void MirelkanCanvas::release()
{
  IUserInterfaceThread::call([this] {
    held_ = false;
    rebuildDeferredLast_ = false;
    while (!held_ && !deferred_.empty()) {
      std::function<void()> work = std::move(deferred_.front());
      deferred_.pop_front();
      work();
    }
  });
}

void MirelkanCanvas::runWhenFree(std::function<void()> work)
{
  if (!work) return;
  if (!IUserInterfaceThread::isCurrent()) {
    IUserInterfaceThread::call([&] { runWhenFree(std::move(work)); });
    return;
  }
  if (held_) {
    deferred_.push_back(std::move(work));
    rebuildDeferredLast_ = false;
    return;
  }
  work();
}
