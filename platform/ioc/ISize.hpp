// ISize: a width and a height in pixels.
#pragma once

// Holds a width and a height, both 0 by default and usable in constant expressions. Values are
// kept as given, negative ones included, and the setters return the object so that calls chain.
class ISize {
public:
  constexpr ISize() noexcept = default;
  constexpr ISize(long width, long height) noexcept : width_(width), height_(height) {}

  constexpr long width() const noexcept { return width_; }
  constexpr long height() const noexcept { return height_; }
  constexpr ISize& setWidth(long width) noexcept
  {
    width_ = width;
    return *this;
  }
  constexpr ISize& setHeight(long height) noexcept
  {
    height_ = height;
    return *this;
  }

  friend constexpr bool operator==(const ISize&, const ISize&) noexcept = default;

private:
  long width_ = 0;
  long height_ = 0;
};
