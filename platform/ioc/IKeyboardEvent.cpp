/*
 * Decodes a key event on demand from the two message parameters and stores nothing itself. The
 * first number of parameter 1 is a set of flag bits, each tested on its own, so several can hold
 * at once; the second number of parameter 2 is the virtual key.
 */
#include "ioc/IKeyboardEvent.hpp"

#include "ioc/private/ControlMessages.hpp"

IKeyboardEvent::IKeyboardEvent(const IEvent& event) noexcept : IEvent(event) {}

IKeyboardEvent::~IKeyboardEvent() = default;

bool IKeyboardEvent::isVirtual() const noexcept
{
  return (parameter1().number1() & ioc::keyVirtual) != 0;
}

IKeyboardEvent::VirtualKey IKeyboardEvent::virtualKey() const noexcept
{
  // The cast checks no range, so f2 to f24 come through as values without an enumerator: f5 is
  // 0x24.
  return static_cast<VirtualKey>(parameter2().number2());
}

bool IKeyboardEvent::isUpTransition() const noexcept
{
  return (parameter1().number1() & ioc::keyUp) != 0;
}

bool IKeyboardEvent::isShiftDown() const noexcept
{
  return (parameter1().number1() & ioc::keyShift) != 0;
}

bool IKeyboardEvent::isCtrlDown() const noexcept
{
  return (parameter1().number1() & ioc::keyCtrl) != 0;
}

bool IKeyboardEvent::isAltDown() const noexcept
{
  return (parameter1().number1() & ioc::keyAlt) != 0;
}
