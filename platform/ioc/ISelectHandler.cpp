#include "ioc/ISelectHandler.hpp"

#include "ioc/IControlEvent.hpp"
#include "ioc/private/ControlMessages.hpp"

ISelectHandler::ISelectHandler() = default;

ISelectHandler::~ISelectHandler() = default;

bool ISelectHandler::enter(IControlEvent&)
{
  return false;
}

bool ISelectHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::controlMessage) return false;
  IControlEvent controlEvent(event);
  if (controlEvent.notificationId() != ioc::listEnterNotification) return false;
  if (!enter(controlEvent)) return false;
  event.setResult(controlEvent.result());
  return true;
}
