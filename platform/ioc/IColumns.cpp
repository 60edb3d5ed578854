/*
 * Measures, cuts and pads UTF-8 text by display columns instead of bytes or characters. The width
 * of a code point comes from a search in a table of wide ranges; both cuts run through
 * appendColumns, and both alignments rest on displayWidth. Columns count from 1 throughout, with
 * the last column included.
 */
#include "ioc/IColumns.hpp"

#include "ioc/private/ColumnTable.hpp"
#include "ioc/private/Utf8.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Appends the columns firstColumn..lastColumn of the text to `out` and
// answers how many columns it appended.
std::size_t appendColumns(std::string_view text, std::size_t firstColumn, std::size_t lastColumn, std::string& out)
{
  std::size_t appended = 0;
  std::size_t column = 1;
  for (std::size_t index = 0; index < text.size() && column <= lastColumn;) {
    const std::size_t length = utf8::sequenceLength(text, index);
    const std::size_t width = static_cast<std::size_t>(codePointWidth(utf8::decode(text, index)));
    // The last column the character covers: a wide one that starts in column 3 ends in column 4.
    const std::size_t characterLast = column + width - 1;
    if (characterLast >= firstColumn) {
      if (column >= firstColumn && characterLast <= lastColumn) {
        out.append(text.substr(index, length));
        appended += width;
      } else {
        // An edge splits the character, so blanks stand for the part inside. With a wide character
        // in columns 3 and 4 and a cut of 4 to 6, this is min(4, 6) - max(3, 4) + 1 = 1 blank.
        const std::size_t inside = std::min(characterLast, lastColumn) - std::max(column, firstColumn) + 1;
        out.append(inside, ' ');
        appended += inside;
      }
    }
    column += width;
    index += length;
  }
  return appended;
}

}  // namespace

int codePointWidth(char32_t codePoint) noexcept
{
  // Besides being quick for low code points, this keeps the step back below from leaving the table
  // at its start.
  if (codePoint < columntable::wideRanges[0].first) return 1;
  const auto* end = columntable::wideRanges + columntable::wideRangeCount;
  // The search needs the ranges sorted by their first code point and free of overlaps.
  const auto* range =
      std::upper_bound(columntable::wideRanges, end, codePoint,
                       [](char32_t value, const columntable::CodePointRange& entry) { return value < entry.first; });
  // upper_bound found the first range that begins behind the code point; the
  // one before it is the only one that can hold it.
  --range;
  return codePoint <= range->last ? 2 : 1;
}

std::size_t displayWidth(const IString& text) noexcept
{
  const std::string_view bytes = text.view();
  std::size_t width = 0;
  for (std::size_t index = 0; index < bytes.size(); index += utf8::sequenceLength(bytes, index))
    width += static_cast<std::size_t>(codePointWidth(utf8::decode(bytes, index)));
  return width;
}

IString cutColumns(const IString& text, std::size_t firstColumn, std::size_t columns)
{
  // Has to come first: with no columns, the last column computed below would lie before the first.
  if (columns == 0) return IString();
  const std::size_t first = std::max<std::size_t>(firstColumn, 1);
  // First column 3 and 4 columns give last column 6. A sum too large for size_t is capped at the
  // maximum instead of wrapping to a small column.
  const std::size_t last = columns > std::numeric_limits<std::size_t>::max() - first
                               ? std::numeric_limits<std::size_t>::max()
                               : first + columns - 1;
  std::string out;
  const std::size_t appended = appendColumns(text.view(), first, last, out);
  // At most `columns` columns were appended, as only those between first and last count, so the
  // difference cannot wrap below zero.
  out.append(columns - appended, ' ');
  return IString(std::move(out));
}

IString cutColumnsFrom(const IString& text, std::size_t firstColumn)
{
  std::string out;
  appendColumns(text.view(), std::max<std::size_t>(firstColumn, 1), std::numeric_limits<std::size_t>::max(), out);
  return IString(std::move(out));
}

IString alignLeftColumns(const IString& text, std::size_t columns)
{
  const std::size_t width = displayWidth(text);
  // This test also keeps the unsigned subtraction below from wrapping when the text is wider than
  // asked.
  if (width >= columns) return text;
  return text + IString(std::string(columns - width, ' '));
}

IString alignRightColumns(const IString& text, std::size_t columns)
{
  const std::size_t width = displayWidth(text);
  if (width >= columns) return text;
  return IString(std::string(columns - width, ' ')) + text;
}
