/*
 * Offers pointer requests to the overridable method and passes its choice back as the message
 * result.
 */
#include "ioc/IMouseHandler.hpp"

#include "ioc/IMousePointerEvent.hpp"
#include "ioc/private/Messages.hpp"

IMouseHandler::IMouseHandler() = default;

IMouseHandler::~IMouseHandler() = default;

bool IMouseHandler::mousePointerChange(IMousePointerEvent&)
{
  return false;
}

bool IMouseHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::controlPointerMessage) return false;
  IMousePointerEvent pointerEvent(event);
  if (!mousePointerChange(pointerEvent)) return false;
  // The method leaves its pointer in pointerEvent, so that result is handed over instead of a
  // plain 1.
  event.setResult(pointerEvent.result());
  return true;
}
