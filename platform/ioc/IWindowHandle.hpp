// IWindowHandle: the opaque handle of a window, as the Presentation Manager
// calls take it (HWND). A handle names one window for the life of the
// process: handles are never reused, so a handle kept after its window is
// gone simply names nothing.
#pragma once

#include "ioc/IEventData.hpp"

#include <cstdint>

struct HWND__;

class IWindowHandle {
public:
  using Value = HWND__*;

  // The pseudo handle of the desktop, the parent of every top-level window.
  static constexpr std::uintptr_t desktopValue = 1;

  constexpr IWindowHandle() noexcept = default;
  constexpr IWindowHandle(Value value) noexcept : value_(value) {}

  constexpr operator Value() const noexcept { return value_; }
  constexpr Value asValue() const noexcept { return value_; }
  constexpr bool isValid() const noexcept { return value_ != nullptr; }
  bool isDesktop() const noexcept { return reinterpret_cast<std::uintptr_t>(value_) == desktopValue; }

  static IWindowHandle fromNumber(std::uintptr_t number) noexcept
  {
    return IWindowHandle(reinterpret_cast<Value>(number));
  }
  std::uintptr_t asNumber() const noexcept { return reinterpret_cast<std::uintptr_t>(value_); }

  // Queues an event for the window and returns at once (see
  // IWindow::postEvent); false when the handle names no window.
  bool postEvent(unsigned long eventId, const IEventParameter1& parameter1 = 0,
                 const IEventParameter2& parameter2 = 0) const;

  friend constexpr bool operator==(const IWindowHandle&, const IWindowHandle&) noexcept = default;

private:
  Value value_ = nullptr;
};
