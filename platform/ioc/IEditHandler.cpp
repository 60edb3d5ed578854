/*
 * Turns control notifications into calls of edit, for text changes in entry fields and multi-line
 * edits only.
 */
#include "ioc/IEditHandler.hpp"

#include "ioc/IControlEvent.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/DialogControls.hpp"

IEditHandler::IEditHandler() = default;

IEditHandler::~IEditHandler() = default;

bool IEditHandler::edit(IControlEvent&)
{
  return false;
}

bool IEditHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::controlMessage) return false;
  IControlEvent controlEvent(event);
  const ioc::ControlKind kind = ioc::controlKindOf(event.parameter2());
  const unsigned long code = controlEvent.notificationId();
  // Each kind of control has its own change code, so the code counts only together with the
  // sender's kind.
  const bool changed = (kind == ioc::ControlKind::entryField && code == ioc::entryChangeNotification) ||
                       (kind == ioc::ControlKind::multiLineEdit && code == ioc::editChangeNotification);
  // When edit declines, the original event keeps its result for the next handler.
  if (!changed || !edit(controlEvent)) return false;
  event.setResult(controlEvent.result());
  return true;
}
