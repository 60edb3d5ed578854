// Character boundaries in UTF-8 byte strings, shared by IString and the
// display-column helper.
//
// A character is a well-formed UTF-8 sequence (no overlong forms, no
// surrogates, nothing above U+10FFFF). Every other byte is a character of one
// byte by itself, so any byte string splits into characters and no position
// is ever read outside the string.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

inline bool isContinuation(unsigned char byte) noexcept
{
  return (byte & 0xC0) == 0x80;
}

// Byte length of the character that begins at `index` (index < text.size()).
inline std::size_t sequenceLength(std::string_view text, std::size_t index) noexcept
{
  const auto at = [&](std::size_t offset) -> unsigned {
    return index + offset < text.size() ? static_cast<unsigned char>(text[index + offset]) : 0u;
  };
  const unsigned lead = at(0);
  if (lead < 0x80) return 1;
  const auto inRange = [](unsigned byte, unsigned low, unsigned high) { return byte >= low && byte <= high; };
  if (inRange(lead, 0xC2, 0xDF)) return index + 1 < text.size() && inRange(at(1), 0x80, 0xBF) ? 2 : 1;
  if (inRange(lead, 0xE0, 0xEF)) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    if (index + 2 >= text.size() || !inRange(at(1), low, high) || !inRange(at(2), 0x80, 0xBF)) return 1;
    return 3;
  }
  if (inRange(lead, 0xF0, 0xF4)) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    if (index + 3 >= text.size() || !inRange(at(1), low, high) || !inRange(at(2), 0x80, 0xBF) ||
        !inRange(at(3), 0x80, 0xBF))
      return 1;
    return 4;
  }
  return 1;
}

// True when a character begins at `index`; 0 and text.size() are boundaries.
// A continuation byte lies inside a character exactly when the nearest
// non-continuation byte before it (at most three back) starts a sequence long
// enough to cover it, so the answer needs no scan from the start.
inline bool isBoundary(std::string_view text, std::size_t index) noexcept
{
  if (index == 0 || index >= text.size()) return true;
  if (!isContinuation(static_cast<unsigned char>(text[index]))) return true;
  const std::size_t lowest = index >= 3 ? index - 3 : 0;
  for (std::size_t lead = index; lead-- > lowest;) {
    if (isContinuation(static_cast<unsigned char>(text[lead]))) continue;
    return sequenceLength(text, lead) <= index - lead;
  }
  return true;
}

// The boundary at or before `index`.
inline std::size_t boundaryAtOrBefore(std::string_view text, std::size_t index) noexcept
{
  if (index >= text.size()) return text.size();
  while (!isBoundary(text, index)) --index;
  return index;
}

// The boundary at or after `index`.
inline std::size_t boundaryAtOrAfter(std::string_view text, std::size_t index) noexcept
{
  if (index >= text.size()) return text.size();
  while (!isBoundary(text, index)) ++index;
  return index;
}

// The code point of the character at `index`; a one-byte character that is
// not ASCII (an invalid byte) gives its byte value with 0xDC00 added, as
// decoders that keep invalid bytes do, so it is never taken for a real letter.
inline char32_t decode(std::string_view text, std::size_t index) noexcept
{
  const std::size_t length = sequenceLength(text, index);
  const auto byte = [&](std::size_t offset) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[index + offset]));
  };
  switch (length) {
  case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  case 4: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  default: return byte(0) < 0x80 ? byte(0) : 0xDC00 + byte(0);
  }
}

}  // namespace utf8
