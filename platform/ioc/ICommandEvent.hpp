// ICommandEvent: a command message (WM_COMMAND) seen by a command handler.
// The first parameter carries the command id in its low half, the second the
// source of the command in its low half.
#pragma once

#include "ioc/IEvent.hpp"

class ICommandEvent : public IEvent {
public:
  explicit ICommandEvent(const IEvent& event) noexcept;
  ~ICommandEvent() override;

  unsigned long commandId() const noexcept { return parameter1().number1(); }
  // 0 for a command that the program gave itself; menus, buttons and
  // accelerators give their own source numbers.
  unsigned long source() const noexcept { return parameter2().number1(); }
};
