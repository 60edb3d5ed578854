// IStyle: the style bits of one window class. Each class has a type of its
// own (the tag is the class), so that one class's styles cannot be handed to
// another by mistake.
#pragma once

template <class Owner>
class IStyle {
public:
  constexpr explicit IStyle(unsigned long bits) noexcept : bits_(bits) {}
  constexpr unsigned long asUnsignedLong() const noexcept { return bits_; }
  friend constexpr IStyle operator|(IStyle a, IStyle b) noexcept { return IStyle(a.bits_ | b.bits_); }
  friend constexpr IStyle operator&(IStyle a, IStyle b) noexcept { return IStyle(a.bits_ & b.bits_); }
  constexpr IStyle operator~() const noexcept { return IStyle(~bits_); }
  friend constexpr bool operator==(IStyle, IStyle) noexcept = default;

private:
  unsigned long bits_;
};
