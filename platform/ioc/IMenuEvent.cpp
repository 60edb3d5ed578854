/*
 * Unpacks the position from parameter 1.
 */
#include "ioc/IMenuEvent.hpp"

IMenuEvent::IMenuEvent(const IEvent& event) noexcept : IEvent(event) {}

IMenuEvent::~IMenuEvent() = default;

IPoint IMenuEvent::mousePosition() const noexcept
{
  // The casts to short restore the sign: 0xFFFF becomes -1.
  return IPoint(static_cast<short>(parameter1().number1()), static_cast<short>(parameter1().number2()));
}
