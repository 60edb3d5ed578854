/*
 * Turns control notifications into calls of enter() or selected(), chosen by the kind of control
 * together with the notification code. Other events, and those the called method declines, are
 * answered with false and their result is left alone.
 */
#include "ioc/ISelectHandler.hpp"

#include "ioc/IControlEvent.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/DialogControls.hpp"

ISelectHandler::ISelectHandler() = default;

ISelectHandler::~ISelectHandler() = default;

bool ISelectHandler::enter(IControlEvent&)
{
  return false;
}

bool ISelectHandler::selected(IControlEvent&)
{
  return false;
}

bool ISelectHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::controlMessage) return false;
  IControlEvent controlEvent(event);
  // The codes of the kinds of control overlap; the control tells them apart.
  const ioc::ControlKind kind = ioc::controlKindOf(event.parameter2());
  const unsigned long code = controlEvent.notificationId();
  bool handled = false;
  if (kind == ioc::ControlKind::listBox && code == ioc::listEnterNotification) {
    handled = enter(controlEvent);
  } else if ((kind == ioc::ControlKind::checkBox || kind == ioc::ControlKind::radioButton) &&
             code == ioc::buttonClickedNotification) {
    handled = selected(controlEvent);
  }
  if (!handled) return false;
  // The overrides set their result on the separate IControlEvent, so it has to be carried back to
  // the event that was dispatched.
  event.setResult(controlEvent.result());
  return true;
}
