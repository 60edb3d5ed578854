// IMenuEvent: the user asks for a window's pop-up menu (the right mouse
// button, or the context-menu key or Shift+F10 on the keyboard).
#pragma once

#include "ioc/IEvent.hpp"
#include "ioc/IPoint.hpp"

class IMenuEvent : public IEvent {
public:
  explicit IMenuEvent(const IEvent& event) noexcept;
  ~IMenuEvent() override;

  // Where the menu was asked for, in the window's coordinates; for a
  // request from the keyboard, a point in the window chosen by the window.
  IPoint mousePosition() const noexcept;
};
