// IPresSpaceHandle: the opaque handle of a presentation space, the surface
// that the drawing calls (WinFillRect, WinDrawText, WinInvertRect) draw on
// (HPS). The presentation space of an owner-drawn item exists only while the
// item's draw event is being handled; a handle kept longer names nothing,
// and the drawing calls refuse it.
#pragma once

#include <cstdint>

struct HPS__;

class IPresSpaceHandle {
public:
  using Value = HPS__*;

  constexpr IPresSpaceHandle() noexcept = default;
  constexpr IPresSpaceHandle(Value value) noexcept : value_(value) {}

  constexpr operator Value() const noexcept { return value_; }
  constexpr Value asValue() const noexcept { return value_; }
  constexpr bool isValid() const noexcept { return value_ != nullptr; }

  friend constexpr bool operator==(const IPresSpaceHandle&, const IPresSpaceHandle&) noexcept = default;

private:
  Value value_ = nullptr;
};
