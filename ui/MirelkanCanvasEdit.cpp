// The file list's editing: the copy selection and the deletion mark of the
// highlighted entries, and the pop-up menu.
//
// Each operation goes over the items and the entries together, the chain's
// cursor and the item index side by side: item i belongs to entry i, and no
// entry is looked up by its number, so toggling the highlighted items of a
// long list costs one walk of the chain (and each toggle its summary).
#include "ui/MirelkanCanvas.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/IKeyboardEvent.hpp"
#include "ioc/IMenuEvent.hpp"
#include "ioc/IPopUpMenu.hpp"
#include "resources/ids.hpp"

bool MirelkanCanvas::enter(IControlEvent&)
{
  if (held_) return true;
  SetCursorFirst();
  if (QueryNumberOfItems() == 0) return true;
  unsigned long index = 0;
  do {
    if (isSelected(index)) {
      SwSelect();
      setItemText(index, composeItemText());
    }
    deselect(index);
    ++index;
  } while (SetCursorNext());
  return true;
}

bool MirelkanCanvas::virtualKeyPress(IKeyboardEvent& event)
{
  if (event.virtualKey() != IKeyboardEvent::deleteKey) return false;
  if (held_) return true;
  SetCursorFirst();
  if (QueryNumberOfItems() == 0) return true;
  unsigned long index = 0;
  do {
    if (isSelected(index)) {
      SwDelete();
      setItemText(index, composeItemText());
    }
    ++index;
  } while (SetCursorNext());
  return true;
}

bool MirelkanCanvas::command(ICommandEvent& event)
{
  const unsigned long id = event.commandId();
  const bool ours = id == cmdToggleCopy || id == cmdToggleDelete;
  // Refused while a worker holds the list, with the answer the walk would
  // give: a foreign command is left to others as soon as an item is
  // highlighted.
  if (held_) return ours || !hasHighlightedItem();
  SetCursorFirst();
  if (QueryNumberOfItems() == 0) return true;
  unsigned long index = 0;
  do {
    if (isSelected(index)) {
      if (!ours) return false;
      if (id == cmdToggleCopy) {
        SwSelect();
      } else {
        SwDelete();
      }
      deselect(index);
      setItemText(index, composeItemText());
    }
    ++index;
  } while (SetCursorNext());
  return true;
}

bool MirelkanCanvas::makePopUpMenu(IMenuEvent& event)
{
  // The menu the constructor made, found in the list box's window family;
  // without one (its resource was missing) nothing is shown.
  IWindow* found = event.window() != nullptr ? event.window()->windowWithId(menuListPopUp) : nullptr;
  if (auto* menu = dynamic_cast<IPopUpMenu*>(found)) menu->show(event.mousePosition());
  return true;
}
