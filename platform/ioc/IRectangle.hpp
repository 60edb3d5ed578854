// IRectangle: a rectangle in window coordinates, origin at the lower left
// corner, y growing upwards. The corners are given as (left, bottom) and
// (right, top); a rectangle whose corners coincide is empty.
#pragma once

#include "ioc/ISize.hpp"

class IRectangle {
public:
  constexpr IRectangle() noexcept = default;
  // The two corners may come in either order; the rectangle keeps them sorted.
  constexpr IRectangle(long x1, long y1, long x2, long y2) noexcept
      : left_(x1 < x2 ? x1 : x2), bottom_(y1 < y2 ? y1 : y2), right_(x1 < x2 ? x2 : x1), top_(y1 < y2 ? y2 : y1)
  {}

  constexpr long minX() const noexcept { return left_; }
  constexpr long minY() const noexcept { return bottom_; }
  constexpr long maxX() const noexcept { return right_; }
  constexpr long maxY() const noexcept { return top_; }
  constexpr long width() const noexcept { return right_ - left_; }
  constexpr long height() const noexcept { return top_ - bottom_; }
  constexpr ISize size() const noexcept { return ISize(width(), height()); }
  constexpr bool isEmpty() const noexcept { return width() == 0 || height() == 0; }

  friend constexpr bool operator==(const IRectangle&, const IRectangle&) noexcept = default;

private:
  long left_ = 0;
  long bottom_ = 0;
  long right_ = 0;
  long top_ = 0;
};
