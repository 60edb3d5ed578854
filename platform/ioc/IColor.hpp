// IColor: a colour given by its red, green and blue parts (0-255 each).
#pragma once

class IColor {
public:
  constexpr IColor(unsigned char red, unsigned char green, unsigned char blue) noexcept
      : red_(red), green_(green), blue_(blue)
  {}

  constexpr unsigned char redMix() const noexcept { return red_; }
  constexpr unsigned char greenMix() const noexcept { return green_; }
  constexpr unsigned char blueMix() const noexcept { return blue_; }

  friend constexpr bool operator==(const IColor&, const IColor&) noexcept = default;

private:
  unsigned char red_;
  unsigned char green_;
  unsigned char blue_;
};
