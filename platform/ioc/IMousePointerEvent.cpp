/*
 * Reads the default pointer from the event's second parameter and keeps the handler's answer in
 * the event result; both travel as untyped pointers and are cast back to the handle's value type.
 */
#include "ioc/IMousePointerEvent.hpp"

IMousePointerEvent::IMousePointerEvent(const IEvent& event) noexcept : IEvent(event) {}

IMousePointerEvent::~IMousePointerEvent() = default;

IPointerHandle IMousePointerEvent::defaultMousePointer() const noexcept
{
  return IPointerHandle(static_cast<IPointerHandle::Value>(parameter2().asPointer()));
}

IMousePointerEvent& IMousePointerEvent::setMousePointer(const IPointerHandle& pointer)
{
  setResult(IEventResult(static_cast<void*>(pointer.asValue())));
  return *this;
}

IPointerHandle IMousePointerEvent::mousePointer() const noexcept
{
  return IPointerHandle(static_cast<IPointerHandle::Value>(result().asPointer()));
}
