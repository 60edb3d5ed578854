#include "dos/dosname.hpp"

#include "dos/hostfs.hpp"
#include "dos/private.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {
namespace {

constexpr std::size_t kNoStar = static_cast<std::size_t>(-1);

// Bytes of the character at `at`: a whole UTF-8 sequence, or 1 for a byte
// that does not begin a complete one.
std::size_t characterLength(std::string_view text, std::size_t at)
{
  unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 1;
  if (length == 1 || at + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
  return length;
}

char folded(char c, bool foldCase)
{
  return foldCase && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What the wildcard at a pattern position took from the name.
struct Span {
  std::size_t start = 0;
  std::size_t length = 0;
};

// Matches the whole name against the whole pattern: the usual walk that,
// on a mismatch, lets the last "*" take one more byte. With `spans` (one per
// pattern byte), every wildcard's span is left as the final match has it.
bool matchWhole(std::string_view pattern, std::string_view name, bool foldCase, Span* spans)
{
  std::size_t p = 0, n = 0, star = kNoStar, starStart = 0, starEnd = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p;
      starStart = starEnd = n;
      if (spans != nullptr) spans[p] = {n, 0};
      ++p;
      continue;
    }
    if (p < pattern.size() && pattern[p] == '?') {
      std::size_t length = characterLength(name, n);
      if (spans != nullptr) spans[p] = {n, length};
      n += length;
      ++p;
      continue;
    }
    if (p < pattern.size() && folded(pattern[p], foldCase) == folded(name[n], foldCase)) {
      ++p;
      ++n;
      continue;
    }
    if (star == kNoStar) return false;
    ++starEnd;
    if (spans != nullptr) spans[star] = {starStart, starEnd - starStart};
    p = star + 1;
    n = starEnd;
  }
  for (; p < pattern.size() && pattern[p] == '*'; ++p)
    if (spans != nullptr) spans[p] = {n, 0};
  return p == pattern.size();
}

// The part of the pattern that a match used: the whole pattern, or the part
// before a final ".*"; nothing when the pattern does not match.
std::optional<std::string_view> matchingPattern(std::string_view pattern, std::string_view name, bool foldCase,
                                                Span* spans)
{
  if (matchWhole(pattern, name, foldCase, spans)) return pattern;
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
    std::string_view shorter = pattern.substr(0, pattern.size() - 2);
    if (matchWhole(shorter, name, foldCase, spans)) return shorter;
  }
  return std::nullopt;
}

// The pattern with its wildcards replaced by what they took in a match.
std::string filledPattern(std::string_view pattern, std::string_view name, const Span* spans)
{
  std::string out;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] == '*' || pattern[p] == '?')
      out.append(name.substr(spans[p].start, spans[p].length));
    else
      out.push_back(pattern[p]);
  }
  return out;
}

// Editing where the pattern does not match: left to right, each fixed byte
// replaces one byte of the name, "?" takes a character, "*" takes the name up
// to the next occurrence of the fixed byte that follows it, and what the
// pattern leaves of the name is dropped. Every step writes as many bytes as
// it takes until the name runs out, so the result can equal the name only
// where the pattern matches it; a "?" past the end of the name stays a "?"
// for that reason.
std::string editedByReplacing(std::string_view pattern, std::string_view name)
{
  std::string out;
  std::size_t n = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    char c = pattern[p];
    if (c == '?') {
      if (n == name.size()) {
        out.push_back('?');
        continue;
      }
      std::size_t length = characterLength(name, n);
      out.append(name.substr(n, length));
      n += length;
      continue;
    }
    if (c == '*') {
      std::size_t end = name.size();
      if (p + 1 < pattern.size()) {
        char next = pattern[p + 1];
        end = next == '?' || next == '*' ? n : std::min(name.find(next, n), name.size());
      }
      out.append(name.substr(n, end - n));
      n = end;
      continue;
    }
    out.push_back(c);
    if (n < name.size()) ++n;
  }
  return out;
}

}  // namespace

bool matchesWildcard(std::string_view pattern, std::string_view name)
{
  return matchingPattern(pattern, name, false, nullptr).has_value();
}

}  // namespace dos

// DosEditName
APIRET DosEditName(ULONG metalevel, PCSZ pszSource, PCSZ pszEdit, PBYTE pszTarget, ULONG cbTarget)
{
  DOS_TRACE("editname", "DosEditName(%u, %s, %s, %p, %u)", metalevel, dos::traceString(pszSource).c_str(),
            dos::traceString(pszEdit).c_str(), static_cast<void*>(pszTarget), cbTarget);
  if (metalevel != 1) return ERROR_INVALID_PARAMETER;
  if (pszSource == nullptr || pszEdit == nullptr || pszTarget == nullptr) return ERROR_INVALID_PARAMETER;
  std::string_view name(pszSource);
  std::string_view pattern(pszEdit);

  std::string edited;
  if (dos::matchingPattern(pattern, name, false, nullptr)) {
    edited = name;
  } else {
    thread_local std::vector<dos::Span> spans;
    spans.resize(pattern.size());
    if (std::optional<std::string_view> used = dos::matchingPattern(pattern, name, true, spans.data()))
      edited = dos::filledPattern(*used, name, spans.data());
    else
      edited = dos::editedByReplacing(pattern, name);
  }
  DOS_TRACE("editname", "DosEditName -> %s", edited.c_str());
  if (edited.size() + 1 > cbTarget) return ERROR_BUFFER_OVERFLOW;
  std::memcpy(pszTarget, edited.c_str(), edited.size() + 1);
  return NO_ERROR;
}
