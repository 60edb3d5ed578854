// IRange: a range of positions given by its two bounds, as the entry
// field's selection takes it: the lower bound is the first position in the
// range, the upper bound the first one behind it.
#pragma once

class IRange {
public:
  constexpr IRange() noexcept = default;
  constexpr IRange(unsigned long lower, unsigned long upper) noexcept : lower_(lower), upper_(upper) {}

  constexpr unsigned long lowerBound() const noexcept { return lower_; }
  constexpr unsigned long upperBound() const noexcept { return upper_; }

  friend constexpr bool operator==(const IRange&, const IRange&) noexcept = default;

private:
  unsigned long lower_ = 0;
  unsigned long upper_ = 0;
};
