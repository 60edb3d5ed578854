// Internal to the class library: the messages with which controls deliver
// their events to the handlers attached to them, and what they carry. The
// ids are the Presentation Manager's.
#pragma once

#include "ioc/IPresSpaceHandle.hpp"
#include "ioc/IRectangle.hpp"

namespace ioc {

// WM_CONTROL: parameter 1 holds the control's id (low half) and the
// notification code (high half).
inline constexpr unsigned long controlMessage = 0x0030;
// WM_DRAWITEM: parameter 1 holds the control's id, parameter 2 points to
// the OwnerItem.
inline constexpr unsigned long drawItemMessage = 0x0031;
// WM_CHAR: parameter 1 holds the KC_ flags (low half), parameter 2 the
// character (low half) and the virtual key (high half).
inline constexpr unsigned long charMessage = 0x007A;
// WM_CONTEXTMENU: parameter 1 holds the position in the window's
// coordinates (x low, y high, signed), parameter 2 is 1 when the mouse asked.
inline constexpr unsigned long contextMenuMessage = 0x0424;
// WM_SYSCOMMAND, which a menu item of the system-command style sends.
inline constexpr unsigned long systemCommandMessage = 0x0021;
// The system command (parameter 1, low half) that asks the help window
// associated with a frame for the frame's extended help: SC_HELPEXTENDED.
inline constexpr unsigned short helpExtendedCommand = 0x8014;

// Notification codes of a list box.
inline constexpr unsigned short listSelectNotification = 1;  // LN_SELECT
inline constexpr unsigned short listEnterNotification = 4;   // LN_ENTER

// KC_ flags of a key event.
inline constexpr unsigned short keyCharacter = 0x0001;
inline constexpr unsigned short keyVirtual = 0x0002;
inline constexpr unsigned short keyShift = 0x0008;
inline constexpr unsigned short keyCtrl = 0x0010;
inline constexpr unsigned short keyAlt = 0x0020;
inline constexpr unsigned short keyUp = 0x0040;

// One owner-drawn item, as the draw event hands it to the handler.
struct OwnerItem {
  enum class Kind {
    draw,      // draw the item in full
    select,    // the item has just become highlighted
    deselect,  // the item has just stopped being highlighted
  };

  Kind kind = Kind::draw;
  unsigned long index = 0;
  IRectangle rectangle;
  IPresSpaceHandle presSpace;
  bool highlighted = false;  // the highlight state the item has now
  bool stateDrawn = false;   // set by a handler that drew the highlight state itself
};

}  // namespace ioc
