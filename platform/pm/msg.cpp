// The message queue calls.
#include "pm/pm.hpp"

#include "pm/private.hpp"

// WinPostMsg
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
  PM_TRACE("msg", "WinPostMsg(%p, 0x%04x, %p, %p)", static_cast<void*>(hwnd), static_cast<unsigned>(msg), mp1, mp2);
  // Neither value names a window that could receive the message, so both are refused before a
  // handle object is built.
  if (hwnd == nullptr || hwnd == HWND_DESKTOP) return FALSE;
  return IWindowHandle(hwnd).postEvent(msg, IEventData(mp1), IEventData(mp2)) ? TRUE : FALSE;
}
