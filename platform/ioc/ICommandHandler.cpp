/*
 * Picks the command messages out of a window's events and offers them to the overridable command
 * method.
 */
#include "ioc/ICommandHandler.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/private/Messages.hpp"

ICommandHandler::ICommandHandler() = default;

ICommandHandler::~ICommandHandler() = default;

bool ICommandHandler::command(ICommandEvent&)
{
  return false;
}

bool ICommandHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::commandMessage) return false;
  ICommandEvent commandEvent(event);
  if (!command(commandEvent)) return false;
  // The handler worked on a copy, so its result is carried back.
  event.setResult(commandEvent.result());
  return true;
}
