/*
 * Filters the character message down to presses of virtual keys and offers those to the
 * overridable method. Releases and plain characters return false, and the result is set only when
 * the key was handled.
 */
#include "ioc/IKeyboardHandler.hpp"

#include "ioc/IKeyboardEvent.hpp"
#include "ioc/private/ControlMessages.hpp"

IKeyboardHandler::IKeyboardHandler() = default;

IKeyboardHandler::~IKeyboardHandler() = default;

bool IKeyboardHandler::virtualKeyPress(IKeyboardEvent&)
{
  return false;
}

bool IKeyboardHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::charMessage) return false;
  IKeyboardEvent keyEvent(event);
  if (keyEvent.isUpTransition() || !keyEvent.isVirtual()) return false;
  if (!virtualKeyPress(keyEvent)) return false;
  event.setResult(1);
  return true;
}
