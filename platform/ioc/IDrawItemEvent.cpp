/*
 * Gives access to the item record whose address travels in the event's second parameter. The
 * record is reached by pointer, so setSelectionStateDrawn changes the one the sender passed, even
 * through a copied event.
 */
#include "ioc/IDrawItemEvent.hpp"

#include "ioc/private/ControlMessages.hpp"

IDrawItemEvent::IDrawItemEvent(const IEvent& event) noexcept : IEvent(event) {}

IDrawItemEvent::~IDrawItemEvent() = default;

ioc::OwnerItem& IDrawItemEvent::item() const noexcept
{
  return *static_cast<ioc::OwnerItem*>(parameter2().asPointer());
}

IRectangle IDrawItemEvent::itemRect() const noexcept
{
  return item().rectangle;
}

IPresSpaceHandle IDrawItemEvent::itemPresSpaceHandle() const noexcept
{
  return item().presSpace;
}

bool IDrawItemEvent::isSelected() const noexcept
{
  return item().highlighted;
}

IDrawItemEvent& IDrawItemEvent::setSelectionStateDrawn(bool drawn) noexcept
{
  item().stateDrawn = drawn;
  return *this;
}
