/*
 * Passes the event on to WindowCore::post, the same road that IWindow::postEvent takes.
 */
#include "ioc/IWindowHandle.hpp"

#include "ioc/private/WindowCore.hpp"

bool IWindowHandle::postEvent(unsigned long eventId, const IEventParameter1& parameter1,
                              const IEventParameter2& parameter2) const
{
  return ioc::WindowCore::post(*this, eventId, parameter1, parameter2);
}
