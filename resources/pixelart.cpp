/*
 * Turns a drawing made of text rows into a bitmap of 32-bit pixels: toBitmap walks the rows from
 * the top and asks pixelArtColour for each character.
 */
#include "resources/pixelart.hpp"

std::optional<std::uint32_t> pixelArtColour(char character)
{
  switch (character) {
  case '.': return 0x00000000;
  case 'K': return 0xFF000000;
  case 'r': return 0xFF800000;
  case 'g': return 0xFF008000;
  case 'y': return 0xFF808000;
  case 'b': return 0xFF000080;
  case 'm': return 0xFF800080;
  case 'c': return 0xFF008080;
  case 'S': return 0xFFC0C0C0;
  case 'D': return 0xFF808080;
  case 'R': return 0xFFFF0000;
  case 'G': return 0xFF00FF00;
  case 'Y': return 0xFFFFFF00;
  case 'B': return 0xFF0000FF;
  case 'M': return 0xFFFF00FF;
  case 'C': return 0xFF00FFFF;
  case 'W': return 0xFFFFFFFF;
  }
  return std::nullopt;
}

IBitmapTemplate toBitmap(const PixelArt& art)
{
  IBitmapTemplate bitmap;
  bitmap.width = art.width;
  bitmap.height = art.height;
  bitmap.pixels.reserve(static_cast<std::size_t>(art.width) * art.height);
  for (unsigned long y = 0; y < art.height; ++y) {
    // A row that the drawing lacks becomes an empty view, which the inner loop fills with '.'.
    const std::string_view row = y < art.rows.size() ? art.rows[y] : std::string_view();
    for (unsigned long x = 0; x < art.width; ++x) {
      const char character = x < row.size() ? row[x] : '.';
      // An unknown character still adds a pixel, so the later ones keep their places.
      bitmap.pixels.push_back(pixelArtColour(character).value_or(0));
    }
  }
  return bitmap;
}
