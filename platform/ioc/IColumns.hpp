// Display columns: the one rule for laying text out by width.
//
// A character is as wide as its byte length in code page 932: ASCII and
// half-width katakana take one column; kanji, kana, the full-width blank and
// symbols such as ○ ● × take two. A character that code page 932 lacks takes
// two columns when Unicode calls it wide or full-width (East Asian width W or
// F), else one. So every layout that counted code-page-932 bytes comes out the
// same when it counts columns, and lines up in a terminal.
//
// Decisions at the edges:
// - Control characters (tab, line feed, ...) take one column, as they take
//   one byte in code page 932; no character is zero columns wide, so a cut
//   never has to decide where a zero-width character belongs.
// - 0x5C and 0x7E are the backslash and the tilde (one column), not the yen
//   sign and the overline of strict JIS.
// - A byte that is not part of well-formed UTF-8 takes one column and is
//   copied through a cut as it is.
//
// Columns count from 1, like IString's positions.
#pragma once

#include "ioc/IString.hpp"

#include <cstddef>

// 1 or 2.
[[nodiscard]] int codePointWidth(char32_t codePoint) noexcept;

// The number of columns that the text takes.
[[nodiscard]] std::size_t displayWidth(const IString& text) noexcept;

// Exactly `columns` columns of the text from column firstColumn on. A
// character that lies wholly inside is copied; a wide character that an edge
// splits gives a blank for its column inside the cut; where the text is too
// short the rest is blanks. A firstColumn below 1 counts as 1.
[[nodiscard]] IString cutColumns(const IString& text, std::size_t firstColumn, std::size_t columns);

// The text from column firstColumn to its end, with the same rule for a wide
// character split by the left edge; no padding.
[[nodiscard]] IString cutColumnsFrom(const IString& text, std::size_t firstColumn);

// The text with blanks after it (alignLeftColumns) or before it
// (alignRightColumns) up to `columns` columns; a text that is already as wide
// or wider is answered unchanged.
[[nodiscard]] IString alignLeftColumns(const IString& text, std::size_t columns);
[[nodiscard]] IString alignRightColumns(const IString& text, std::size_t columns);
