// IString: the class library's byte string.
//
// Positions and lengths count bytes, and positions start at 1; a search that
// finds nothing answers 0. The string holds arbitrary bytes, zero bytes
// included, and length() counts them all.
//
// The text is UTF-8. Every cut, search, strip and translation treats a
// multi-byte character as one unit and never splits it:
// - a cut (subString) that starts or ends inside a character keeps no part of
//   it: each byte of the character that the cut would keep becomes a blank;
// - a search matches only where the match begins and ends on character
//   boundaries, so it never finds a byte inside a character;
// - strip(char) removes a byte only where it is a whole character;
// - translate maps whole characters.
// A byte that does not begin a well-formed UTF-8 sequence (file names on
// Linux may hold any bytes) counts as a character of one byte by itself.
// White space is blank, tab, line feed, vertical tab, form feed and carriage
// return.
//
// Editing operations (strip*, translate, change, upperCase, lowerCase,
// operator+=) change the string itself and answer a reference to it; copy
// first where the original must stay as it was. Queries and cuts (subString,
// word, words) answer new strings.
//
// Comparisons order the bytes as unsigned values, first difference decides;
// a string that is the beginning of another is the lesser: 'Zeta' < 'alpha',
// 'A.TXT' < 'A.TXT.BAK'.
//
// Indexing: s[i] works on the bytes through operator const char*, counted
// from 0 as in C (s[length()] is the terminating zero). charAt counts from 1
// as every other position of this class does.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class IString {
public:
  // The largest position; lastIndexOf's default start.
  static constexpr std::size_t maxPosition = static_cast<std::size_t>(-1);

  IString() = default;
  IString(const char* text);                       // nullptr gives the empty string
  IString(const char* bytes, std::size_t length);  // binary data, zero bytes kept
  IString(const void* bytes, std::size_t length);
  IString(const std::string& text);
  IString(std::string&& text) noexcept;
  explicit IString(std::string_view text);

  // One character of one byte.
  IString(char character);
  IString(signed char character);
  IString(unsigned char character);

  // Decimal forms of numbers, as "%d", "%u", "%ld", ... print them.
  IString(short value);
  IString(unsigned short value);
  IString(int value);
  IString(unsigned value);
  IString(long value);
  IString(unsigned long value);
  IString(long long value);
  IString(unsigned long long value);
  // The shortest decimal form that reads back as the same double ("0.5", "1e+20").
  IString(double value);

  IString(bool) = delete;  // neither a number nor a character

  IString(const IString&) = default;
  IString(IString&&) noexcept = default;
  IString& operator=(const IString&) = default;
  IString& operator=(IString&&) noexcept = default;
  ~IString() = default;

  // --- Size and raw access -------------------------------------------------

  [[nodiscard]] std::size_t length() const noexcept { return bytes_.size(); }
  [[nodiscard]] std::size_t size() const noexcept { return bytes_.size(); }
  [[nodiscard]] bool empty() const noexcept { return bytes_.empty(); }
  [[nodiscard]] bool operator!() const noexcept { return bytes_.empty(); }  // true when empty

  // Zero-terminated bytes; valid until the string changes. Bytes behind an
  // embedded zero byte are there but invisible to C-style callers.
  [[nodiscard]] const char* c_str() const noexcept { return bytes_.c_str(); }
  [[nodiscard]] const char* data() const noexcept { return bytes_.data(); }
  operator const char*() const noexcept { return bytes_.c_str(); }

  [[nodiscard]] const std::string& stdString() const noexcept { return bytes_; }
  [[nodiscard]] std::string_view view() const noexcept { return bytes_; }

  // The byte at a 1-based position; '\0' for 0 and positions behind the end.
  [[nodiscard]] char charAt(std::size_t position) const noexcept;

  // --- Characters (UTF-8) -------------------------------------------------

  // True when a character begins at the 1-based position; also true for
  // length() + 1, the boundary behind the last character.
  [[nodiscard]] bool isCharacterStart(std::size_t position) const noexcept;
  // The byte length (1 to 4) of the character that begins at the position;
  // 0 when no character begins there (inside a character, 0, or past the end).
  [[nodiscard]] std::size_t characterLength(std::size_t position) const noexcept;
  // The number of characters.
  [[nodiscard]] std::size_t numCharacters() const noexcept;

  // --- Cuts ------------------------------------------------------------------

  // The bytes from startPosition to the end. A start below 1 counts as 1; one
  // past the end gives the empty string.
  [[nodiscard]] IString subString(std::size_t startPosition) const;
  // Exactly `length` bytes from startPosition; where the text is too short the
  // rest is padCharacter. A start below 1 counts as 1.
  [[nodiscard]] IString subString(std::size_t startPosition, std::size_t length, char padCharacter = ' ') const;

  // --- Searches (1-based; 0 = not found) -----------------------------------

  // The first match that begins at startPosition or later. An empty text
  // is never found.
  [[nodiscard]] std::size_t indexOf(const IString& text, std::size_t startPosition = 1) const noexcept;
  [[nodiscard]] std::size_t indexOf(char character, std::size_t startPosition = 1) const noexcept;
  // The first character at startPosition or later that is one of (or none
  // of) the characters of `characters`.
  [[nodiscard]] std::size_t indexOfAnyOf(const IString& characters, std::size_t startPosition = 1) const noexcept;
  [[nodiscard]] std::size_t indexOfAnyBut(const IString& characters, std::size_t startPosition = 1) const noexcept;
  // The last match that begins at startPosition or earlier.
  [[nodiscard]] std::size_t lastIndexOf(const IString& text, std::size_t startPosition = maxPosition) const noexcept;
  [[nodiscard]] std::size_t lastIndexOf(char character, std::size_t startPosition = maxPosition) const noexcept;
  // Non-overlapping matches, from the left.
  [[nodiscard]] std::size_t occurrencesOf(const IString& text) const noexcept;
  [[nodiscard]] bool includes(const IString& text) const noexcept { return indexOf(text) != 0; }

  // --- Editing in place -------------------------------------------------------

  // White space from both ends, the start or the end.
  IString& strip();
  IString& stripLeading();
  IString& stripTrailing();
  // Every copy of one character of one byte from both ends, the start or the
  // end: strip('\\') makes 'C:\WORK\' 'C:\WORK' and "A:\" "A:".
  IString& strip(char character);
  IString& stripLeading(char character);
  IString& stripTrailing(char character);

  // Replaces each character that occurs in inputCharacters by the character
  // at the same place of outputCharacters (the first occurrence in
  // inputCharacters decides), or by padCharacter where outputCharacters is
  // shorter. A multi-byte character in either list is one unit. An empty
  // inputCharacters changes nothing.
  IString& translate(const IString& inputCharacters, const IString& outputCharacters, char padCharacter = ' ');

  // Replaces up to maxChanges non-overlapping occurrences of `from` that begin
  // at startPosition or later, left to right, by `to`. An empty `from`
  // changes nothing.
  IString& change(const IString& from, const IString& to, std::size_t startPosition = 1,
                  std::size_t maxChanges = maxPosition);

  // The letters a-z and A-Z only; every other byte stays as it is.
  IString& upperCase();
  IString& lowerCase();

  IString& operator+=(const IString& text);
  IString& operator+=(const char* text);
  IString& operator+=(char character);

  // --- Words (runs of bytes other than white space) ---------------------------

  [[nodiscard]] std::size_t numWords() const noexcept;
  // Word n (from 1); empty when there is no such word.
  [[nodiscard]] IString word(std::size_t wordNumber) const;
  // `count` words from word firstWord on, with the white space between them as
  // it stands; to the last word by default.
  [[nodiscard]] IString words(std::size_t firstWord, std::size_t count = maxPosition) const;
  // Position and length of word n; 0 when there is no such word.
  [[nodiscard]] std::size_t indexOfWord(std::size_t wordNumber) const noexcept;
  [[nodiscard]] std::size_t lengthOfWord(std::size_t wordNumber) const noexcept;

  // --- Numbers ---------------------------------------------------------------

  // Leading white space, an optional sign, then decimal digits up to the first
  // other byte. No digits gives 0; a value out of range gives the nearest
  // limit. asUnsigned reads a minus sign as 0.
  [[nodiscard]] long asInt() const noexcept;
  [[nodiscard]] unsigned long asUnsigned() const noexcept;
  [[nodiscard]] long long asLongLong() const noexcept;
  [[nodiscard]] unsigned long long asUnsignedLongLong() const noexcept;
  // As strtod reads it in the "C" locale; 0.0 when nothing is a number.
  [[nodiscard]] double asDouble() const noexcept;
  // True for a non-empty string of the digits 0-9 only.
  [[nodiscard]] bool isDigits() const noexcept;

  // --- Comparisons (unsigned bytes) -------------------------------------------

  [[nodiscard]] friend bool operator==(const IString& a, const IString& b) noexcept { return a.bytes_ == b.bytes_; }
  [[nodiscard]] friend bool operator==(const IString& a, const char* b) noexcept { return compare(a, b) == 0; }
  [[nodiscard]] friend std::strong_ordering operator<=>(const IString& a, const IString& b) noexcept
  {
    return compare(a.bytes_, b.bytes_) <=> 0;
  }
  [[nodiscard]] friend std::strong_ordering operator<=>(const IString& a, const char* b) noexcept
  {
    return compare(a, b) <=> 0;
  }

  // Negative, 0 or positive as a orders before, equal to or after b.
  [[nodiscard]] static int compare(std::string_view a, std::string_view b) noexcept;
  [[nodiscard]] static int compare(const IString& a, const char* b) noexcept;

  // --- Concatenation --------------------------------------------------------

  // Defined here, as only a friend's definition can carry [[nodiscard]];
  // a null const char* counts as the empty string.
  [[nodiscard]] friend IString operator+(const IString& a, const IString& b) { return IString(a.bytes_ + b.bytes_); }
  [[nodiscard]] friend IString operator+(IString&& a, const IString& b) { return std::move(a += b); }
  [[nodiscard]] friend IString operator+(const IString& a, const char* b) { return IString(a.bytes_ + (b ? b : "")); }
  [[nodiscard]] friend IString operator+(IString&& a, const char* b) { return std::move(a += b); }
  [[nodiscard]] friend IString operator+(const char* a, const IString& b) { return IString((a ? a : "") + b.bytes_); }
  [[nodiscard]] friend IString operator+(const IString& a, char b) { return IString(a.bytes_ + b); }
  [[nodiscard]] friend IString operator+(IString&& a, char b) { return std::move(a += b); }
  [[nodiscard]] friend IString operator+(char a, const IString& b) { return IString(a + b.bytes_); }

  void swap(IString& other) noexcept { bytes_.swap(other.bytes_); }

private:
  std::string bytes_;
};

// Writes the bytes as held, zero bytes included.
std::ostream& operator<<(std::ostream& stream, const IString& text);

template <>
struct std::hash<IString> {
  std::size_t operator()(const IString& text) const noexcept { return std::hash<std::string_view>{}(text.view()); }
};
