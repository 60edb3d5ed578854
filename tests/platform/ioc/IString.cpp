// IString: 1-based byte positions, cuts and searches that never split a UTF-8
// character, in-place editing, word access and unsigned byte order.
#include "ioc/IString.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Makes an IString from a pointer and a length, so zero bytes inside the text survive. Passing
// only a C string would end it at the first zero.
IString bytes(std::string_view text)
{
  return IString(text.data(), text.size());
}

// One call of subString and its result; start counts bytes from 1. The text is a C string, so no
// row can contain a zero byte.
struct SubStringCase {
  const char* text;
  std::size_t start;
  std::size_t length;
  char pad;
  const char* expected;
};

TEST(IStringSubString, CutsBytesPadsAndBlanksSplitCharacters)
{
  // The result has exactly the requested number of bytes. For start 3 and length 4 in \"無●\", byte
  // 3 is the tail of 無 and turns into a blank, while bytes 4 to 6 hold ● whole, giving \" ●\".
  // Bytes behind the end are filled with pad, but bytes of a cut character become blanks even when
  // pad is something else.
  const SubStringCase cases[] = {
      {"C:\\WORK", 1, 2, ' ', "C:"},
      {"C:\\WORK", 4, 4, ' ', "WORK"},
      {"AB", 2, 4, '.', "B..."},  // too short: padded
      {"AB", 5, 2, ' ', "  "},    // wholly behind the end
      {"AB", 0, 1, ' ', "A"},     // a start below 1 counts as 1
      {"AB", 1, 0, ' ', ""},
      {"無●", 1, 3, ' ', "無"},   // exactly one character
      {"無●", 1, 2, ' ', "  "},   // a cut through a kanji gives blanks
      {"無●", 2, 3, ' ', "   "},  // tail of 無 and lead of ●
      {"無●", 3, 4, ' ', " ●"},
      {"無●", 4, 5, '*', "●**"},  // partial characters blank, padding pad
      {"A𠀀B", 3, 2, ' ', "  "},  // inside a four-byte character
      {"A𠀀B", 2, 5, ' ', "𠀀B"},
      {"\xFF\x80"
       "A",
       2, 2, ' ',
       "\x80"
       "A"},                             // invalid bytes are characters of their own
      {"A\xE3\x81", 2, 1, ' ', "\xE3"},  // a truncated sequence is invalid bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.start) + "+" + std::to_string(c.length));
    EXPECT_EQ(IString(c.text).subString(c.start, c.length, c.pad), c.expected);
  }
}

TEST(IStringSubString, ToTheEnd)
{
  // Without a length the cut runs to the end and is never padded, so a start behind the end gives
  // an empty string. With an explicit length the same start would give that many pad bytes.
  EXPECT_EQ(IString("C:\\WORK\\X.C").subString(9), "X.C");
  EXPECT_EQ(IString("無X").subString(2), "  X");
  EXPECT_EQ(IString("AB").subString(3), "");
  EXPECT_EQ(IString("AB").subString(99), "");
}

// A cut at byte 23 through a character leaves blanks on both sides of it.
TEST(IStringSubString, CutAtByte23)
{
  const IString item("無●　　　ABCDE漢字");  // 15 + 5 bytes, 漢 at 21-23, 字 at 24-26
  EXPECT_EQ(item.subString(1, 23, ' '), "無●　　　ABCDE漢");
  EXPECT_EQ(item.subString(24), "字");
  const IString longer("無●　　　ABCDEFG漢字");  // 漢 at 23-25
  // Two more letters move 漢 from bytes 21-23 to 23-25. Byte 23 is then only its lead and becomes
  // one blank here; bytes 24 and 25 become two blanks in the rest below.
  EXPECT_EQ(longer.subString(1, 23, ' '), "無●　　　ABCDEFG ");
  EXPECT_EQ(longer.subString(24), "  字");
  // Three bytes of text and twenty blanks make up the 23 bytes asked for.
  EXPECT_EQ(IString("無").subString(1, 23, ' '), IString("無") + IString(std::string(20, ' ')));
}

TEST(IStringBinary, ZeroBytesAreKeptAndCounted)
{
  // The length 9 is given explicitly because a string_view made from the literal alone would stop
  // after PATH.
  const IString data = bytes(std::string_view("PATH\0junk", 9));
  EXPECT_EQ(data.length(), 9u);
  EXPECT_EQ(data.indexOf('\0'), 5u);
  // The zero byte is at position 5, so the part before it is 5 - 1 = 4 bytes long.
  EXPECT_EQ(data.subString(1, data.indexOf('\0') - 1), "PATH");
  EXPECT_EQ(data.subString(5, 2).length(), 2u);
  EXPECT_EQ(data.subString(5, 2).charAt(1), '\0');
  EXPECT_NE(data, "PATH");  // a C string ends at the zero byte, the IString does not
  std::ostringstream out;
  out << data;
  EXPECT_EQ(out.str(), std::string("PATH\0junk", 9));
  unsigned char raw[] = {0x00, 0xE3, 0x00};
  EXPECT_EQ(IString(raw, sizeof raw).length(), 3u);
  // A null pointer gives an empty string.
  EXPECT_EQ(IString(nullptr).length(), 0u);
  EXPECT_STREQ(static_cast<const char*>(IString("abc")), "abc");
}

// One text with the expected results of strip, stripLeading and stripTrailing, in that order.
struct StripCase {
  const char* text;
  const char* both;
  const char* leading;
  const char* trailing;
};

TEST(IStringStrip, BackslashesInPlace)
{
  // A whole run of the character goes from each end, not just one: \"\\\\SRC\\LIB\\\\\" loses two
  // backslashes on either side and keeps the one in the middle.
  const StripCase cases[] = {
      {"C:\\WORK\\", "C:\\WORK", "C:\\WORK\\", "C:\\WORK"},
      {"A:\\", "A:", "A:\\", "A:"},
      {"\\\\SRC\\LIB\\\\", "SRC\\LIB", "SRC\\LIB\\\\", "\\\\SRC\\LIB"},
      {"\\", "", "", ""},
      {"", "", "", ""},
      {"C:\\表\\", "C:\\表", "C:\\表\\", "C:\\表"},  // a character is never taken apart
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    IString both(c.text);
    IString& result = both.strip('\\');
    EXPECT_EQ(&result, &both);  // strips the string itself
    EXPECT_EQ(both, c.both);
    EXPECT_EQ(IString(c.text).stripLeading('\\'), c.leading);
    EXPECT_EQ(IString(c.text).stripTrailing('\\'), c.trailing);
  }
}

TEST(IStringStrip, ByteThatBelongsToACharacterStays)
{
  // The last byte of あ is 0x82, but it is part of a character and must not be stripped. The same
  // value standing alone is a character of its own and does go.
  EXPECT_EQ(IString("あ").stripTrailing('\x82'), "あ");  // E3 81 82
  EXPECT_EQ(IString("あ").stripLeading('\xE3'), "あ");
  EXPECT_EQ(IString("\x82\x82").strip('\x82'), "");  // stray bytes are characters of their own
  EXPECT_EQ(IString("\x82あ\x82").strip('\x82'), "あ");
}

TEST(IStringStrip, WhiteSpace)
{
  // Blank, tab, line feed, vertical tab, form feed and carriage return count as white space; the
  // blank between the words stays.
  EXPECT_EQ(IString(" \t\n\v\f\rA B\r\f\v\n\t ").strip(), "A B");
  EXPECT_EQ(IString("  A ").stripLeading(), "A ");
  EXPECT_EQ(IString("  A ").stripTrailing(), "  A");
  EXPECT_EQ(IString("   ").strip(), "");
  EXPECT_EQ(IString("　A　").strip(), "　A　");  // the full-width blank is not white space
}

TEST(IStringSearch, PositionsFromOneAndZeroForNotFound)
{
  const IString letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(letters.indexOf('A'), 1u);
  EXPECT_EQ(letters.indexOf('C'), 3u);
  EXPECT_EQ(letters.indexOf('Z'), 26u);
  EXPECT_EQ(letters.indexOf('c'), 0u);
  // An empty search text is reported as not found.
  EXPECT_EQ(letters.indexOf(""), 0u);
  EXPECT_EQ(letters.indexOf("XYZ"), 24u);
  EXPECT_EQ(letters.indexOf("XYZA"), 0u);

  const IString path("C:\\A\\B\\");
  EXPECT_EQ(path.indexOf('\\'), 3u);
  // The second argument is the first position looked at. The backslashes are at 3, 5 and 7, so a
  // search from 4 finds 5, and one from 8, behind the last byte, finds nothing.
  EXPECT_EQ(path.indexOf('\\', 4), 5u);
  EXPECT_EQ(path.indexOf('\\', 8), 0u);
  EXPECT_EQ(path.lastIndexOf('\\'), 7u);
  // For lastIndexOf the second argument is the last position where a match may begin: from 6
  // backwards the nearest backslash is at 5.
  EXPECT_EQ(path.lastIndexOf('\\', 6), 5u);
  EXPECT_EQ(path.lastIndexOf('\\', 2), 0u);
  EXPECT_EQ(path.lastIndexOf("\\B"), 5u);
  EXPECT_EQ(path.lastIndexOf('\\', 0), 0u);
  // Matches do not overlap: in \"aaaa\" they begin at 1 and 3, not at 2.
  EXPECT_EQ(IString("aaaa").occurrencesOf("aa"), 2u);
  EXPECT_TRUE(path.includes("A\\B"));
  EXPECT_EQ(path.indexOfAnyOf("AB"), 4u);
  // Finds the first character that is not in the list; C, the colon and the backslash are skipped
  // and A at 4 is left.
  EXPECT_EQ(path.indexOfAnyBut("C:\\"), 4u);
}

TEST(IStringSearch, NeverMatchesInsideACharacter)
{
  const IString text("あい");  // E3 81 82 E3 81 84
  EXPECT_EQ(text.indexOf('\x81'), 0u);
  EXPECT_EQ(text.indexOf("\x82\xE3"), 0u);
  EXPECT_EQ(text.indexOf("\xE3\x81"), 0u);  // begins on a boundary, ends inside
  EXPECT_EQ(text.indexOf("い"), 4u);
  EXPECT_EQ(text.lastIndexOf('\x81'), 0u);
  EXPECT_EQ(text.lastIndexOf("あ"), 1u);
  // The list is read as characters, here a stray 0x81 and い. The 0x81 inside あ at byte 2 is no
  // match, so the answer is い at 4.
  EXPECT_EQ(text.indexOfAnyOf("\x81い"), 4u);
  EXPECT_EQ(IString("\x81"
                    "A\x81")
                .indexOf('\x81', 2),
            3u);  // stray byte: a character
}

TEST(IStringCharacters, BoundariesAndLengths)
{
  const IString text("A×あ𠀀\xFF");  // 1 + 2 + 3 + 4 + 1 bytes
  EXPECT_EQ(text.numCharacters(), 5u);
  // Indexed by byte position: the first byte of a character has the character's length, the bytes
  // after it have 0. The eleven entries match the eleven bytes of the text.
  const std::size_t lengths[] = {1, 2, 0, 3, 0, 0, 4, 0, 0, 0, 1};
  for (std::size_t position = 1; position <= text.length(); ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(text.characterLength(position), lengths[position - 1]);
    EXPECT_EQ(text.isCharacterStart(position), lengths[position - 1] != 0);
  }
  // The position just behind the last byte is a boundary, so a cut may end there, although no
  // character begins at it and its length is 0.
  EXPECT_TRUE(text.isCharacterStart(text.length() + 1));
  EXPECT_FALSE(text.isCharacterStart(0));
  EXPECT_EQ(text.characterLength(text.length() + 1), 0u);
  EXPECT_EQ(text.charAt(1), 'A');
  // charAt answers a position outside the text with a zero byte, so that result alone does not
  // tell a stored zero from a missing byte.
  EXPECT_EQ(text.charAt(0), '\0');
  EXPECT_EQ(text.charAt(99), '\0');
  EXPECT_EQ(text[0], 'A');  // C-style subscript counts from 0
}

TEST(IStringTranslate, FirstOccurrenceDecidesAndPadFillsShortOutput)
{
  EXPECT_EQ(IString("*.BAK;*.TMP").translate(";", " "), "*.BAK *.TMP");
  // The line feed becomes the blank; the carriage return has no partner in the second list and
  // takes the default pad, also a blank.
  EXPECT_EQ(IString("A\r\nB").translate("\n\r", " "), "A  B");  // second list shorter: pad
  // a is listed twice and the first pair, a to x, applies.
  EXPECT_EQ(IString("a").translate("aa", "xy"), "x");
  // a becomes X, b and c have no partner and become the pad, and d is not listed and stays.
  EXPECT_EQ(IString("abcd").translate("abc", "X", '-'), "X--d");
  // Each character is translated once, so a swap works: the ● made from ○ is not turned back.
  EXPECT_EQ(IString("○●x").translate("○●", "●○"), "●○x");  // multi-byte units
  EXPECT_EQ(IString("A　B").translate("　", " "), "A B");  // lengths may change
  EXPECT_EQ(IString("あ").translate("\x81", "X"), "あ");   // no byte of a character
  EXPECT_EQ(IString("abc").translate("", "X"), "abc");
  IString text("a;b");
  EXPECT_EQ(&text.translate(";", " "), &text);
}

TEST(IStringChange, ReplacesWholeCharactersInPlace)
{
  EXPECT_EQ(IString("A.B.C").change(".", " "), "A B C");
  // The third argument is where to start: the dot at 2 stays and the one at 4 goes.
  EXPECT_EQ(IString("A.B.C").change(".", "", 3), "A.BC");
  // The fourth argument limits the number of replacements, here to the first dot.
  EXPECT_EQ(IString("A.B.C").change(".", "--", 1, 1), "A--B.C");
  // The search goes from left to right and continues behind each match: bytes 1 and 2 become b,
  // and the single a left over matches nothing.
  EXPECT_EQ(IString("aaa").change("aa", "b"), "ba");
  EXPECT_EQ(IString("abc").change("", "x"), "abc");
  EXPECT_EQ(IString("あ").change("\x81", ""), "あ");
  EXPECT_EQ(IString("あいあ").change("あ", "a"), "aいa");
}

TEST(IStringWords, SplitAtWhiteSpace)
{
  const IString text("  my  file.txt \t");
  EXPECT_EQ(text.numWords(), 2u);
  EXPECT_EQ(text.word(1), "my");
  EXPECT_EQ(text.word(2), "file.txt");
  EXPECT_EQ(text.word(3), "");
  EXPECT_EQ(text.word(0), "");
  // A range of words keeps the white space between them as it was and drops what lies outside.
  EXPECT_EQ(text.words(1), "my  file.txt");
  // Asking for more words than there are gives those that exist.
  EXPECT_EQ(text.words(2, 5), "file.txt");
  // Positions count bytes of the whole text: two blanks, my at 3-4, two blanks, so the second word
  // begins at 7.
  EXPECT_EQ(text.indexOfWord(2), 7u);
  EXPECT_EQ(text.lengthOfWord(2), 8u);
  EXPECT_EQ(text.indexOfWord(3), 0u);
  EXPECT_EQ(IString("a\tb\nc\vd\fe\rf g").numWords(), 7u);
  EXPECT_EQ(IString("").numWords(), 0u);
  EXPECT_EQ(IString("漢　字").numWords(), 1u);  // the full-width blank joins
  // The profile's "=" taken as a blank gives key and value as words 1 and 2.
  const IString line = IString("SortBy=Name rest\r\n").translate("=", " ");
  EXPECT_EQ(line.word(1), "SortBy");
  EXPECT_EQ(line.word(2), "Name");
}

TEST(IStringCompare, UnsignedBytesShorterPrefixIsLess)
{
  // Case counts: Z (0x5A) sorts before a (0x61). The pair z and 0xE3 holds only for unsigned
  // bytes; as a signed char 0xE3 would be negative and sort first.
  const std::pair<const char*, const char*> ordered[] = {
      {"Zeta", "alpha"}, {"A.TXT", "A.TXT.BAK"}, {"", "a"}, {"z", "\xE3"}, {"SRC", "SRC\\LIB"}, {"ABC", "ABD"},
  };
  for (const auto& [less, greater] : ordered) {
    SCOPED_TRACE(std::string(less) + " < " + greater);
    EXPECT_LT(IString(less), IString(greater));
    EXPECT_GT(IString(greater), IString(less));
    // A C string on either side must be compared by its contents, not as a pointer.
    EXPECT_LT(IString(less), greater);
    EXPECT_LT(less, IString(greater));
    EXPECT_NE(IString(less), greater);
    EXPECT_LT(IString::compare(less, greater), 0);
  }
  EXPECT_EQ(IString("COPIED"), "COPIED");
  EXPECT_EQ("COPIED", IString("COPIED"));
  // The comparison goes on past the zero byte, so the longer string is the greater one.
  EXPECT_GT(bytes(std::string_view("a\0b", 3)), IString("a"));
  EXPECT_FALSE(!IString("x"));
  EXPECT_TRUE(!IString());
}

TEST(IStringNumbers, ConstructorsPrintDecimal)
{
  // The literal 0 is also a null pointer constant; it has to reach the number constructor and not
  // give an empty string.
  EXPECT_EQ(IString(0), "0");
  EXPECT_EQ(IString(-1234), "-1234");
  EXPECT_EQ(IString(4294967295u), "4294967295");
  EXPECT_EQ(IString(static_cast<short>(-5)), "-5");
  EXPECT_EQ(IString(2147483647L), "2147483647");
  EXPECT_EQ(IString(18446744073709551615ul), "18446744073709551615");
  EXPECT_EQ(IString(LLONG_MIN), "-9223372036854775808");
  EXPECT_EQ(IString(2.5), "2.5");
  // A char gives that one character, not its code as a number; the unsigned char below is likewise
  // one byte.
  EXPECT_EQ(IString('c'), "c");
  EXPECT_EQ(IString(static_cast<unsigned char>(0xE3)).length(), 1u);
}

TEST(IStringNumbers, ReadDecimal)
{
  // Leading blanks are skipped and reading stops at the first character that is no digit.
  EXPECT_EQ(IString(" 42x").asInt(), 42);
  EXPECT_EQ(IString("-7").asInt(), -7);
  EXPECT_EQ(IString("+7").asInt(), 7);
  EXPECT_EQ(IString("abc").asInt(), 0);
  EXPECT_EQ(IString("").asInt(), 0);
  // Values out of range stop at the nearest limit instead of wrapping round.
  EXPECT_EQ(IString("99999999999999999999").asInt(), LONG_MAX);
  EXPECT_EQ(IString("-99999999999999999999").asInt(), LONG_MIN);
  EXPECT_EQ(IString("-9223372036854775808").asLongLong(), LLONG_MIN);
  EXPECT_EQ(IString("4294967295").asUnsigned(), 4294967295ul);
  // A negative number reads as 0 here, unlike strtoul, which would wrap it to a huge value.
  EXPECT_EQ(IString("-5").asUnsigned(), 0ul);
  EXPECT_EQ(IString("99999999999999999999").asUnsignedLongLong(), ULLONG_MAX);
  EXPECT_DOUBLE_EQ(IString(" 0.25").asDouble(), 0.25);
  EXPECT_DOUBLE_EQ(IString("x").asDouble(), 0.0);
  EXPECT_TRUE(IString("0123").isDigits());
  EXPECT_FALSE(IString("12a").isDigits());
  EXPECT_FALSE(IString("").isDigits());
}

TEST(IStringConcatenation, JoinsAndAppends)
{
  const IString dir("C:\\WORK");
  EXPECT_EQ("[" + dir + "] からコピーされるファイル", "[C:\\WORK] からコピーされるファイル");
  EXPECT_EQ(dir + '\\' + "TOLVARN.PAR", "C:\\WORK\\TOLVARN.PAR");
  EXPECT_EQ('<' + dir, "<C:\\WORK");
  IString path = dir;
  path += '\\';
  path += IString("SRC");
  path += "\\*.*";
  EXPECT_EQ(path, "C:\\WORK\\SRC\\*.*");
  // path began as a copy of dir, so appending to it must not change dir.
  EXPECT_EQ(dir, "C:\\WORK");
  EXPECT_EQ(IString("a").upperCase(), "A");
  // The letters around the kanji change case while its bytes stay as they are.
  EXPECT_EQ(IString("Mixed漢z").upperCase(), "MIXED漢Z");
  EXPECT_EQ(IString("Mixed漢Z").lowerCase(), "mixed漢z");
}

// Any byte string, any cut: the result has the length asked for, every byte is
// the original byte or a blank, and valid UTF-8 stays valid UTF-8. Under the
// sanitizers this also proves that no operation reads outside the string.
TEST(IStringProperties, RandomBytesNeverSplitOrOverrun)
{
  // The fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937 random(12345);
  const std::string alphabet[] = {"a", " ", "\\", "\xFF", "\x80", "\xE3", "×", "あ", "𠀀", std::string(1, '\0')};
  // Walks from character to character. A length of 1 with a byte of 0x80 or above is a stray byte,
  // which valid UTF-8 cannot contain.
  const auto isValidUtf8 = [](const IString& s) {
    for (std::size_t position = 1; position <= s.length();) {
      const std::size_t length = s.characterLength(position);
      if (length == 1 && static_cast<unsigned char>(s.charAt(position)) >= 0x80) return false;
      position += length;
    }
    return true;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string raw;
    bool valid = true;
    for (int n = static_cast<int>(random() % 8); n > 0; --n) {
      const std::string& piece = alphabet[random() % std::size(alphabet)];
      // One stray piece marks the whole text as not valid, even where neighbours happen to join
      // up, as E3 80 80 does to a full-width blank. That only skips the stricter check.
      valid = valid && piece != "\xFF" && piece != "\x80" && piece != "\xE3";
      raw += piece;
    }
    const IString text(raw);
    // Start and length run from 0 to size + 2, so a start of 0, empty cuts and cuts beyond the end
    // all come up.
    const std::size_t start = random() % (raw.size() + 3);
    const std::size_t length = random() % (raw.size() + 3);
    const IString cut = text.subString(start, length, '.');
    ASSERT_EQ(cut.length(), length);
    // Starts 0 and 1 both mean the first byte, index 0 in raw.
    const std::size_t first = start == 0 ? 0 : start - 1;
    for (std::size_t i = 0; i < length; ++i) {
      const char expected = first + i < raw.size() ? raw[first + i] : '.';
      ASSERT_TRUE(cut.charAt(i + 1) == expected || cut.charAt(i + 1) == ' ') << raw << " @" << start;
    }
    if (valid) {
      ASSERT_TRUE(isValidUtf8(cut)) << raw << " @" << start << "+" << length;
    }
    IString stripped = text;
    stripped.strip('\x80').strip();
    if (valid) {
      ASSERT_TRUE(isValidUtf8(stripped));
    }
    // A 0x80 may be found only as a stray byte, never inside あ or another longer character. After
    // a hit on the last byte, p + 1 lies behind the end and the search returns 0, which ends the
    // loop.
    for (std::size_t p = text.indexOf('\x80'); p != 0; p = text.indexOf('\x80', p + 1))
      ASSERT_EQ(text.characterLength(p), 1u);
    IString translated = text;
    // あ becomes x and a stray 0x80 becomes the blank pad. Both are ASCII, so they cannot join with
    // their neighbours to form a new あ.
    translated.translate("あ\x80", "x");
    ASSERT_EQ(translated.indexOf("あ"), 0u);
    (void)text.lastIndexOf("\xE3");
    (void)text.words(2);
  }
}

}  // namespace
