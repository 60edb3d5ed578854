// FileEA on real directories with real user attributes, and its checks on
// values built byte by byte.
#include "engine/eas.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::string;

// Puts the low byte first, so 0xFFFD becomes the bytes FD FF. Bits above the sixteenth are
// dropped, so a count or size passed in here has to stay below 65536 to come out whole.
Bytes word(unsigned value)
{
  return Bytes{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// A length-preceded value: type word, length word, data.
Bytes lengthPreceded(unsigned type, const Bytes& data)
{
  return word(type) + word(data.size()) + data;
}

// A zero-terminated value: type word, text, zero.
Bytes asciiz(unsigned type, const Bytes& text)
{
  return word(type) + text + '\0';
}

// A multi-value multi-type value: type word, code page, item count, items.
Bytes multiType(unsigned count, const Bytes& items)
{
  // The header is six bytes long, three words, and the offsets expected in the MultiTypeIndex
  // tests build on that. `count` is written as given and not checked against `items`, which lets a
  // case announce more or fewer items than it holds.
  return word(EAT_MVMT) + word(0) + word(count) + items;
}

// Items of a multi-value multi-type value: a type word, then its data.
Bytes lengthItem(unsigned type, const Bytes& data)
{
  return word(type) + word(data.size()) + data;
}
Bytes textItem(unsigned type, const Bytes& text)
{
  return word(type) + text + '\0';
}

// A 300-byte multi-type value of four items that end exactly at its end;
// `lengthDelta` is added to the last item's length word.
Bytes multiType300(int lengthDelta = 0)
{
  Bytes items = lengthItem(EAT_ASCII, "first") + textItem(0xFFFC, "second") + lengthItem(EAT_BINARY, Bytes(200, 'b'));
  // The size is measured with an empty last item in place, so the filler takes up exactly what is
  // left: 6 for the header, 9, 9 and 204 for the three items and 4 for the last item's two words
  // make 232, which leaves 68 bytes.
  std::size_t filler = 300 - multiType(4, items + lengthItem(EAT_ICON, "")).size();
  // Only the announced length moves with `lengthDelta`, never the data: with 1 the word says 69
  // while 68 bytes follow, with -1 it says 67 and one byte is left over. The value is 300 bytes
  // long either way.
  Bytes value =
      multiType(4, items + word(EAT_ICON) + word(static_cast<unsigned>(static_cast<int>(filler) + lengthDelta)) +
                       Bytes(filler, 'i'));
  EXPECT_EQ(value.size(), 300u);
  return value;
}

// Tries it out with a real attribute of the wanted size, since a file system may take small values
// and refuse large ones. The probe is removed again, or it would turn up in the attributes that a
// test compares.
bool keepsUserAttributes(const std::string& directory, std::size_t valueSize = 1)
{
  Bytes value(valueSize, 'p');
  if (lsetxattr(directory.c_str(), "user.probe", value.data(), value.size(), 0) != 0) return false;
  lremovexattr(directory.c_str(), "user.probe");
  return true;
}

void setAttribute(const std::string& host, const std::string& name, const Bytes& value)
{
  // A fatal assertion leaves only this helper: the calling test is marked as failed but runs on.
  // The size is passed along with the data, so zeros inside a value are stored too.
  ASSERT_EQ(lsetxattr(host.c_str(), ("user." + name).c_str(), value.data(), value.size(), 0), 0) << name;
}

// Every user attribute of `host`, name -> value.
std::map<std::string, Bytes> attributesOf(const std::string& host)
{
  std::map<std::string, Bytes> all;
  // 65536 bytes is the most that Linux allows for a list of names as well as for one value, so
  // neither this buffer nor the one below can be too small.
  std::vector<char> names(65536);
  ssize_t size = llistxattr(host.c_str(), names.data(), names.size());
  // The list is a run of zero-terminated names, so each step skips the name and its zero. If the
  // listing fails, `size` is -1, the loop does not run and the result is empty, the same as for a
  // path without attributes.
  for (ssize_t at = 0; at < size;) {
    std::string name(names.data() + at);
    at += static_cast<ssize_t>(name.size()) + 1;
    // Names of other classes, such as those a security module sets by itself, are left out, so
    // that a test can compare the whole map.
    if (name.rfind("user.", 0) != 0) continue;
    std::vector<char> value(65536);
    ssize_t got = lgetxattr(host.c_str(), name.c_str(), value.data(), value.size());
    if (got >= 0) all[name.substr(5)] = Bytes(value.data(), static_cast<std::size_t>(got));
  }
  return all;
}

std::vector<std::string> heldNames(const FileEA& ea)
{
  std::vector<std::string> names;
  // Keeps the order of the held list, which the test of the refused second attribute depends on.
  for (const _HoldFEA* held = ea.pHoldFEA; held != nullptr; held = held->next) names.emplace_back(held->szName);
  return names;
}

// A source and a target directory side by side in a temporary directory on
// a file system that keeps user attributes.
class FileEATest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // A skip in SetUp also keeps the test's body from running, so the bodies may count on both
    // directories being there and on small user attributes being kept.
    if (!keepsUserAttributes(root)) GTEST_SKIP() << "no user attributes on " << root;
    tree.makeDir("source", 0755);
    tree.makeDir("target", 0755);
  }

  static std::string driveForm(const std::string& host) { return dos::driveFormOfHost(host); }

  // Copies as the commit does: read the source, write the target.
  void copyAttributes()
  {
    FileEA ea(driveForm(source).c_str());
    ea.WriteEAs(driveForm(target).c_str());
  }

  // Has to stay the first member: the three paths below are initialized from it, and members are
  // initialized in the order of their declaration. The directories behind `source` and `target`
  // are made only in SetUp.
  testsupport::TempTree tree{"easea"};
  const std::string root = tree.root();
  const std::string source = tree.path("source");
  const std::string target = tree.path("target");
};

TEST_F(FileEATest, ASourceWithoutAttributesWritesNothing)
{
  // With nothing held the object can still be written from: the list is a null pointer and the
  // target stays bare.
  FileEA ea(driveForm(source).c_str());
  EXPECT_EQ(ea.pHoldFEA, nullptr);
  EXPECT_EQ(ea.pDelList, nullptr);
  EXPECT_EQ(ea.hasLongName, 0u);
  ea.WriteEAs(driveForm(target).c_str());
  EXPECT_TRUE(attributesOf(target).empty());

  // Nor does a source that does not exist.
  FileEA missing(driveForm(root + "/missing").c_str());
  EXPECT_EQ(missing.pHoldFEA, nullptr);
  EXPECT_EQ(missing.QueryEAs(driveForm(root + "/missing").c_str()), 1);
}

TEST_F(FileEATest, LongNameAndIconTravelTheZeroTerminatedTextDoesNot)
{
  Bytes longName = lengthPreceded(EAT_ASCII, "Projekt Übersicht");
  // The length is given because the data begins with a zero byte, at which a plain C string would
  // end: four bytes and the ten of the text make 14.
  Bytes icon = lengthPreceded(EAT_ICON, Bytes("\x00\x01\x02\xFF icon bits", 14));
  setAttribute(source, ".LONGNAME", longName);
  setAttribute(source, ".ICON", icon);
  setAttribute(source, ".COMMENT", asciiz(0xFFFC, "a zero-terminated text"));

  FileEA ea(driveForm(source).c_str());
  EXPECT_EQ(ea.hasLongName, 1u);
  EXPECT_EQ(ea.longName, IString("Projekt Übersicht"));
  for (const _HoldFEA* held = ea.pHoldFEA; held != nullptr; held = held->next) EXPECT_EQ(held->fEA, 0);
  ea.WriteEAs(driveForm(target).c_str());

  // The whole map is compared, so the test fails on a missing value, a changed one, or a
  // `.COMMENT` that came along.
  std::map<std::string, Bytes> expected{{".LONGNAME", longName}, {".ICON", icon}};
  EXPECT_EQ(attributesOf(target), expected);
  // The held list stays: the same object writes the same onto another path.
  std::string second = root + "/second";
  ASSERT_EQ(mkdir(second.c_str(), 0755), 0);
  ea.WriteEAs(driveForm(second).c_str());
  EXPECT_EQ(attributesOf(second), expected);
}

// Which values reach the target: one source attribute per case.
TEST_F(FileEATest, OnlyValuesThatPassTheirCheckAreCopied)
{
  Bytes mt300 = multiType300();
  // The inner value ends in an item of the unknown type 0x1234, which is walked as zero-terminated
  // text and accepted. The same type as a value of its own is refused, as a case below shows.
  Bytes nested = multiType(2, lengthItem(EAT_ASCII, "a") + multiType(2, textItem(0xFFFC, "x") + textItem(0x1234, "y")));
  struct Case {
    const char* name;
    Bytes value;
    bool copied;
  };
  // A length-preceded value passes only when its length word matches the data exactly, neither 5
  // nor 3 for "text". The 300-byte cases swap bytes 4 and 5, the item count: with 3 the items end
  // at byte 228, with 5 the walk runs out of bytes. A single-type value passes on its type word
  // alone, whatever follows.
  const std::vector<Case> cases{
      {"lp-text", lengthPreceded(EAT_ASCII, "text"), true},
      {"lp-binary", lengthPreceded(EAT_BINARY, Bytes("\0\1\2", 3)), true},
      {"lp-metafile", lengthPreceded(EAT_METAFILE, "meta"), true},
      {"lp-bitmap", lengthPreceded(EAT_BITMAP, "bmp"), true},
      {"lp-empty", lengthPreceded(EAT_ICON, ""), true},
      {"lp-word-one-more", word(EAT_ASCII) + word(5) + "text", false},
      {"lp-word-one-less", word(EAT_ASCII) + word(3) + "text", false},
      {"lp-no-length-word", word(EAT_ASCII) + "x", false},
      {"type-word-only", word(EAT_ASCII), false},
      {"one-byte", "\xFD", false},
      {"asciiz", asciiz(0xFFFC, "text"), false},
      {"asciiz-file-name", asciiz(0xFFEF, "name"), false},
      {"asciiz-ea", asciiz(EAT_EA, "ea"), false},
      {"asn1", asciiz(EAT_ASN1, "asn"), false},
      {"type-0x1234", word(0x1234) + word(4) + "abcd", false},
      {"type-0", word(0) + "text", false},
      {"empty", "", false},
      {"mt-300-exact", mt300, true},
      {"mt-300-ends-earlier", mt300.substr(0, 4) + word(3) + mt300.substr(6), false},
      {"mt-300-ends-later", mt300.substr(0, 4) + word(5) + mt300.substr(6), false},
      {"mt-300-last-item-one-longer", multiType300(1), false},
      {"mt-300-last-item-one-shorter", multiType300(-1), false},
      {"mt-no-items", multiType(0, ""), true},
      {"mt-header-cut", word(EAT_MVMT) + word(0), false},
      {"mt-nested", nested, true},
      {"mt-nested-count-too-high", multiType(2, lengthItem(EAT_ASCII, "a") + multiType(3, textItem(0xFFFC, "x"))),
       false},
      {"mt-text-item-unterminated", multiType(1, word(0xFFFC) + "abc"), false},
      {"mv-single-type", word(EAT_MVST) + word(0) + word(7) + Bytes("\xFF\x00 anything at all", 18), true},
      {"mv-single-type-bare", word(EAT_MVST), true},
  };
  // The attributes lie on one source together, so the test also shows that a refused value does
  // not keep the others from being copied.
  for (const Case& c : cases) setAttribute(source, c.name, c.value);
  copyAttributes();

  std::map<std::string, Bytes> got = attributesOf(target);
  for (const Case& c : cases) {
    auto found = got.find(c.name);
    EXPECT_EQ(found != got.end(), c.copied) << c.name;
    if (found != got.end()) {
      EXPECT_EQ(found->second, c.value) << c.name;
    }
  }
}

TEST_F(FileEATest, LowerCaseLongNameIsCopiedButIsNoLongName)
{
  setAttribute(source, ".longname", lengthPreceded(EAT_ASCII, "lower"));
  FileEA ea(driveForm(source).c_str());
  EXPECT_EQ(ea.hasLongName, 0u);
  char buffer[16] = "untouched";
  EXPECT_EQ(ea.getLongName(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(ea.EAExists(".LONGNAME"), 1);  // found without regard to case
  EXPECT_EQ(ea.EAExists(".longname"), 1);
  // The start of a name is not enough: the whole name has to agree.
  EXPECT_EQ(ea.EAExists(".LONG"), 0);
  ea.WriteEAs(driveForm(target).c_str());
  EXPECT_EQ(attributesOf(target).count(".longname"), 1u);
}

TEST_F(FileEATest, LongNameEndsAtItsFirstZeroAndArrivesInPieces)
{
  setAttribute(source, ".LONGNAME", lengthPreceded(EAT_ASCII, Bytes("Name\0rest", 9)));
  FileEA ea(driveForm(source).c_str());
  ASSERT_EQ(ea.hasLongName, 1u);
  EXPECT_EQ(ea.longName, IString("Name"));
  struct Probe {
    int size;
    Bytes expected;  // the bytes written, then the untouched rest
  };
  // The text with its zero is five bytes, and at most `size` of them are written. With 4 the zero
  // no longer fits and the buffer is left unterminated, yet the call still returns 1, so a caller
  // with a short buffer has to end the text itself.
  for (const Probe& probe : {Probe{6, Bytes("Name\0#", 6)}, Probe{5, Bytes("Name\0#", 6)}, Probe{4, Bytes("Name##", 6)},
                             Probe{1, Bytes("N#####", 6)}, Probe{0, Bytes("######", 6)}}) {
    char buffer[6];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(ea.getLongName(buffer, probe.size), 1);
    EXPECT_EQ(Bytes(buffer, sizeof buffer), probe.expected) << probe.size;
  }

  // A multi-value ".LONGNAME" too short for the two words holds an empty text.
  std::string other = root + "/other";
  ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
  setAttribute(other, ".LONGNAME", word(EAT_MVST));
  FileEA bare(driveForm(other).c_str());
  EXPECT_EQ(bare.hasLongName, 1u);
  EXPECT_EQ(bare.longName, IString());
}

// The target takes the first attribute, refuses the second (a value larger
// than its file system keeps), and never sees the third. The source lies on
// a file system that keeps large values and lists them in the order set.
TEST_F(FileEATest, ATargetThatRefusesTheSecondOfThree)
{
  if (::access("/dev/shm", W_OK) != 0) GTEST_SKIP() << "no large user attributes in /dev/shm";
  testsupport::TempTree roomyTree("easea", "/dev/shm");
  const std::string roomy = roomyTree.root();
  if (!keepsUserAttributes(roomy, 8000)) GTEST_SKIP() << "no large user attributes in /dev/shm";
  // A target that takes such values would refuse nothing, and the test would have nothing to show.
  if (keepsUserAttributes(target, 8000)) GTEST_SKIP() << target << " keeps large values";

  Bytes first = lengthPreceded(EAT_ASCII, "first");
  // 8000 bytes, the size probed above. The single-type word lets the value through its check
  // whatever it contains, so it is held and reaches the target, where the file system is what
  // refuses it.
  Bytes large = word(EAT_MVST) + Bytes(7998, 'L');
  Bytes third = lengthPreceded(EAT_ASCII, "third");
  setAttribute(roomy, "A.FIRST", first);
  setAttribute(roomy, "B.LARGE", large);
  setAttribute(roomy, "C.THIRD", third);
  FileEA ea(driveForm(roomy).c_str());
  std::vector<std::string> order{"A.FIRST", "B.LARGE", "C.THIRD"};
  if (heldNames(ea) != order) GTEST_SKIP() << "/dev/shm lists attributes in another order";

  ea.WriteEAs(driveForm(target).c_str());
  std::map<std::string, Bytes> expected{{"A.FIRST", first}};
  EXPECT_EQ(attributesOf(target), expected);
  EXPECT_EQ(heldNames(ea), order);
}

TEST_F(FileEATest, ARefusingTargetStopsAtOnceAndReportsNothing)
{
  setAttribute(source, "ONE", lengthPreceded(EAT_ASCII, "1"));
  setAttribute(source, "TWO", lengthPreceded(EAT_ASCII, "2"));
  ASSERT_EQ(chmod(target.c_str(), 0555), 0);  // read-only: refused, also for root
  copyAttributes();
  ASSERT_EQ(chmod(target.c_str(), 0755), 0);
  // Two attributes were there to be written, so an empty target shows that neither got through.
  EXPECT_TRUE(attributesOf(target).empty());
}

TEST_F(FileEATest, WordsOfAHeldValue)
{
  setAttribute(source, "V", lengthPreceded(EAT_ICON, Bytes("\x34\x12\x78", 3)));
  FileEA ea(driveForm(source).c_str());
  ASSERT_NE(ea.pHoldFEA, nullptr);
  EXPECT_EQ(FileEA::CurEAType(ea.pHoldFEA), EAT_ICON);
  EXPECT_EQ(FileEA::GetUSHORT(ea.pHoldFEA, 0), EAT_ICON);
  // The index counts words, not bytes, from the start of the value: index 2 is at offset 4, where
  // 34 12 reads as 0x1234, low byte first. Index 3 is at offset 6 of a value of 7 bytes, and a
  // word not wholly inside gives 0.
  EXPECT_EQ(FileEA::GetUSHORT(ea.pHoldFEA, 1), 3);
  EXPECT_EQ(FileEA::GetUSHORT(ea.pHoldFEA, 2), 0x1234);
  EXPECT_EQ(FileEA::GetUSHORT(ea.pHoldFEA, 3), 0);  // only one byte of it lies in the value
  EXPECT_EQ(FileEA::GetUSHORT(ea.pHoldFEA, 1000), 0);
}

// ---- The checks on their own ---------------------------------------------------

TEST(ConvTable, LookupAnswersTheRowOfEachKnownTypeElseTheDefault)
{
  // The last row is the default for unknown types, so the loop stops before it.
  for (unsigned long row = 0; row + 1 < kConvTableRows; ++row)
    EXPECT_EQ(FileEA::LookupEAType(ConvTable[row].type), row) << row;
  // 0x1FFFD has a known type, 0xFFFD, in its low 16 bits: the lookup must compare the whole number
  // and not cut it to a word.
  for (unsigned long type : {0x0000ul, 0x1234ul, 0xFFFFul, 0x1FFFDul})
    EXPECT_EQ(FileEA::LookupEAType(type), kConvTableRows - 1) << type;
  EXPECT_EQ(ConvTable[kConvTableRows - 1].format, fmtAsciiz);
}

TEST(MultiTypeIndex, StaysInsideTheValue)
{
  // 17 bytes: a header of 6, a first item of 6 and a text item of 5. The index is the number of
  // items to step over, so 0 gives offset 6, 1 gives 12 and 2 gives the end.
  Bytes value = multiType(2, lengthItem(EAT_ASCII, "ab") + textItem(0xFFFC, "cd"));
  const char* start = value.data();
  EXPECT_EQ(FileEA::MultiTypeIndex(start, 2, value.size()), start + value.size());
  EXPECT_EQ(FileEA::MultiTypeIndex(start, 1, value.size()), start + 6 + 6);
  EXPECT_EQ(FileEA::MultiTypeIndex(start, 0, value.size()), start + 6);
  EXPECT_EQ(FileEA::MultiTypeIndex(start, 3, value.size()), nullptr);
  EXPECT_EQ(FileEA::MultiTypeIndex(start, 2, value.size() - 1), nullptr);  // the text's zero lies outside
  // A huge index has to end when the bytes run out, without an offset that wraps around on the
  // way.
  EXPECT_EQ(FileEA::MultiTypeIndex(start, ~0ul, value.size()), nullptr);
  for (unsigned long length = 0; length < 6; ++length) EXPECT_EQ(FileEA::MultiTypeIndex(start, 0, length), nullptr);
  EXPECT_EQ(FileEA::MultiTypeIndex(nullptr, 0, 6), nullptr);

  // Every length of a value cut short fails its check, the full one passes.
  for (std::size_t length = 0; length < value.size(); ++length) {
    // The copy holds exactly `length` bytes, so a memory checker can notice a read past the end,
    // which inside the longer `value` would go unseen. For length 0 the pointer may be null.
    std::vector<char> exact(value.begin(), value.begin() + static_cast<long>(length));
    EXPECT_EQ(FileEA::CheckEAIntegrity(exact.data(), length), 0) << length;
  }
  EXPECT_EQ(FileEA::CheckEAIntegrity(value.data(), value.size()), 1);
}

TEST(MultiTypeIndex, DeepNestingIsWalkedWithoutRecursion)
{
  // 10,000 nested values, each holding only the next: 60,006 bytes.
  Bytes value;
  // Headers placed one after another nest by themselves: each announces one item, and the next
  // header is that item.
  for (int i = 0; i < 10000; ++i) value += multiType(1, "");
  value += multiType(0, "");
  EXPECT_EQ(FileEA::CheckEAIntegrity(value.data(), value.size()), 1);
  // One byte short, the innermost header is incomplete, and the failure has to come out through
  // 10,000 levels.
  EXPECT_EQ(FileEA::MultiTypeIndex(value.data(), 1, value.size() - 1), nullptr);
}

TEST(EAValueString, DisplayTexts)
{
  struct Case {
    Bytes value;
    Bytes text;
  };
  // Up to 33 bytes of text are shown whole; a longer text is cut to 30 and gets three dots, 33
  // again. In the case with the umlauts the cut falls after the first byte of the two-byte Ä, and
  // that byte becomes a blank. A length word beyond the value, 40 here, or a missing end zero
  // shows the text up to the value's end.
  const std::vector<Case> cases{
      {lengthPreceded(EAT_ASCII, "short text"), "short text"},
      {lengthPreceded(EAT_METAFILE, "meta"), "meta"},
      {asciiz(0xFFFC, "zero-terminated"), "zero-terminated"},
      {word(EAT_ASN1) + "unterminated", "unterminated"},
      {lengthPreceded(EAT_ASCII, Bytes(33, 'x')), Bytes(33, 'x')},
      {lengthPreceded(EAT_ASCII, Bytes(34, 'x')), Bytes(30, 'x') + "..."},
      {lengthPreceded(EAT_ASCII, Bytes(29, 'x') + "ÄÖÜ"), Bytes(29, 'x') + " ..."},  // the cut half of Ä: a blank
      {word(EAT_ASCII) + word(40) + "runs past the value", "runs past the value"},
      {word(EAT_MVST), "*** Multi-value Single-type ***"},
      {multiType(0, ""), "*** Multi-value Multi-type ***"},
      {lengthPreceded(EAT_ICON, "i"), "*** LP Icon ***"},
      {lengthPreceded(EAT_BITMAP, "b"), "*** LP Bitmap ***"},
      {lengthPreceded(EAT_BINARY, "b"), "*** LP Binary ***"},
      {word(0x1234), "*** Unknown EA type ***"},
      {"\xFD", "*** Unknown EA type ***"},
  };
  for (const Case& c : cases) {
    std::vector<char> exact(c.value.begin(), c.value.end());
    char* text = FileEA::EAValueString(exact.data(), exact.size());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Bytes(text), c.text) << c.value;
    // The text is allocated for the caller, who has to free it with DosFreeMem once it has been
    // compared.
    DosFreeMem(text);
  }
}

}  // namespace
