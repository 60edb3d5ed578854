// IMenu: the base of the menus (pop-up menus, menu bars): a window whose
// items are built from a menu template and send their commands to the
// menu's owner.
//
// Choosing a text item posts the command (WM_COMMAND, the item's id, source
// CMDSRC_MENU) to the owner window; an item of the system-command style
// posts WM_SYSCOMMAND instead. Items are addressed by id, also inside
// submenus; an id that no item has is passed over.
#pragma once

#include "ioc/IString.hpp"
#include "ioc/IWindow.hpp"

class IMenu : public IWindow {
public:
  ~IMenu() override;

  IMenu& checkItem(unsigned long itemId, bool check = true);
  IMenu& uncheckItem(unsigned long itemId);
  bool isItemChecked(unsigned long itemId) const;
  IMenu& enableItem(unsigned long itemId, bool enable = true);
  IMenu& disableItem(unsigned long itemId);
  bool isItemEnabled(unsigned long itemId) const;
  // The item's text as the template gave it; empty for an unknown id.
  IString itemText(unsigned long itemId) const;

protected:
  IMenu();
};
