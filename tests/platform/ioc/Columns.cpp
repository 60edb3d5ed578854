// Display columns: a character is as wide as its code-page-932 byte length,
// else by Unicode's East Asian width; cuts never split a wide character.
#include "ioc/IColumns.hpp"
#include "ioc/private/ColumnTable.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Checks the column arithmetic from single code points up to whole list lines: the width of a
// character, the width of a text, cuts by column and alignment. Most tests run over tables of
// input and expected result, with a trace naming the failing row. Columns count from 1, and a cut
// of a given width yields just that width, with blanks for a halved wide character or a missing
// end. The range table behind the widths is checked for its order, and random texts then confirm
// the width rules for mixed and invalid input.
struct WidthCase {
  char32_t codePoint;
  int width;
  const char* what;
};

TEST(Columns, CodePointWidths)
{
  // The code page decides first: × has a two-byte code there and takes two columns, while é has
  // none and falls back to its Unicode width of one. The last rows make sure that values at and
  // beyond the end of Unicode still get an answer.
  const WidthCase cases[] = {
      {U'A', 1, "ASCII"},
      {U'\\', 1, "backslash, not the yen sign"},
      {U'~', 1, "tilde, not the overline"},
      {U'\t', 1, "control characters take one column"},
      {U'\0', 1, "zero"},
      {0x7F, 1, "delete"},
      {U'ｱ', 1, "half-width katakana"},
      {U'｡', 1, "first half-width katakana"},
      {U'ﾟ', 1, "last half-width katakana"},
      {U'ﾁ', 1, "half-width katakana"},
      {U'漢', 2, "kanji"},
      {U'表', 2, "kanji whose second Shift-JIS byte is 0x5C"},
      {U'あ', 2, "hiragana"},
      {U'デ', 2, "katakana"},
      {U'○', 2, "white circle"},
      {U'●', 2, "black circle"},
      {U'×', 2, "multiplication sign"},
      {U'　', 2, "full-width blank"},
      {U'※', 2, "reference mark"},
      {U'§', 2, "section sign"},
      {U'¨', 2, "diaeresis"},
      {U'°', 2, "degree sign"},
      {U'±', 2, "plus-minus"},
      {U'´', 2, "acute accent"},
      {U'¶', 2, "pilcrow"},
      {U'÷', 2, "division sign"},
      {U'α', 2, "Greek row of JIS X 0208"},
      {U'Я', 2, "Cyrillic row of JIS X 0208"},
      {U'─', 2, "box drawing"},
      {U'①', 2, "NEC circled digit"},
      {U'Ⅰ', 2, "NEC Roman numeral"},
      {U'㍉', 2, "NEC square unit"},
      {U'ⅰ', 2, "IBM small Roman numeral"},
      {U'髙', 2, "IBM extension kanji"},
      {0xE000, 2, "user-defined area of code page 932"},
      {U'Ａ', 2, "full-width Latin"},
      {U'é', 1, "outside code page 932, ambiguous width"},
      {U'€', 1, "outside code page 932, ambiguous width"},
      {U'¥', 1, "outside code page 932 (0x5C is the backslash here)"},
      {0x0301, 1, "combining accent, outside code page 932"},
      {U'한', 2, "Hangul: outside code page 932, wide"},
      {U'😀', 2, "emoji: outside code page 932, wide"},
      {0x20000, 2, "CJK extension B: outside code page 932, wide"},
      {0x3400, 2, "CJK extension A: outside code page 932, wide"},
      {0x2FFFD, 2, "unassigned in the CJK plane: wide by default"},
      {0x0378, 1, "unassigned elsewhere: narrow"},
      {0xDC80, 1, "the value of an invalid byte"},
      {0x10FFFF, 1, "last code point"},
      {0x110000, 1, "beyond Unicode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(codePointWidth(c.codePoint), c.width) << std::hex << static_cast<unsigned>(c.codePoint);
  }
}

// The binary search relies on it.
TEST(Columns, TableIsSortedAndDisjoint)
{
  // With an empty table the loop below would pass without checking anything.
  ASSERT_GT(columntable::wideRangeCount, 0u);
  for (std::size_t i = 0; i < columntable::wideRangeCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(columntable::wideRanges[i].first, columntable::wideRanges[i].last);
    if (i > 0) {
      // The + 1 also demands a gap between neighbours: after a range ending at 20 the next may
      // start at 22, but one starting at 21 has to be merged into it.
      EXPECT_GT(columntable::wideRanges[i].first, columntable::wideRanges[i - 1].last + 1);
    }
  }
}

TEST(Columns, TextWidthsOfTheListTexts)
{
  for (const char* mark : {"新", "無", "デ", "×", "古"}) EXPECT_EQ(displayWidth(mark), 2u) << mark;
  // State texts fill eight columns whatever their mix: a circle and three full-width blanks make 4
  // * 2, COPY失敗 makes 4 + 2 * 2, and DEL失敗 needs one trailing blank for 3 + 4 + 1.
  for (const char* state : {"○　　　", "●　　　", "消　　　", "COPIED  ", "DELETED ", "COPY失敗", "DEL失敗 "})
    EXPECT_EQ(displayWidth(state), 8u) << state;
  EXPECT_EQ(displayWidth("ﾁｪｯｸ中:"), 7u);
  EXPECT_EQ(displayWidth(""), 0u);
  // The literal is split because a hex escape would otherwise swallow the A as another digit. The
  // two bytes at the end begin a three-byte character that never completes, so they count one
  // each: 2 + 1 + 2 = 5.
  EXPECT_EQ(displayWidth("\xFF\x80"
                         "A\xE3\x81"),
            5u);  // invalid bytes: one column each
}

struct CutCase {
  const char* text;
  std::size_t first;
  std::size_t columns;
  const char* expected;
};

// In 漢字 the first character covers columns 1 and 2, the second 3 and 4. A cut of two columns from
// 2 meets the right half of one and the left half of the other, so both become blanks.
TEST(Columns, CutBlanksTheHalvesOfASplitWideCharacter)
{
  const CutCase cases[] = {
      {"無●　　　", 3, 2, "●"},
      {"無●　　　COPIED", 3, 6, "●　　"},
      {"COPIED  ", 3, 6, "PIED  "},
      {"COPY失敗", 3, 8, "PY失敗  "},
      {"漢字", 2, 2, "  "},  // both edges split
      {"漢字", 2, 3, " 字"},
      {"A漢", 1, 2, "A "},     // the right edge splits
      {"ABC", 2, 5, "BC   "},  // too short: blanks
      {"ABC", 9, 2, "  "},
      {"ABC", 0, 2, "AB"},  // a first column below 1 counts as 1
      {"ABC", 1, 0, ""},
      {"ﾁｪｯｸ中:", 1, 4, "ﾁｪｯｸ"},
      {"\xFF"
       "AB",
       1, 2,
       "\xFF"
       "A"},  // invalid bytes pass through
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.first) + "+" + std::to_string(c.columns));
    EXPECT_EQ(cutColumns(c.text, c.first, c.columns), c.expected);
  }
  // A and B take columns 1 and 2, 漢 takes 3 and 4. Starting at 4 hits its right half, which turns
  // into a blank before the C.
  EXPECT_EQ(cutColumnsFrom("AB漢C", 4), " C");
  EXPECT_EQ(cutColumnsFrom("AB漢C", 3), "漢C");
  // A start behind the end gives an empty text; without a requested width there is nothing to pad.
  EXPECT_EQ(cutColumnsFrom("AB", 24), "");
}

// A list item text: reason mark, state text, the 13-column size, the name.
// The list draws columns 1-10, 11-23 and 24 on; the result listing cuts at 23.
TEST(Columns, ListItemPieces)
{
  // The mark and state take 2 + 8 = 10 columns and the size 8 blanks plus 5 characters, so the
  // name starts at 10 + 13 + 1 = 24.
  const IString item = IString("無●　　　") + "        1,000" + "SRC\\漢字.TXT";
  EXPECT_EQ(cutColumns(item, 1, 10), "無●　　　");
  EXPECT_EQ(cutColumns(item, 11, 13), "        1,000");
  EXPECT_EQ(cutColumnsFrom(item, 24), "SRC\\漢字.TXT");
  EXPECT_EQ(cutColumns(item, 1, 23) + " " + cutColumnsFrom(item, 24), "無●　　　        1,000 SRC\\漢字.TXT");

  // Without the size column the cut falls inside the name, here through 漢.
  const IString bare = IString("無消　　　") + "ABCDEFGHIJKL漢字";
  // Ten columns and twelve letters make 22, so 漢 would cover 23 and 24. Each side of the cut gets
  // a blank for its half.
  EXPECT_EQ(cutColumns(bare, 1, 23), "無消　　　ABCDEFGHIJKL ");
  EXPECT_EQ(cutColumnsFrom(bare, 24), " 字");
  EXPECT_EQ(cutColumns("新●　　　", 1, 23), IString("新●　　　") + IString(std::string(13, ' ')));
}

TEST(Columns, Alignment)
{
  EXPECT_EQ(alignRightColumns("1,000", 13), "        1,000");
  EXPECT_EQ(alignRightColumns("漢", 3), " 漢");
  EXPECT_EQ(alignLeftColumns("漢", 4), "漢  ");
  // The text is 14 columns wide for a field of 13, and alignment returns it whole.
  EXPECT_EQ(alignLeftColumns("2,147,483,647x", 13), "2,147,483,647x");  // never cut
}

// Any text, any cut: exactly the columns asked for, and the two halves of a
// cut together are as wide as the text.
TEST(Columns, RandomCutsKeepTheirWidth)
{
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(2024);
  // The stray bytes stay invalid in any order, because no piece starts with a continuation byte
  // that could complete them.
  const char* pieces[] = {"a", "ｱ", "漢", "×", "　", "\xFF", "\xE3", "𠀀", "é"};
  for (int round = 0; round < 2000; ++round) {
    std::string raw;
    for (int n = static_cast<int>(random() % 10); n > 0; --n) raw += pieces[random() % std::size(pieces)];
    const IString text(raw);
    // The start is 1 to 12 and the width 0 to 11, while a text may be empty, so cuts beyond the
    // end and cuts of no width occur too.
    const std::size_t first = 1 + random() % 12;
    const std::size_t columns = random() % 12;
    ASSERT_EQ(displayWidth(cutColumns(text, first, columns)), columns) << raw;
    const std::size_t cut = random() % 12;
    // A cut behind the end pads the left part and leaves the right one empty: 漢 cut at 5 gives 5 +
    // 0. Cut at 1 it gives 1 + 1, its own width.
    ASSERT_EQ(displayWidth(cutColumns(text, 1, cut)) + displayWidth(cutColumnsFrom(text, cut + 1)),
              std::max(displayWidth(text), cut))
        << raw << " cut " << cut;
  }
}

}  // namespace
