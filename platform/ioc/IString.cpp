/*
 * Stores raw bytes and reads them as UTF-8 wherever whole characters matter. Public positions
 * count bytes from 1, with 0 for "not found"; the helpers count from 0, so positions are converted
 * on the way in and out. Searches accept only matches made of whole characters, and change() and
 * occurrencesOf() inherit that rule from indexOf(). Editing methods alter the object and return
 * it, while cuts and words return new strings. Number readers skip leading white space and ignore
 * what follows the number.
 */
#include "ioc/IString.hpp"

#include "ioc/private/Utf8.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

namespace {

// These are all ASCII bytes, which never occur inside a multi-byte UTF-8 character, so byte-wise
// scans for white space cannot stop within one. The locale plays no part.
bool isWhiteSpace(char byte) noexcept
{
  switch (byte) {
  case ' ':
  case '\t':
  case '\n':
  case '\v':
  case '\f':
  case '\r': return true;
  default: return false;
  }
}

template <typename Number>
std::string decimal(Number value)
{
  // Room to spare: the shortest exact form of a double that to_chars writes takes at most 24
  // characters. It adds no terminating null, hence the end pointer in the next step.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The 0-based index behind a 1-based position, positions below 1 counting as 1.
std::size_t indexOfPosition(std::size_t position) noexcept
{
  return position == 0 ? 0 : position - 1;
}

// A match of `length` bytes at `index` is a whole run of characters.
bool isWholeCharacters(std::string_view text, std::size_t index, std::size_t length) noexcept
{
  return utf8::isBoundary(text, index) && utf8::isBoundary(text, index + length);
}

// The pieces are views into the given text, which must outlive them.
std::vector<std::string_view> splitCharacters(std::string_view text)
{
  std::vector<std::string_view> characters;
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t length = utf8::sequenceLength(text, index);
    characters.push_back(text.substr(index, length));
    index += length;
  }
  return characters;
}

// Index of the first character at or behind `from` that is (or is not, with
// wanted false) among `set`; npos when none is.
std::size_t findCharacterInSet(std::string_view text, std::string_view set, std::size_t from, bool wanted)
{
  // Whole characters are compared, not bytes: é (C3 A9) and ã (C3 A3) share a lead byte but do not
  // match. With an empty set, wanted true finds nothing and wanted false finds the first
  // character.
  const auto members = splitCharacters(set);
  for (std::size_t index = utf8::boundaryAtOrAfter(text, from); index < text.size();) {
    const std::size_t length = utf8::sequenceLength(text, index);
    const std::string_view character = text.substr(index, length);
    const bool found = std::find(members.begin(), members.end(), character) != members.end();
    if (found == wanted) return index;
    index += length;
  }
  return std::string_view::npos;
}

// 0-based start and length of word `wordNumber`; false when there is none.
bool findWord(std::string_view text, std::size_t wordNumber, std::size_t& start, std::size_t& length)
{
  // Words are numbered from 1. On false the two output arguments keep their old values.
  if (wordNumber == 0) return false;
  std::size_t index = 0;
  for (std::size_t number = 1;; ++number) {
    while (index < text.size() && isWhiteSpace(text[index])) ++index;
    // Tested after the white space is skipped, so trailing blanks do not count as another word.
    if (index == text.size()) return false;
    const std::size_t wordStart = index;
    while (index < text.size() && !isWhiteSpace(text[index])) ++index;
    if (number == wordNumber) {
      start = wordStart;
      length = index - wordStart;
      return true;
    }
  }
}

// Skips white space and an optional sign; answers the index of the first digit.
std::size_t skipToDigits(std::string_view text, bool& negative) noexcept
{
  std::size_t index = 0;
  while (index < text.size() && isWhiteSpace(text[index])) ++index;
  negative = false;
  if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
    negative = text[index] == '-';
    ++index;
  }
  // White space behind the sign is not skipped, so "- 5" has no digits there and reads as 0.
  return index;
}

// The magnitude of the leading digits, saturated at `limit`.
unsigned long long readDigits(std::string_view text, std::size_t index, unsigned long long limit) noexcept
{
  unsigned long long value = 0;
  for (; index < text.size() && text[index] >= '0' && text[index] <= '9'; ++index) {
    const unsigned digit = static_cast<unsigned>(text[index] - '0');
    // Tests before multiplying, so the value cannot overflow. With limit 127 and value 12, the
    // digit 8 gives (127 - 8) / 10 = 11, and 12 > 11 answers 127; the digit 7 gives 12 and passes,
    // making exactly 127.
    if (value > (limit - digit) / 10) return limit;
    value = value * 10 + digit;
  }
  return value;
}

template <typename Signed>
Signed readSigned(std::string_view text) noexcept
{
  bool negative = false;
  const std::size_t index = skipToDigits(text, negative);
  using Unsigned = std::make_unsigned_t<Signed>;
  const auto maximum = static_cast<Unsigned>(std::numeric_limits<Signed>::max());
  // The negative range reaches one further than the positive one, so the limit depends on the
  // sign. Numbers beyond it saturate at the smallest or largest value.
  const unsigned long long magnitude = readDigits(text, index, negative ? maximum + 1ull : maximum);
  if (!negative) return static_cast<Signed>(magnitude);
  // This magnitude does not fit the signed type, so it cannot be converted and negated like the
  // others.
  if (magnitude == maximum + 1ull) return std::numeric_limits<Signed>::min();
  return -static_cast<Signed>(magnitude);
}

template <typename Unsigned>
Unsigned readUnsigned(std::string_view text) noexcept
{
  bool negative = false;
  const std::size_t index = skipToDigits(text, negative);
  // A negative number reads as 0 instead of wrapping round to a large value.
  if (negative) return 0;
  return static_cast<Unsigned>(readDigits(text, index, std::numeric_limits<Unsigned>::max()));
}

}  // namespace

// --- Construction -----------------------------------------------------------

IString::IString(const char* text) : bytes_(text ? text : "") {}
// Null gives the empty string whatever the length. Null bytes inside the given range are kept.
IString::IString(const char* bytes, std::size_t length) : bytes_(bytes ? std::string(bytes, length) : std::string()) {}
IString::IString(const void* bytes, std::size_t length) : IString(static_cast<const char*>(bytes), length) {}
IString::IString(const std::string& text) : bytes_(text) {}
IString::IString(std::string&& text) noexcept : bytes_(std::move(text)) {}
IString::IString(std::string_view text) : bytes_(text) {}
IString::IString(char character) : bytes_(1, character) {}
// The character types become one byte, not a number: an unsigned char of 65 gives "A", while a
// short of 65 gives "65".
IString::IString(signed char character) : bytes_(1, static_cast<char>(character)) {}
IString::IString(unsigned char character) : bytes_(1, static_cast<char>(character)) {}
IString::IString(short value) : bytes_(decimal(value)) {}
IString::IString(unsigned short value) : bytes_(decimal(value)) {}
IString::IString(int value) : bytes_(decimal(value)) {}
IString::IString(unsigned value) : bytes_(decimal(value)) {}
IString::IString(long value) : bytes_(decimal(value)) {}
IString::IString(unsigned long value) : bytes_(decimal(value)) {}
IString::IString(long long value) : bytes_(decimal(value)) {}
IString::IString(unsigned long long value) : bytes_(decimal(value)) {}
IString::IString(double value) : bytes_(decimal(value)) {}

// --- Raw access and characters ------------------------------------------------

char IString::charAt(std::size_t position) const noexcept
{
  if (position == 0 || position > bytes_.size()) return '\0';
  return bytes_[position - 1];
}

bool IString::isCharacterStart(std::size_t position) const noexcept
{
  // The position just behind the last byte is accepted as well, since a boundary lies there.
  if (position == 0 || position > bytes_.size() + 1) return false;
  return utf8::isBoundary(bytes_, position - 1);
}

std::size_t IString::characterLength(std::size_t position) const noexcept
{
  if (position == 0 || position > bytes_.size() || !utf8::isBoundary(bytes_, position - 1)) return 0;
  return utf8::sequenceLength(bytes_, position - 1);
}

std::size_t IString::numCharacters() const noexcept
{
  std::size_t count = 0;
  for (std::size_t index = 0; index < bytes_.size(); index += utf8::sequenceLength(bytes_, index)) ++count;
  return count;
}

// --- Cuts ---------------------------------------------------------------------

IString IString::subString(std::size_t startPosition) const
{
  const std::size_t start = indexOfPosition(startPosition);
  // Keeps the subtraction below from wrapping when the cut starts behind the text.
  if (start >= bytes_.size()) return IString();
  return subString(startPosition, bytes_.size() - start);
}

// Characters that lie wholly inside the cut are copied; a character that an
// edge of the cut splits contributes one blank for each of its bytes inside
// the cut; what lies behind the text is padding.
IString IString::subString(std::size_t startPosition, std::size_t length, char padCharacter) const
{
  const std::size_t start = indexOfPosition(startPosition);
  std::string result;
  result.reserve(length);
  if (start < bytes_.size()) {
    // Limiting the length first keeps start + length from overflowing when the caller passes a
    // huge length.
    const std::size_t end = start + std::min(length, bytes_.size() - start);
    // Starts at the character that contains the first byte of the cut, so a split one is noticed.
    // For "aéb" (61 C3 A9 62), position 3 and length 4: start is 2 and the scan begins at index 1.
    // The é has one byte inside the cut and gives one blank, b is copied, and two pad characters
    // complete the four bytes.
    for (std::size_t index = utf8::boundaryAtOrBefore(bytes_, start); index < end;) {
      const std::size_t characterEnd = index + utf8::sequenceLength(bytes_, index);
      if (index >= start && characterEnd <= end)
        result.append(bytes_, index, characterEnd - index);
      else
        result.append(std::min(characterEnd, end) - std::max(index, start), ' ');
      index = characterEnd;
    }
  }
  // The loop adds at most length bytes, so this difference cannot wrap and the result has exactly
  // the length asked for.
  result.append(length - result.size(), padCharacter);
  return IString(std::move(result));
}

// --- Searches -----------------------------------------------------------------

std::size_t IString::indexOf(const IString& text, std::size_t startPosition) const noexcept
{
  const std::string_view needle = text.view();
  // An empty text is never found, which also spares change() and occurrencesOf() an endless loop.
  if (needle.empty()) return 0;
  for (std::size_t from = indexOfPosition(startPosition);;) {
    const std::size_t found = bytes_.find(needle, from);
    if (found == std::string::npos) return 0;
    if (isWholeCharacters(bytes_, found, needle.size())) return found + 1;
    // The bytes matched but cut through a character, so the search resumes one byte further on.
    from = found + 1;
  }
}

std::size_t IString::indexOf(char character, std::size_t startPosition) const noexcept
{
  // Going through the string search applies the whole-character rule to a single byte too.
  return indexOf(IString(character), startPosition);
}

std::size_t IString::indexOfAnyOf(const IString& characters, std::size_t startPosition) const noexcept
{
  const std::size_t found = findCharacterInSet(bytes_, characters.view(), indexOfPosition(startPosition), true);
  return found == std::string_view::npos ? 0 : found + 1;
}

std::size_t IString::indexOfAnyBut(const IString& characters, std::size_t startPosition) const noexcept
{
  const std::size_t found = findCharacterInSet(bytes_, characters.view(), indexOfPosition(startPosition), false);
  return found == std::string_view::npos ? 0 : found + 1;
}

std::size_t IString::lastIndexOf(const IString& text, std::size_t startPosition) const noexcept
{
  const std::string_view needle = text.view();
  // Each of these cases is settled here because the subtractions below would wrap for a longer
  // needle or for position 0.
  if (needle.empty() || needle.size() > bytes_.size() || startPosition == 0) return 0;
  // The start position limits where a match begins, not where it ends. Searching "abab" for "ab"
  // from position 3 answers 3; from position 2 it answers 1.
  for (std::size_t from = std::min(startPosition - 1, bytes_.size() - needle.size());;) {
    const std::size_t found = bytes_.rfind(needle, from);
    if (found == std::string::npos) return 0;
    if (isWholeCharacters(bytes_, found, needle.size())) return found + 1;
    // Nothing lies before index 0, and found - 1 would wrap and restart the search from the end.
    if (found == 0) return 0;
    from = found - 1;
  }
}

std::size_t IString::lastIndexOf(char character, std::size_t startPosition) const noexcept
{
  return lastIndexOf(IString(character), startPosition);
}

std::size_t IString::occurrencesOf(const IString& text) const noexcept
{
  std::size_t count = 0;
  // The search resumes behind each match, so overlapping ones are not counted: "aaaa" holds "aa"
  // twice, at positions 1 and 3.
  for (std::size_t position = indexOf(text); position != 0; position = indexOf(text, position + text.length())) ++count;
  return count;
}

// --- Editing ------------------------------------------------------------------

IString& IString::strip()
{
  return stripLeading().stripTrailing();
}

IString& IString::stripLeading()
{
  std::size_t start = 0;
  while (start < bytes_.size() && isWhiteSpace(bytes_[start])) ++start;
  bytes_.erase(0, start);
  return *this;
}

IString& IString::stripTrailing()
{
  std::size_t end = bytes_.size();
  while (end > 0 && isWhiteSpace(bytes_[end - 1])) --end;
  bytes_.resize(end);
  return *this;
}

IString& IString::strip(char character)
{
  return stripLeading(character).stripTrailing(character);
}

// A byte is stripped only where it is a character by itself; for a byte of
// 0x80 or more it may be the tail or the lead of a multi-byte character.
IString& IString::stripLeading(char character)
{
  std::size_t start = 0;
  while (start < bytes_.size() && bytes_[start] == character && utf8::isBoundary(bytes_, start + 1)) ++start;
  bytes_.erase(0, start);
  return *this;
}

IString& IString::stripTrailing(char character)
{
  // The boundary test asks whether the last byte starts a character; if it is the tail of a longer
  // one, stripping stops there.
  std::size_t end = bytes_.size();
  while (end > 0 && bytes_[end - 1] == character && utf8::isBoundary(bytes_, end - 1)) --end;
  bytes_.resize(end);
  return *this;
}

// Maps the nth input character to the nth output character and uses the pad where the outputs run
// out. With inputs "abc", outputs "xy" and pad '*', "cab" becomes "*xy". When an input character
// is repeated, its first place counts.
IString& IString::translate(const IString& inputCharacters, const IString& outputCharacters, char padCharacter)
{
  const auto inputs = splitCharacters(inputCharacters.view());
  if (inputs.empty()) return *this;
  const auto outputs = splitCharacters(outputCharacters.view());
  // Built apart because a character and its replacement may differ in byte length.
  std::string result;
  result.reserve(bytes_.size());
  for (std::size_t index = 0; index < bytes_.size();) {
    const std::size_t length = utf8::sequenceLength(bytes_, index);
    const std::string_view character = std::string_view(bytes_).substr(index, length);
    const auto match = std::find(inputs.begin(), inputs.end(), character);
    if (match == inputs.end()) {
      result.append(character);
    } else {
      const auto place = static_cast<std::size_t>(match - inputs.begin());
      if (place < outputs.size())
        result.append(outputs[place]);
      else
        result.push_back(padCharacter);
    }
    index += length;
  }
  bytes_ = std::move(result);
  return *this;
}

IString& IString::change(const IString& from, const IString& to, std::size_t startPosition, std::size_t maxChanges)
{
  if (from.empty() || maxChanges == 0) return *this;
  std::size_t position = indexOf(from, startPosition);
  if (position == 0) return *this;
  std::string result;
  std::size_t copied = 0;
  // Copies the stretch before each match, then the replacement. Changing "X" to "YY" once in
  // "aXbX" adds "a" and "YY", sets copied to 2, and the tail "bX" completes "aYYbX".
  for (std::size_t changes = 0; position != 0 && changes < maxChanges; ++changes) {
    result.append(bytes_, copied, position - 1 - copied);
    result.append(to.bytes_);
    copied = position - 1 + from.length();
    // Searches the original bytes, which stay unchanged until the end, so a replacement that
    // contains the searched text is not replaced again.
    position = indexOf(from, copied + 1);
  }
  result.append(bytes_, copied, std::string::npos);
  bytes_ = std::move(result);
  return *this;
}

// ASCII letters are never part of a multi-byte character, so a byte-wise
// change cannot damage one.
IString& IString::upperCase()
{
  for (char& byte : bytes_)
    if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
  return *this;
}

IString& IString::lowerCase()
{
  for (char& byte : bytes_)
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  return *this;
}

IString& IString::operator+=(const IString& text)
{
  bytes_ += text.bytes_;
  return *this;
}

IString& IString::operator+=(const char* text)
{
  // Null appends nothing.
  if (text) bytes_ += text;
  return *this;
}

IString& IString::operator+=(char character)
{
  bytes_ += character;
  return *this;
}

// --- Words --------------------------------------------------------------------

std::size_t IString::numWords() const noexcept
{
  std::size_t count = 0;
  bool inWord = false;
  for (const char byte : bytes_) {
    const bool white = isWhiteSpace(byte);
    // A word is counted at its first byte, where white space or the start of the text gives way to
    // something else.
    if (!white && !inWord) ++count;
    inWord = !white;
  }
  return count;
}

IString IString::word(std::size_t wordNumber) const
{
  std::size_t start = 0;
  std::size_t length = 0;
  if (!findWord(bytes_, wordNumber, start, length)) return IString();
  return IString(bytes_.substr(start, length));
}

// Answers one stretch of the text, from the first word to the last, with the white space between
// them unchanged: words(1, 2) of "a  b c" is "a  b". When fewer words follow, it ends with the
// last one there is.
IString IString::words(std::size_t firstWord, std::size_t count) const
{
  std::size_t start = 0;
  std::size_t length = 0;
  if (count == 0 || !findWord(bytes_, firstWord, start, length)) return IString();
  std::size_t end = start + length;
  // Comparing the difference with count avoids firstWord + count, which could overflow when a
  // caller passes a huge count to mean the rest.
  for (std::size_t number = firstWord + 1; number - firstWord < count; ++number) {
    std::size_t nextStart = 0;
    std::size_t nextLength = 0;
    if (!findWord(std::string_view(bytes_).substr(end), 1, nextStart, nextLength)) break;
    // The offsets are relative to the old end, since the search ran on the rest of the text;
    // adding both moves end behind the word just found.
    end += nextStart + nextLength;
  }
  return IString(bytes_.substr(start, end - start));
}

std::size_t IString::indexOfWord(std::size_t wordNumber) const noexcept
{
  std::size_t start = 0;
  std::size_t length = 0;
  return findWord(bytes_, wordNumber, start, length) ? start + 1 : 0;
}

std::size_t IString::lengthOfWord(std::size_t wordNumber) const noexcept
{
  std::size_t start = 0;
  std::size_t length = 0;
  return findWord(bytes_, wordNumber, start, length) ? length : 0;
}

// --- Numbers ------------------------------------------------------------------

long IString::asInt() const noexcept
{
  return readSigned<long>(bytes_);
}
unsigned long IString::asUnsigned() const noexcept
{
  return readUnsigned<unsigned long>(bytes_);
}
long long IString::asLongLong() const noexcept
{
  return readSigned<long long>(bytes_);
}
unsigned long long IString::asUnsignedLongLong() const noexcept
{
  return readUnsigned<unsigned long long>(bytes_);
}

double IString::asDouble() const noexcept
{
  std::size_t index = 0;
  while (index < bytes_.size() && isWhiteSpace(bytes_[index])) ++index;
  // from_chars accepts a minus sign but not a plus, so the plus is skipped here.
  if (index < bytes_.size() && bytes_[index] == '+') ++index;
  double value = 0.0;
  const auto result = std::from_chars(bytes_.data() + index, bytes_.data() + bytes_.size(), value);
  if (result.ec == std::errc::invalid_argument) return 0.0;
  return value;
}

bool IString::isDigits() const noexcept
{
  // A sign, a blank or a decimal point makes the answer false, and so does an empty text, for
  // which all_of alone would say true.
  return !bytes_.empty() &&
         std::all_of(bytes_.begin(), bytes_.end(), [](char byte) { return byte >= '0' && byte <= '9'; });
}

// --- Comparisons ------------------------------------------------------------------

// std::char_traits<char> compares as unsigned char, which is the order wanted.
int IString::compare(std::string_view a, std::string_view b) noexcept
{
  const int order = a.compare(b);
  // Reduces a result of any size to -1, 0 or 1.
  return (order > 0) - (order < 0);
}

int IString::compare(const IString& a, const char* b) noexcept
{
  // Null compares like the empty text.
  return compare(a.view(), std::string_view(b ? b : ""));
}

std::ostream& operator<<(std::ostream& stream, const IString& text)
{
  // An unformatted write, so null bytes inside the text are written too and the stream's field
  // width has no effect.
  return stream.write(text.data(), static_cast<std::streamsize>(text.length()));
}
