// IPopUpMenu: a menu that appears at a point of its owner window when the
// program shows it, and disappears when an item is chosen or the user
// clicks elsewhere.
#pragma once

#include "ioc/IMenu.hpp"
#include "ioc/IPoint.hpp"

class IPopUpMenu : public IMenu {
public:
  // The menu of menu resource `resourceId` (IResourceLibrary). Its window
  // has the resource id as its id and belongs to the owner's window family
  // (the owner is also its parent), so owner->windowWithId(resourceId)
  // finds it. A resource that was never registered gives a menu without
  // items.
  IPopUpMenu(unsigned long resourceId, IWindow* owner);
  ~IPopUpMenu() override;

  using IWindow::show;
  // Shows the menu with its upper left corner at `position`, in the owner's
  // window coordinates, and returns at once; the chosen item's command
  // arrives later.
  IPopUpMenu& show(const IPoint& position);
};
