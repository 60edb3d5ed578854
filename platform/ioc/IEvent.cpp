#include "ioc/IEvent.hpp"

IEvent::IEvent(IWindow* window, unsigned long eventId, const IEventParameter1& parameter1,
               const IEventParameter2& parameter2) noexcept
    : window_(window), eventId_(eventId), parameter1_(parameter1), parameter2_(parameter2)
{}

IEvent::~IEvent() = default;

IEvent& IEvent::setResult(const IEventResult& result) noexcept
{
  result_ = result;
  return *this;
}
