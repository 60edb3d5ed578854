// IFont: the font a window draws its text in, with the measures that
// layouts use.
#pragma once

#include "ioc/Forward.hpp"

class IFont {
public:
  // The font of the window as it is now; without a window, the
  // application's default font.
  explicit IFont(const IWindow* window = nullptr);

  // Average character width, in pixels.
  unsigned long avgCharWidth() const noexcept { return avgCharWidth_; }
  // Height of a line from the highest ascender to the lowest descender, in
  // pixels.
  unsigned long maxCharHeight() const noexcept { return maxCharHeight_; }

private:
  unsigned long avgCharWidth_ = 0;
  unsigned long maxCharHeight_ = 0;
};
