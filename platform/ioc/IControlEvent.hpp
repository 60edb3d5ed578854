// IControlEvent: a notification of a control (a list box's Enter, say), as
// the handlers attached to the control or to its owner see it;
// controlWindow (IEvent) names the control.
#pragma once

#include "ioc/IEvent.hpp"

class IControlEvent : public IEvent {
public:
  explicit IControlEvent(const IEvent& event) noexcept;
  ~IControlEvent() override;

  unsigned long controlId() const noexcept { return parameter1().number1(); }
  unsigned long notificationId() const noexcept { return parameter1().number2(); }
};
