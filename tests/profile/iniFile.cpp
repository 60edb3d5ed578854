// The profile file: reading, lookups, updates and the form written back.
#include "profile/iniFile.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using testsupport::TempTree;

namespace {

// Checks the profile class from file to file: a text is written to a temporary directory and read
// by a profile object, which is then looked up in, updated and saved, and the saved bytes are
// compared. A table of cases carries most of this through a single test body, and separate tests
// cover the yes query and updates in special places. Updates are held in the object until it is
// saved, so the file is compared only after that.
const char kProfile[] = "TOOL.INI";
// Stands for a file that does not exist, both as a case's input and when a saved file cannot be
// read back. It differs from an empty string, which means an existing file without content.
const std::string kMissing = "<missing>";

// A query with its expected outcome. For a key that is not found, the value is the text the string
// held before the call, "unchanged".
struct Lookup {
  const char* section;
  std::string key;
  bool found;
  std::string value;  // what the receiving string holds afterwards
};

// One pass through the test: the file's text, the queries made on it, then a single update in the
// main section, its answer and the file saved afterwards.
struct ProfileCase {
  const char* name;
  std::string content;  // kMissing: no file at all
  std::vector<Lookup> lookups;
  const char* updateKey;
  const char* updateValue;
  int updateAnswer;
  std::string saved;  // the whole file after the update and saveNow
};

// These lengths meet the 255-byte mark. "Except=" has 7 bytes, so 248 gives a line of 255 and 247
// one of 254, which CR LF brings to 256. Of the 300-byte line, 300 - 255 = 45 bytes would be left
// over by a cut, so a key of 45 must not be found.
const std::string kX248(248, 'x');
const std::string kX45(45, 'x');
const std::string kX247(247, 'x');

// The section in which every caller of the program looks.
const char* const M = "Mirelkan";

// The cases fix these rules. A value ends at white space, at a second equals sign or at a zero
// byte. A lookup starts at its section's header and runs on through later sections, so "X" of
// [Other] is found from the main one; an update stays within its section and adds the key at its
// end. Names are compared with their case. Saving writes the normal form: no blanks around the
// equals sign, no trailing words, plain line feeds, and "=" for an empty line.
const ProfileCase kCases[] = {
    {"section lookup",
     "[Mirelkan]\nSortBy=Ext\n",
     {{M, "SortBy", true, "Ext"}, {"Other", "SortBy", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Ext\nShowBytes=YES\n"},
    {"blanks and trailing words",
     "[Mirelkan]\nSortBy = Size  ; old\n",
     {{M, "SortBy", true, "Size"}, {M, ";", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Size\nShowBytes=YES\n"},
    {"second equals sign",
     "[Mirelkan]\nA=B=C\n",
     {{M, "A", true, "B"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nA=B\nShowBytes=YES\n"},
    {"empty line",
     "[Mirelkan]\n\nSortBy=Ext\n",
     {{M, "", true, ""}, {M, "SortBy", true, "Ext"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\n=\nSortBy=Ext\nShowBytes=YES\n"},
    {"comment before the section",
     "; comment\n[Mirelkan]\n",
     {{"", ";", true, "comment"}, {M, ";", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     ";=comment\n[Mirelkan]\nShowBytes=YES\n"},
    {"header with text behind it",
     "[Mirelkan] x\nSortBy=Ext\n",
     {{M, "SortBy", false, "unchanged"}, {"", "SortBy", true, "Ext"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Ext\n[Mirelkan]\nShowBytes=YES\n"},
    // Lines of any length are read whole: cut into pieces of 255 bytes, the
    // rest of a long line became a junk key on every save.
    {"300-byte line is one line",
     "[Mirelkan]\nExcept=" + std::string(293, 'x') + "\n",
     {{M, "Except", true, std::string(293, 'x')}, {M, kX45, false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nExcept=" + std::string(293, 'x') + "\nShowBytes=YES\n"},
    {"254 bytes and CR LF make one line",
     "[Mirelkan]\r\nExcept=" + kX247 + "\r\n",
     {{M, "Except", true, kX247}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nExcept=" + kX247 + "\nShowBytes=YES\n"},
    {"255 bytes and a line feed make one line",
     "[Mirelkan]\nExcept=" + kX248 + "\n",
     {{M, "Except", true, kX248}, {M, "", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nExcept=" + kX248 + "\nShowBytes=YES\n"},
    {"empty file", "", {{M, "ShowBytes", false, "unchanged"}}, "ShowBytes", "YES", 0, "[Mirelkan]\nShowBytes=YES\n"},
    {"missing file",
     kMissing,
     {{M, "ShowBytes", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nShowBytes=YES\n"},
    {"insertion before the next section",
     "[Mirelkan]\nSortBy=Ext\n[Other]\nX=1\n",
     {{M, "X", true, "1"}, {"Other", "SortBy", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Ext\nShowBytes=YES\n[Other]\nX=1\n"},
    {"key found only in a later section",
     "[Mirelkan]\n[Other]\nSortBy=Ext\n",
     {{M, "SortBy", true, "Ext"}},
     "SortBy",
     "Name",
     0,
     "[Mirelkan]\nSortBy=Name\n[Other]\nSortBy=Ext\n"},
    {"lines outside the section kept",
     "top = 1\n[Other]\nK=V\n[Mirelkan]\nSortBy=Ext\n[Third]\nQ = R S\n",
     {{M, "top", false, "unchanged"}, {"Other", "top", false, "unchanged"}},
     "ShowBytes",
     "YES",
     0,
     "top=1\n[Other]\nK=V\n[Mirelkan]\nSortBy=Ext\nShowBytes=YES\n[Third]\nQ=R\n"},
    {"existing key",
     "[Mirelkan]\nShowBytes=NO\nSortBy=Ext\n",
     {{M, "ShowBytes", true, "NO"}},
     "ShowBytes",
     "YES",
     1,
     "[Mirelkan]\nShowBytes=YES\nSortBy=Ext\n"},
    {"only the first of two equal keys",
     "[Mirelkan]\nSortBy=Ext\nSortBy=Size\n",
     {{M, "SortBy", true, "Ext"}},
     "SortBy",
     "None",
     1,
     "[Mirelkan]\nSortBy=None\nSortBy=Size\n"},
    {"case of keys and headers",
     "[mirelkan]\nsortby=Ext\n[Mirelkan]\n",
     {{M, "SortBy", false, "unchanged"}, {"", "sortby", true, "Ext"}},
     "SortBy",
     "Ext",
     0,
     "[mirelkan]\nsortby=Ext\n[Mirelkan]\nSortBy=Ext\n"},
    {"CR LF, tabs and other white space",
     "[Mirelkan]\r\n\tSortBy\t\f Ext\v\r\n",
     {{M, "SortBy", true, "Ext"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Ext\nShowBytes=YES\n"},
    {"no line end at the end",
     "[Mirelkan]\nSortBy=Ext",
     {{M, "SortBy", true, "Ext"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Ext\nShowBytes=YES\n"},
    {"zero byte ends the line's text",
     std::string("[Mirelkan]\nSortBy=Ext\0Size\n", 26),
     {{M, "SortBy", true, "Ext"}},
     "ShowBytes",
     "YES",
     0,
     "[Mirelkan]\nSortBy=Ext\nShowBytes=YES\n"},
    {"multi-byte values pass unchanged",
     "[Mirelkan]\nExcept=\\古い;*.バック\n",
     {{M, "Except", true, "\\古い;*.バック"}},
     "Except",
     "新しい;*.TMP",
     1,
     "[Mirelkan]\nExcept=新しい;*.TMP\n"},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const ProfileCase& c, std::ostream* out)
{
  *out << c.name;
}

// Ties the table to the test body; GoogleTest hands over one case per run.
class ProfileTable : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileTable, readsLooksUpUpdatesAndWritesBack)
{
  const ProfileCase& c = GetParam();
  TempTree dir;
  // For a missing file nothing is written, so the profile is opened on a path that does not exist
  // and has to behave as if empty.
  if (c.content != kMissing) dir.writeFile(kProfile, c.content);

  iniFile profile(IString(dir.onDriveC(kProfile)));
  for (const Lookup& lookup : c.lookups) {
    SCOPED_TRACE("section '" + std::string(lookup.section) + "' key '" + lookup.key + "'");
    // Filled beforehand, so that a failed lookup which still writes to the string is noticed.
    IString value("unchanged");
    EXPECT_EQ(profile.returnValue(lookup.section, IString(lookup.key), &value), lookup.found ? 1 : 0);
    EXPECT_EQ(value.stdString(), lookup.value);
  }
  // The answer is 1 when the key was replaced in its own section and 0 when it was added. A key
  // found only in a later section therefore answers 1 to the lookup but 0 to the update.
  EXPECT_EQ(profile.update(M, c.updateKey, c.updateValue), c.updateAnswer);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile).value_or(kMissing), c.saved);
  // Saving may leave nothing else in the directory, such as a temporary or backup file.
  EXPECT_EQ(dir.names(), std::vector<std::string>{kProfile});
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProfileCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and wants them unique. "empty file" becomes "emptyfile", so two cases
                           // must not differ in blanks or punctuation alone.
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(ProfileIsYes, onlyExactYesCounts)
{
  TempTree dir;
  // "D" counts as yes because its value ends at the first blank; "G" does not, as the whole word
  // has to match. "H" is not in the file and answers 0 like any other value.
  dir.writeFile(kProfile, "[Mirelkan]\nA=YES\nB=yes\nC=Yes\nD=YES  trailing\nE=NO\nF=\nG=YESS\n");
  iniFile profile(IString(dir.onDriveC(kProfile)));
  const struct {
    const char* key;
    int answer;
  } expected[] = {{"A", 1}, {"B", 0}, {"C", 0}, {"D", 1}, {"E", 0}, {"F", 0}, {"G", 0}, {"H", 0}};
  for (const auto& e : expected) EXPECT_EQ(profile.isYes(M, e.key), e.answer) << e.key;
  // There is no such section, so the "A=YES" of the main section must not be found.
  EXPECT_EQ(profile.isYes("Other", "A"), 0);
}

TEST(ProfileUpdate, inEmptySectionNameStartsInsideAndStopsAtFirstSection)
{
  TempTree dir;
  dir.writeFile(kProfile, "K=1\n[Mirelkan]\nL=2\n");
  iniFile profile(IString(dir.onDriveC(kProfile)));
  EXPECT_EQ(profile.update("", "K", "3"), 1);
  // The empty name means the lines before the first header. "L" stands only behind that header, so
  // it is added after "K" and the later "L=2" stays.
  EXPECT_EQ(profile.update("", "L", "4"), 0);
  // The section is missing, so its header is added at the end of the file together with the key;
  // the "K" at the top is not touched.
  EXPECT_EQ(profile.update("Other", "K", "5"), 0);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), "K=3\nL=4\n[Mirelkan]\nL=2\n[Other]\nK=5\n");
}

TEST(ProfileUpdate, beforeASectionOnTheFirstLine)
{
  TempTree dir;
  dir.writeFile(kProfile, "[Mirelkan]\n");
  iniFile profile(IString(dir.onDriveC(kProfile)));
  // No line precedes the header, so the new key has to become the first line of the file.
  EXPECT_EQ(profile.update("", "K", "1"), 0);
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), "K=1\n[Mirelkan]\n");
}

TEST(ProfileUpdate, addedKeysKeepTheirOrderAndAreFoundAgain)
{
  TempTree dir;
  iniFile profile(IString(dir.onDriveC(kProfile)));
  // No file was written, so this first update also has to create the section.
  EXPECT_EQ(profile.update(M, "SortBy", "Name"), 0);
  EXPECT_EQ(profile.update(M, "ShowBytes", "NO"), 0);
  // The key added above is found and replaced in place, hence the answer 1 and its unchanged
  // position before "ShowBytes".
  EXPECT_EQ(profile.update(M, "SortBy", "Size"), 1);
  IString value;
  // Asked before saving: the lookup has to see the updated value held in memory, not the file.
  EXPECT_EQ(profile.returnValue(M, "SortBy", &value), 1);
  EXPECT_EQ(value, "Size");
  EXPECT_EQ(profile.saveNow(), 1);
  EXPECT_EQ(dir.readFile(kProfile), "[Mirelkan]\nSortBy=Size\nShowBytes=NO\n");
}

}  // namespace
