#include "ioc/IListBoxDrawItemEvent.hpp"

#include "ioc/ControlMessages.hpp"

IListBoxDrawItemEvent::IListBoxDrawItemEvent(const IEvent& event) noexcept : IDrawItemEvent(event) {}

IListBoxDrawItemEvent::~IListBoxDrawItemEvent() = default;

unsigned long IListBoxDrawItemEvent::itemId() const noexcept
{
  return item().index;
}
