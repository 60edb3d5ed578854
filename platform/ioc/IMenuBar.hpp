// IMenuBar: the menu bar of a frame window, built from a menu template of
// the resource library and shown along the frame's top edge.
//
// The items of the template's top level are the bar's entries, each opening
// its submenu. An item's text may hold a tab: what follows it is the
// accelerator hint, shown at the item's right; a tilde marks the following
// letter as the mnemonic. Choosing a text item posts its command (WM_COMMAND,
// the item's id, source CMDSRC_MENU) to the frame; an item of the
// system-command style (MIS_SYSCOMMAND) posts WM_SYSCOMMAND (0x0021) with
// the item's id instead, and never a WM_COMMAND. A disabled item cannot be
// chosen. The check and enable operations of IMenu address items by id,
// also inside submenus.
#pragma once

#include "ioc/IMenu.hpp"

class IMenuBar : public IMenu {
public:
  // The menu bar's window id, the Presentation Manager's FID_MENU.
  static constexpr unsigned long windowId = 0x8005;

  // The bar of menu resource `menuResourceId` for `owner`, which is its
  // parent too. A frame has one menu bar; a second replaces the first on the
  // screen. A resource that was never registered gives an empty bar.
  IMenuBar(unsigned long menuResourceId, IFrameWindow* owner);
  ~IMenuBar() override;
};
