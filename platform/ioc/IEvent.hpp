// IEvent: one message to a window, as its handlers see it: the window it is
// for, the message id, two parameters and the result that the handler that
// takes the event sets.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IEventData.hpp"

class IEvent {
public:
  IEvent(IWindow* window, unsigned long eventId, const IEventParameter1& parameter1,
         const IEventParameter2& parameter2) noexcept;
  IEvent(const IEvent&) = default;
  IEvent& operator=(const IEvent&) = default;
  virtual ~IEvent();

  // The window the event was sent or posted to.
  IWindow* window() const noexcept { return window_; }
  // The control that a control's notification (WM_CONTROL) comes from:
  // the object that controls it, where the program made one; none once
  // the control is gone. For any other event, window().
  IWindow* controlWindow() const;
  unsigned long eventId() const noexcept { return eventId_; }
  IEventParameter1 parameter1() const noexcept { return parameter1_; }
  IEventParameter2 parameter2() const noexcept { return parameter2_; }

  IEventResult result() const noexcept { return result_; }
  IEvent& setResult(const IEventResult& result) noexcept;

private:
  IWindow* window_;
  unsigned long eventId_;
  IEventParameter1 parameter1_;
  IEventParameter2 parameter2_;
  IEventResult result_;
};
