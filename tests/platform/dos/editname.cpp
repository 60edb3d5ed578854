/*
 * Checks DosEditName, which fills a wildcard pattern from a source name and writes the resulting
 * name to a caller's buffer. A table of fixed pairs pins down single results, and a random run
 * compares the call with a small recursive matcher written here. The link between the two is that
 * editing a name gives it back unchanged exactly when the pattern matches it. The last test covers
 * buffer limits and refused arguments.
 */
#include "dos/dos.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

std::string edit(const std::string& name, const std::string& pattern)
{
  // The fill holds no zero byte, so the string returned below ends where the call put its own
  // terminator.
  BYTE target[1024];
  std::memset(target, 0xAA, sizeof target);
  EXPECT_EQ(DosEditName(1, name.c_str(), pattern.c_str(), target, sizeof target), NO_ERROR);
  return reinterpret_cast<char*>(target);
}

std::string upper(std::string text)
{
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A plain recursive matcher to hold the call against: "?" one byte (the
// alphabet below is ASCII), "*" any run, a final ".*" also matching without.
bool reference(const char* p, const char* n, bool fold)
{
  if (*p == '\0') return *n == '\0';
  // The star either takes nothing or swallows one byte and stays in force. For "*b" against "ab"
  // the first way fails on 'a', the second drops the 'a' and then matches.
  if (*p == '*') return reference(p + 1, n, fold) || (*n != '\0' && reference(p, n + 1, fold));
  if (*n == '\0') return false;
  bool same = fold ? upper(std::string(1, *p)) == upper(std::string(1, *n)) : *p == *n;
  return (*p == '?' || same) && reference(p + 1, n + 1, fold);
}

bool referenceMatch(const std::string& pattern, const std::string& name, bool fold)
{
  if (reference(pattern.c_str(), name.c_str(), fold)) return true;
  // "core.*" is tried again as "core", so it matches a name without a dot. The size check comes
  // first because size() - 2 would wrap on a shorter pattern.
  return pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
         reference(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str(), fold);
}

TEST(EditName, Examples)
{
  struct Case {
    const char* name;
    const char* pattern;
    const char* edited;
  } cases[] = {
      {"README", "*.*", "README"},
      {"A.TXT", "*.TXT", "A.TXT"},
      {"A.DOC", "*.TXT", "A.TXT"},
      {"x.obj", "*.OBJ", "x.OBJ"},  // differs only in case: the wildcards take the same
      {"axbyb", "A*B", "AxbyB"},
      {"abc", "a?c", "abc"},
      {"abbc", "a?c", "abc"},
      {"a", "a?", "a?"},  // nothing left for "?"
      {"core", "core.*", "core"},
      {"日本.txt", "??.txt", "日本.txt"},  // "?" takes a character, not a byte
      {"日本.txt", "?.txt", "日.txt"},
      {"", "*", ""},
      {"", "", ""},
      {"name", "", ""},
      {"TOLVARN.PAR", "*.BAK", "TOLVARN.BAK"},
      {"a.b.c", "*.c", "a.b.c"},
  };
  for (const Case& c : cases) EXPECT_EQ(edit(c.name, c.pattern), c.edited) << c.name << " by " << c.pattern;
}

// What the exclusion test relies on: the edited name equals the name exactly
// when the pattern matches it, and, compared without letter case, exactly
// when the pattern matches it without letter case.
TEST(EditName, ReproducesExactlyTheNamesItMatches)
{
  std::mt19937 random(12345);
  // So few letters make matches frequent, and both cases of each letter let the exact and the
  // case-blind result differ.
  const std::string nameLetters = "aAbB.x", patternLetters = "aAbB.x*?";
  auto make = [&](const std::string& letters, int longest) {
    std::string text;
    // Lengths run from 0 to longest inclusive, so empty names and patterns are drawn too.
    int length = static_cast<int>(random() % (longest + 1));
    for (int i = 0; i < length; ++i) text.push_back(letters[random() % letters.size()]);
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    std::string name = make(nameLetters, 6), pattern = make(patternLetters, 6);
    std::string edited = edit(name, pattern);
    ASSERT_EQ(edited == name, referenceMatch(pattern, name, false)) << name << " by " << pattern << " -> " << edited;
    ASSERT_EQ(upper(edited) == upper(name), referenceMatch(pattern, name, true))
        << name << " by " << pattern << " -> " << edited;
  }
}

TEST(EditName, TargetSizesAndArguments)
{
  const std::string name = "FILE.TXT";
  const ULONG needed = static_cast<ULONG>(name.size() + 1);
  // Nine bytes are needed, so 0, 1 and 8 must all fail, and without a partial name being started
  // in the buffer.
  for (ULONG size : {0u, 1u, needed - 1}) {
    BYTE target[16];
    std::memset(target, 0xAA, sizeof target);
    EXPECT_EQ(DosEditName(1, name.c_str(), "*.*", target, size), ERROR_BUFFER_OVERFLOW) << size;
    EXPECT_EQ(target[0], 0xAA);
  }
  BYTE target[16];
  std::memset(target, 0xAA, sizeof target);
  EXPECT_EQ(DosEditName(1, name.c_str(), "*.*", target, needed), NO_ERROR);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(target)), name);
  // Index 9 lies just past the terminator and must keep its fill.
  EXPECT_EQ(target[needed], 0xAA);

  std::string longName(255, 'n');
  BYTE big[256];
  EXPECT_EQ(DosEditName(1, longName.c_str(), "*", big, sizeof big), NO_ERROR);
  EXPECT_EQ(DosEditName(1, longName.c_str(), "*x", big, sizeof big), ERROR_BUFFER_OVERFLOW);  // 256 bytes and a zero
  // These two bytes are not valid UTF-8, so each "?" takes one of them as it stands.
  EXPECT_EQ(DosEditName(1, "bad\xff\xfe", "bad??", big, sizeof big), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<char*>(big), "bad\xff\xfe");

  EXPECT_EQ(DosEditName(0, name.c_str(), "*", target, sizeof target), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosEditName(1, nullptr, "*", target, sizeof target), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosEditName(1, name.c_str(), nullptr, target, sizeof target), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosEditName(1, name.c_str(), "*", nullptr, sizeof target), ERROR_INVALID_PARAMETER);
}

}  // namespace
