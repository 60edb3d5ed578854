// The mouse pointer calls.
#include "pm/pm.hpp"

#include "ioc/IMousePointer.hpp"
#include "ioc/ISystemPointerHandle.hpp"
#include "pm/private.hpp"

namespace {

bool isDesktop(HWND hwnd)
{
  return hwnd == HWND_DESKTOP;
}

}  // namespace

// WinQuerySysPointer
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG id, BOOL copy)
{
  PM_TRACE("pointer", "WinQuerySysPointer(%p, %d, %u)", static_cast<void*>(hwndDesktop), static_cast<int>(id),
           static_cast<unsigned>(copy));
  // Zero and negative ids are refused before the cast; a positive id that names no pointer is left
  // to ISystemPointerHandle. The copy flag is only traced.
  if (!isDesktop(hwndDesktop) || id <= 0) return nullptr;
  return ISystemPointerHandle(static_cast<ISystemPointerHandle::Identifier>(id));
}

// WinSetPointer
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER pointer)
{
  PM_TRACE("pointer", "WinSetPointer(%p, %p)", static_cast<void*>(hwndDesktop), static_cast<void*>(pointer));
  if (!isDesktop(hwndDesktop)) return FALSE;
  // A null pointer is passed on, not refused, because it is the request to hide the pointer. Only
  // the desktop check comes before it.
  return IMousePointer::show(IPointerHandle(pointer)) ? TRUE : FALSE;
}

// WinQueryPointer
HPOINTER WinQueryPointer(HWND hwndDesktop)
{
  PM_TRACE("pointer", "WinQueryPointer(%p)", static_cast<void*>(hwndDesktop));
  if (!isDesktop(hwndDesktop)) return nullptr;
  return IMousePointer::shown();
}
