// IPoint: a point in window coordinates, origin at the lower left corner of
// the window, y growing upwards.
#pragma once

class IPoint {
public:
  constexpr IPoint() noexcept = default;
  constexpr IPoint(long x, long y) noexcept : x_(x), y_(y) {}

  constexpr long x() const noexcept { return x_; }
  constexpr long y() const noexcept { return y_; }

  friend constexpr bool operator==(const IPoint&, const IPoint&) noexcept = default;

private:
  long x_ = 0;
  long y_ = 0;
};
