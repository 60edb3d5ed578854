/*
 * Reads the item number from the record that the base draw event gives access to.
 */
#include "ioc/IListBoxDrawItemEvent.hpp"

#include "ioc/private/ControlMessages.hpp"

IListBoxDrawItemEvent::IListBoxDrawItemEvent(const IEvent& event) noexcept : IDrawItemEvent(event) {}

IListBoxDrawItemEvent::~IListBoxDrawItemEvent() = default;

unsigned long IListBoxDrawItemEvent::itemId() const noexcept
{
  return item().index;
}
