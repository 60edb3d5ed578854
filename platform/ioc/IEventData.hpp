// IEventData: one parameter or the result of a window event, a machine word
// that holds a number, two 16-bit numbers or a pointer.
//
// number1 is the low 16 bits and number2 the next 16: a command event carries
// its command id in number1 of its first parameter.
#pragma once

#include <cstdint>

class IEventData {
public:
  constexpr IEventData() noexcept = default;
  constexpr IEventData(int value) noexcept : value_(static_cast<std::uintptr_t>(value)) {}
  constexpr IEventData(unsigned value) noexcept : value_(value) {}
  constexpr IEventData(long value) noexcept : value_(static_cast<std::uintptr_t>(value)) {}
  constexpr IEventData(unsigned long value) noexcept : value_(value) {}
  constexpr IEventData(unsigned short low, unsigned short high) noexcept
      : value_(static_cast<std::uintptr_t>(low) | (static_cast<std::uintptr_t>(high) << 16))
  {}
  IEventData(void* pointer) noexcept : value_(reinterpret_cast<std::uintptr_t>(pointer)) {}

  constexpr unsigned long asUnsignedLong() const noexcept { return static_cast<unsigned long>(value_); }
  constexpr long asLong() const noexcept { return static_cast<long>(value_); }
  constexpr unsigned short number1() const noexcept { return static_cast<unsigned short>(value_ & 0xFFFF); }
  constexpr unsigned short number2() const noexcept { return static_cast<unsigned short>((value_ >> 16) & 0xFFFF); }
  void* asPointer() const noexcept { return reinterpret_cast<void*>(value_); }

  friend constexpr bool operator==(const IEventData&, const IEventData&) noexcept = default;

private:
  std::uintptr_t value_ = 0;
};

using IEventParameter1 = IEventData;
using IEventParameter2 = IEventData;
using IEventResult = IEventData;
