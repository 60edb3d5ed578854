/*
 * Turns one draw-item message into a call of one of three overridable methods, chosen by the kind
 * in the item record. The answer of that method becomes the return value, and a result of 1 is set
 * only when it is true.
 */
#include "ioc/IListBoxDrawItemHandler.hpp"

#include "ioc/IListBoxDrawItemEvent.hpp"
#include "ioc/private/ControlMessages.hpp"

IListBoxDrawItemHandler::IListBoxDrawItemHandler() = default;

IListBoxDrawItemHandler::~IListBoxDrawItemHandler() = default;

bool IListBoxDrawItemHandler::drawItem(IListBoxDrawItemEvent&)
{
  return false;
}

bool IListBoxDrawItemHandler::selectItem(IListBoxDrawItemEvent&)
{
  return false;
}

bool IListBoxDrawItemHandler::deselectItem(IListBoxDrawItemEvent&)
{
  return false;
}

bool IListBoxDrawItemHandler::dispatchHandlerEvent(IEvent& event)
{
  // The record is read through this pointer below, so a message without one is turned away first.
  if (event.eventId() != ioc::drawItemMessage || event.parameter2().asPointer() == nullptr) return false;
  IListBoxDrawItemEvent drawEvent(event);
  const auto* item = static_cast<const ioc::OwnerItem*>(event.parameter2().asPointer());
  // Stays false, leaving the item to the list box, if the kind matches none of the cases.
  bool handled = false;
  switch (item->kind) {
  case ioc::OwnerItem::Kind::draw: handled = drawItem(drawEvent); break;
  case ioc::OwnerItem::Kind::select: handled = selectItem(drawEvent); break;
  case ioc::OwnerItem::Kind::deselect: handled = deselectItem(drawEvent); break;
  }
  if (handled) event.setResult(1);
  return handled;
}
