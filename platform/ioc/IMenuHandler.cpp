/*
 * Offers each context menu message to the overridable method and sets the result to 1 only when
 * that reports it handled; other messages return false untouched.
 */
#include "ioc/IMenuHandler.hpp"

#include "ioc/IMenuEvent.hpp"
#include "ioc/private/ControlMessages.hpp"

IMenuHandler::IMenuHandler() = default;

IMenuHandler::~IMenuHandler() = default;

bool IMenuHandler::makePopUpMenu(IMenuEvent&)
{
  return false;
}

bool IMenuHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::contextMenuMessage) return false;
  IMenuEvent menuEvent(event);
  if (!makePopUpMenu(menuEvent)) return false;
  event.setResult(1);
  return true;
}
