/*
 * Holds one message with its result and finds the control behind a notification.
 */
#include "ioc/IEvent.hpp"

#include "ioc/IWindow.hpp"
#include "ioc/IWindowHandle.hpp"
#include "ioc/private/ControlMessages.hpp"

IEvent::IEvent(IWindow* window, unsigned long eventId, const IEventParameter1& parameter1,
               const IEventParameter2& parameter2) noexcept
    : window_(window), eventId_(eventId), parameter1_(parameter1), parameter2_(parameter2)
{}

IEvent::~IEvent() = default;

IEvent& IEvent::setResult(const IEventResult& result) noexcept
{
  result_ = result;
  return *this;
}

IWindow* IEvent::controlWindow() const
{
  // Only a control notification is known to carry a handle in its second parameter. In other
  // events that word may be a plain number, such as a command's source, and must not be read as a
  // handle.
  if (eventId_ != ioc::controlMessage) return window_;
  // The control's handle travels in the second parameter.
  return IWindow::windowWithHandle(IWindowHandle(static_cast<IWindowHandle::Value>(parameter2_.asPointer())));
}
