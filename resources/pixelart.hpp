// Pictures written as text, as a person draws them: one string per row from
// the top, one character per pixel, each character a colour of the sixteen
// of a 4-bit (VGA) display or transparent:
//
//   .  transparent
//   K  black        W  white
//   S  light grey   D  dark grey
//   R  red          r  dark red
//   G  green        g  dark green
//   B  blue         b  dark blue
//   Y  yellow       y  dark yellow
//   C  cyan         c  dark cyan
//   M  magenta      m  dark magenta
//
// A capital letter is the bright colour, a small one the dark.
#pragma once

#include "ioc/IResourceLibrary.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct PixelArt {
  unsigned long id = 0;  // the resource id
  unsigned long width = 0;
  unsigned long height = 0;
  std::vector<std::string_view> rows;
};

// The colour of a palette character as 0xAARRGGBB; none for a character
// outside the palette.
std::optional<std::uint32_t> pixelArtColour(char character);

// The picture of the drawing at its width and height. A pixel that the rows
// leave out, or whose character is outside the palette, is transparent; the
// tests make sure that no drawing has one.
IBitmapTemplate toBitmap(const PixelArt& art);

// The drawings: the button bar's five bitmaps in the order of their ids,
// the main window's icon and the About box's picture.
std::vector<PixelArt> buttonBitmapArt();
PixelArt mainIconArt();
PixelArt aboutIconArt();
