// IPointerHandle: the opaque handle of a mouse pointer, as the Presentation
// Manager calls take it (HPOINTER). The null handle names no pointer.
// ISystemPointerHandle gives the handles of the system's own pointers.
#pragma once

#include <cstdint>

struct HPOINTER__;

class IPointerHandle {
public:
  using Value = HPOINTER__*;

  constexpr IPointerHandle() noexcept = default;
  constexpr explicit IPointerHandle(Value value) noexcept : value_(value) {}

  constexpr operator Value() const noexcept { return value_; }
  constexpr Value asValue() const noexcept { return value_; }
  constexpr bool isValid() const noexcept { return value_ != nullptr; }

  static IPointerHandle fromNumber(std::uintptr_t number) noexcept
  {
    return IPointerHandle(reinterpret_cast<Value>(number));
  }
  std::uintptr_t asNumber() const noexcept { return reinterpret_cast<std::uintptr_t>(value_); }

  friend constexpr bool operator==(const IPointerHandle&, const IPointerHandle&) noexcept = default;

private:
  Value value_ = nullptr;
};
