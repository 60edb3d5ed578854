// Extended attributes as the host's user attributes: DosEnumAttribute,
// DosQueryPathInfo (FIL_QUERYEASFROMLIST) and DosSetPathInfo (FIL_QUERYEASIZE).
#include "dos/dos.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using testsupport::TempTree;

namespace {

// Fills buffers before a call, so that a byte written where none belongs can be seen.
constexpr BYTE kSentinel = 0xA5;

std::string driveForm(const std::string& host)
{
  return dos::driveFormOfHost(host);
}

void setHostAttribute(const std::string& host, const std::string& name, const std::string& value)
{
  // The host keeps these names in the "user." namespace, and the calls under test use them without
  // that prefix. ASSERT_EQ returns from the function on failure, which is why it has to be void.
  ASSERT_EQ(lsetxattr(host.c_str(), ("user." + name).c_str(), value.data(), value.size(), 0), 0) << name;
}

// The value of user attribute `name`, or "<none>".
std::string hostAttribute(const std::string& host, const std::string& name)
{
  // More than the 64 KiB Linux allows for one value, so a value cannot be refused for want of
  // room.
  std::vector<char> buffer(70000);
  ssize_t got = lgetxattr(host.c_str(), ("user." + name).c_str(), buffer.data(), buffer.size());
  // An attribute that exists with an empty value comes back as "" and so stays distinct from a
  // missing one.
  if (got < 0) return "<none>";
  return std::string(buffer.data(), static_cast<std::size_t>(got));
}

// A directory of its own under $TMPDIR or /tmp, on a file system that keeps
// user attributes; tests skip where it does not.
class EaTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Writes and removes a probe attribute to learn whether the file system keeps them. A skip in
    // SetUp keeps the test body from running.
    if (lsetxattr(root.c_str(), "user.probe", "1", 1, 0) != 0) GTEST_SKIP() << "no user attributes on " << root;
    lremovexattr(root.c_str(), "user.probe");
  }

  std::string makeDirectory(const std::string& name)
  {
    tree.makeDir(name, 0755);
    return tree.path(name);
  }

  TempTree tree;
  // Initialised from tree, so it has to be declared after it.
  const std::string root = tree.root();
};

// ---- DosEnumAttribute ---------------------------------------------------

struct Described {
  BYTE fEA;
  std::string name;
  USHORT cbValue;
};

// Every attribute of `path`, one call per number, as the program asks.
std::vector<Described> enumerateOneByOne(const std::string& path)
{
  std::vector<Described> all;
  // Numbers start at 1. The end shows as a count of 0 with NO_ERROR, not as an error; a real error
  // ends the loop too, so callers check how many they got.
  for (ULONG number = 1;; ++number) {
    // A record takes 9 bytes and its name, 259 for the longest name used here, so one always fits.
    BYTE buffer[500];
    ULONG count = 1;
    APIRET rc = DosEnumAttribute(ENUMEA_REFTYPE_PATH, path.c_str(), number, buffer, sizeof buffer, &count,
                                 ENUMEA_LEVEL_NO_VALUE);
    if (rc != NO_ERROR || count != 1) break;
    const DENA2* record = reinterpret_cast<const DENA2*>(buffer);
    // A record that stands alone has no successor, and its name ends with a zero that cbName does
    // not count.
    EXPECT_EQ(record->oNextEntryOffset, 0u);
    EXPECT_EQ(record->szName[record->cbName], '\0');
    all.push_back({record->fEA, std::string(record->szName, record->cbName), record->cbValue});
  }
  return all;
}

TEST_F(EaTest, EnumAttributeDescribesEachUserAttributeOnce)
{
  std::string dir = makeDirectory("d");
  // The value is 7 bytes, four of header and "abc". The literal is split because a, b and c are
  // hex digits and would otherwise be taken as part of the escape "\x00".
  setHostAttribute(dir, ".LONGNAME",
                   std::string("\xFD\xFF\x03\x00"
                               "abc",
                               7));
  setHostAttribute(dir, "x", "");
  // With "user." in front, 250 characters become 255, the longest attribute name Linux takes.
  setHostAttribute(dir, std::string(250, 'n'), "v");

  std::vector<Described> all = enumerateOneByOne(driveForm(dir));
  ASSERT_EQ(all.size(), 3u);
  // The host lists attributes in an order of its own, so the sizes are looked up by name.
  std::map<std::string, USHORT> sizes;
  for (const Described& d : all) {
    EXPECT_EQ(d.fEA, 0);  // the host keeps no flag byte
    sizes[d.name] = d.cbValue;
  }
  EXPECT_EQ(sizes[".LONGNAME"], 7);
  EXPECT_EQ(sizes["x"], 0);
  EXPECT_EQ(sizes[std::string(250, 'n')], 1);
}

TEST_F(EaTest, EnumAttributePastTheLastAnswersNoEntry)
{
  std::string dir = makeDirectory("d");
  BYTE buffer[64];
  std::memset(buffer, kSentinel, sizeof buffer);
  ULONG count = 1;
  // Asking for number 1 where there is none succeeds with a count of 0 and leaves the buffer
  // untouched. Number 2 after a single attribute, below, answers the same way.
  EXPECT_EQ(DosEnumAttribute(ENUMEA_REFTYPE_PATH, driveForm(dir).c_str(), 1, buffer, sizeof buffer, &count,
                             ENUMEA_LEVEL_NO_VALUE),
            NO_ERROR);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(buffer[0], kSentinel);

  setHostAttribute(dir, "a", "1");
  count = 1;
  EXPECT_EQ(DosEnumAttribute(ENUMEA_REFTYPE_PATH, driveForm(dir).c_str(), 2, buffer, sizeof buffer, &count,
                             ENUMEA_LEVEL_NO_VALUE),
            NO_ERROR);
  EXPECT_EQ(count, 0u);
}

TEST_F(EaTest, EnumAttributeFillsWhatFitsWithAlignedRecords)
{
  std::string dir = makeDirectory("d");
  // Names of one to five letters make records of 10 to 14 bytes, so padding of different lengths
  // is needed between them.
  for (const char* name : {"a", "bb", "ccc", "dddd", "eeeee"}) setHostAttribute(dir, name, "v");
  std::string path = driveForm(dir);

  BYTE buffer[512];
  std::memset(buffer, kSentinel, sizeof buffer);
  // The largest count asks for as many records as the buffer holds; the number delivered comes
  // back in the same variable.
  ULONG count = 0xFFFFFFFF;
  ASSERT_EQ(
      DosEnumAttribute(ENUMEA_REFTYPE_PATH, path.c_str(), 1, buffer, sizeof buffer, &count, ENUMEA_LEVEL_NO_VALUE),
      NO_ERROR);
  ASSERT_EQ(count, 5u);
  std::size_t offset = 0;
  std::size_t firstSize = 0;
  for (ULONG i = 0; i < count; ++i) {
    ASSERT_EQ(offset % 4, 0u);
    const DENA2* record = reinterpret_cast<const DENA2*>(buffer + offset);
    // 9 is the fixed part: four bytes for the offset, one for the flag, one for the name length,
    // two for the value length and the zero after the name. The size is taken from the answer
    // because the host decides which name comes first.
    if (i == 0) firstSize = 9u + record->cbName;
    if (i + 1 == count) {
      EXPECT_EQ(record->oNextEntryOffset, 0u);
      EXPECT_EQ(buffer[offset + 9 + record->cbName], kSentinel);  // nothing behind the last record
    } else {
      // The offset covers the record and its padding: 11 bytes, say, need a step of 12. That it is
      // a multiple of 4 is checked at the top of the next round.
      EXPECT_GE(record->oNextEntryOffset, 9u + record->cbName);
    }
    offset += record->oNextEntryOffset;
  }

  // Room for exactly the first record: one; one byte less: none.
  struct Probe {
    // The room offered to the call. The first record needs no padding when nothing follows it, so
    // firstSize is exactly enough.
    std::size_t size;
    APIRET rc;
    ULONG count;
  };
  for (const Probe& probe : {Probe{firstSize, NO_ERROR, 1}, Probe{firstSize - 1, ERROR_BUFFER_OVERFLOW, 0},
                             Probe{1, ERROR_BUFFER_OVERFLOW, 0}, Probe{0, ERROR_BUFFER_OVERFLOW, 0}}) {
    std::memset(buffer, kSentinel, sizeof buffer);
    count = 0xFFFFFFFF;
    EXPECT_EQ(DosEnumAttribute(ENUMEA_REFTYPE_PATH, path.c_str(), 1, buffer, static_cast<ULONG>(probe.size), &count,
                               ENUMEA_LEVEL_NO_VALUE),
              probe.rc)
        << probe.size;
    EXPECT_EQ(count, probe.count) << probe.size;
    // The first byte past the room offered. It must stay as it was, even for a size of 0.
    EXPECT_EQ(buffer[probe.size], kSentinel) << probe.size;
  }

  // Asking for two from number 4 gives the fourth and fifth.
  count = 2;
  ASSERT_EQ(
      DosEnumAttribute(ENUMEA_REFTYPE_PATH, path.c_str(), 4, buffer, sizeof buffer, &count, ENUMEA_LEVEL_NO_VALUE),
      NO_ERROR);
  // The count limits the records here, not the buffer; number 4 is the first of the two delivered.
  EXPECT_EQ(count, 2u);
}

TEST_F(EaTest, EnumAttributeErrors)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  BYTE buffer[64];
  ULONG count = 1;
  // Sets count back before each call, since the call writes its answer there.
  auto enumerate = [&](ULONG refType, const char* file, ULONG entry, ULONG level) {
    count = 1;
    return DosEnumAttribute(refType, file, entry, buffer, sizeof buffer, &count, level);
  };
  EXPECT_EQ(enumerate(ENUMEA_REFTYPE_PATH, driveForm(dir + "/missing").c_str(), 1, 1), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(enumerate(ENUMEA_REFTYPE_PATH, driveForm(dir + "/missing/deeper").c_str(), 1, 1), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(enumerate(ENUMEA_REFTYPE_PATH, "Q:\\x", 1, 1), ERROR_INVALID_DRIVE);
  // Entry numbers begin at 1, so 0 is a wrong parameter and not an empty answer.
  EXPECT_EQ(enumerate(ENUMEA_REFTYPE_PATH, path.c_str(), 0, 1), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(enumerate(ENUMEA_REFTYPE_PATH, path.c_str(), 1, 2), ERROR_INVALID_LEVEL);
  EXPECT_EQ(enumerate(7, path.c_str(), 1, 1), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(enumerate(ENUMEA_REFTYPE_PATH, nullptr, 1, 1), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosEnumAttribute(ENUMEA_REFTYPE_PATH, path.c_str(), 1, buffer, sizeof buffer, nullptr, 1),
            ERROR_INVALID_PARAMETER);
}

TEST_F(EaTest, SymbolicLinkIsNotFollowed)
{
  std::string dir = makeDirectory("d");
  setHostAttribute(dir, "a", "1");
  std::string link = root + "/link";
  ASSERT_EQ(symlink(dir.c_str(), link.c_str()), 0);
  // The directory behind the link has an attribute, so an empty list shows that the link itself
  // was asked.
  EXPECT_TRUE(enumerateOneByOne(driveForm(link)).empty());

  std::vector<BYTE> list(64, 0);
  FEA2LIST* fea = reinterpret_cast<FEA2LIST*>(list.data());
  // The list length counts itself: 4 bytes for it, 8 for the head of the record, 2 for "b" and its
  // zero and 1 for the value, 15 in all.
  fea->cbList = 4 + 8 + 2 + 1;
  fea->list[0].cbName = 1;
  fea->list[0].cbValue = 1;
  std::memcpy(fea->list[0].szName, "b\0x", 3);
  EAOP2 op{nullptr, fea, 0};
  EXPECT_EQ(DosSetPathInfo(driveForm(link).c_str(), FIL_QUERYEASIZE, &op, sizeof op, DSPI_WRTTHRU),
            ERROR_ACCESS_DENIED);
  // Reading the directory directly shows that the refused call did not write through the link
  // before it failed.
  EXPECT_EQ(hostAttribute(dir, "b"), "<none>");
}

// ---- Lists built byte by byte, as the program builds them ---------------

// A name list of one name: list length = name length + 10.
std::vector<BYTE> nameList(const std::string& name)
{
  // The 10 bytes are the list length (4), the offset of the next record (4), the name length (1)
  // and the zero after the name (1). "ICON" makes a list of 14. Offset and zero come from the
  // vector being filled with zeros.
  std::vector<BYTE> list(name.size() + 10, 0);
  ULONG length = static_cast<ULONG>(list.size());
  std::memcpy(list.data(), &length, 4);
  list[8] = static_cast<BYTE>(name.size());
  std::memcpy(list.data() + 9, name.data(), name.size());
  return list;
}

// A full-attribute list of one attribute: list length 14 + name + value; the
// value at byte 13 + name length.
std::vector<BYTE> fullList(const std::string& name, const std::string& value, BYTE flag = 0)
{
  // Of the 14, the list length takes 4, the head of the record 8 and the zero after the name 1;
  // the last is a spare byte behind the value. "ICON" with 9 bytes of value makes 27, with the
  // value from byte 17 on.
  std::vector<BYTE> list(14 + name.size() + value.size(), 0);
  ULONG length = static_cast<ULONG>(list.size());
  USHORT valueLength = static_cast<USHORT>(value.size());
  std::memcpy(list.data(), &length, 4);
  list[8] = flag;
  list[9] = static_cast<BYTE>(name.size());
  // Copied as bytes, so neither alignment nor the type of the buffer matters.
  std::memcpy(list.data() + 10, &valueLength, 2);
  std::memcpy(list.data() + 12, name.data(), name.size());
  std::memcpy(list.data() + 13 + name.size(), value.data(), value.size());
  return list;
}

APIRET setList(const std::string& path, std::vector<BYTE>& list, ULONG* oError = nullptr)
{
  // oError starts as 0xFFFF, which is no offset in these lists, so a test can tell the value the
  // call stored from one left alone.
  EAOP2 op{nullptr, reinterpret_cast<FEA2LIST*>(list.data()), 0xFFFF};
  APIRET rc = DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &op, sizeof op, DSPI_WRTTHRU);
  if (oError != nullptr) *oError = op.oError;
  return rc;
}

TEST_F(EaTest, OneAttributeRoundTripInTheProgramsLayout)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  std::string value(
      "\xF9\xFF\x05\x00"
      "icon!",
      9);
  // The flag byte 0x80 is accepted but comes back as 0 below.
  std::vector<BYTE> set = fullList("ICON", value, 0x80);
  ASSERT_EQ(setList(path, set), NO_ERROR);
  EXPECT_EQ(hostAttribute(dir, "ICON"), value);

  std::vector<BYTE> names = nameList("ICON");
  // 27 bytes of room for this name and value and 8 more behind it that must keep the sentinel.
  std::vector<BYTE> received(14 + 4 + value.size() + 8, kSentinel);
  ULONG room = static_cast<ULONG>(14 + 4 + value.size());
  // On the way in, cbList tells the call how much room there is; on the way out it holds the
  // length used.
  std::memcpy(received.data(), &room, 4);
  EAOP2 op{reinterpret_cast<GEA2LIST*>(names.data()), reinterpret_cast<FEA2LIST*>(received.data()), 0};
  ASSERT_EQ(DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op), NO_ERROR);
  const FEA2LIST* got = reinterpret_cast<const FEA2LIST*>(received.data());
  // 13 + 4 + 9 is 26, one less than the room, as the answer has no spare byte.
  EXPECT_EQ(got->cbList, 13u + 4 + value.size());
  EXPECT_EQ(got->list[0].oNextEntryOffset, 0u);
  EXPECT_EQ(got->list[0].fEA, 0);  // not kept by the host
  EXPECT_EQ(got->list[0].cbName, 4);
  EXPECT_EQ(got->list[0].cbValue, value.size());
  // Byte 12 is where the name starts: 4 of list length and 8 of record head. Five characters are
  // compared to include the zero.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(received.data()) + 12, 5), std::string("ICON\0", 5));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(received.data()) + 13 + 4, value.size()), value);
  EXPECT_EQ(received[room], kSentinel);
}

TEST_F(EaTest, QueryPathInfoRoomProbes)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  setHostAttribute(dir, "N", "12345");
  std::vector<BYTE> names = nameList("N");
  // 4 of list length, 8 of head, 1 of name, its zero and 5 of value: 19. One byte less must
  // already fail.
  std::size_t needed = 13 + 1 + 5;
  struct Probe {
    std::size_t room;
    APIRET rc;
  };
  for (const Probe& probe :
       {Probe{needed, NO_ERROR}, Probe{needed - 1, ERROR_BUFFER_OVERFLOW}, Probe{13, ERROR_BUFFER_OVERFLOW},
        Probe{4, ERROR_BUFFER_OVERFLOW}, Probe{0, ERROR_BUFFER_OVERFLOW}}) {
    std::vector<BYTE> received(needed + 8, kSentinel);
    ULONG room = static_cast<ULONG>(probe.room);
    std::memcpy(received.data(), &room, 4);
    EAOP2 op{reinterpret_cast<GEA2LIST*>(names.data()), reinterpret_cast<FEA2LIST*>(received.data()), 0};
    EXPECT_EQ(DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op), probe.rc) << probe.room;
    // The first four bytes carry the length itself and may change even when the room is smaller,
    // so the check starts at byte 4 or at the end of the room, whichever is later.
    for (std::size_t i = std::max<std::size_t>(probe.room, 4); i < received.size(); ++i)
      ASSERT_EQ(received[i], kSentinel) << "room " << probe.room << " byte " << i;
  }
}

TEST_F(EaTest, QueryPathInfoSeveralNamesAndAMissingOne)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  setHostAttribute(dir, "A", "one");
  setHostAttribute(dir, "LONGER", "three");

  // Three records, each on a 4-byte boundary: "A", "MISSING", "LONGER".
  std::vector<BYTE> names(64, 0);
  std::size_t offset = 4;
  BYTE* previous = nullptr;
  for (const std::string name : {"A", "MISSING", "LONGER"}) {
    // The offset to the next record is the distance from the start of this one, known only once
    // the next is placed. The last record keeps 0, which ends the list.
    if (previous != nullptr) {
      ULONG next = static_cast<ULONG>(names.data() + offset - previous);
      std::memcpy(previous, &next, 4);
    }
    previous = names.data() + offset;
    names[offset + 4] = static_cast<BYTE>(name.size());
    std::memcpy(names.data() + offset + 5, name.c_str(), name.size() + 1);
    // Rounds up to the next multiple of 4. The record of "A" starts at 4 and ends at 11, so
    // "MISSING" starts at 12; that one ends at 25, so "LONGER" starts at 28 and the list is 40
    // bytes long.
    offset = (offset + 5 + name.size() + 1 + 3) & ~std::size_t{3};
  }
  ULONG total = static_cast<ULONG>(offset);
  std::memcpy(names.data(), &total, 4);

  std::vector<BYTE> received(256, kSentinel);
  ULONG room = 200;
  std::memcpy(received.data(), &room, 4);
  EAOP2 op{reinterpret_cast<GEA2LIST*>(names.data()), reinterpret_cast<FEA2LIST*>(received.data()), 0};
  ASSERT_EQ(DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op), NO_ERROR);

  std::vector<std::pair<std::string, std::string>> got;
  std::size_t at = 4;
  for (;;) {
    // The records of the answer must lie on 4-byte boundaries too, although values of any length
    // come between them.
    ASSERT_EQ(at % 4, 0u);
    const FEA2* record = reinterpret_cast<const FEA2*>(received.data() + at);
    const char* name = reinterpret_cast<const char*>(received.data() + at + 8);
    got.emplace_back(std::string(name, record->cbName), std::string(name + record->cbName + 1, record->cbValue));
    if (record->oNextEntryOffset == 0) {
      // The total ends with the last value: padding counts between records but not behind the last
      // one.
      EXPECT_EQ(reinterpret_cast<const FEA2LIST*>(received.data())->cbList, at + 9 + record->cbName + record->cbValue);
      break;
    }
    at += record->oNextEntryOffset;
  }
  // The answer keeps the order asked for, and a missing attribute gets a record with an empty
  // value. A caller cannot tell it from one that exists and is empty.
  std::vector<std::pair<std::string, std::string>> expected{{"A", "one"}, {"MISSING", ""}, {"LONGER", "three"}};
  EXPECT_EQ(got, expected);
}

TEST_F(EaTest, QueryPathInfoRefusesBadNameLists)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  std::vector<BYTE> received(64, 0);
  auto query = [&](std::vector<BYTE>& names, ULONG& oError) {
    // The room is entered anew each time, since an earlier answer may have replaced it with its
    // own length.
    ULONG room = 64;
    std::memcpy(received.data(), &room, 4);
    EAOP2 op{reinterpret_cast<GEA2LIST*>(names.data()), reinterpret_cast<FEA2LIST*>(received.data()), 0xFFFF};
    APIRET rc = DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op);
    oError = op.oError;
    return rc;
  };
  ULONG oError = 0;

  std::vector<BYTE> runsPastItsLength = nameList("NAME");
  runsPastItsLength[8] = 40;  // the name would leave the list
  EXPECT_EQ(query(runsPastItsLength, oError), ERROR_EA_LIST_INCONSISTENT);
  // The offset of the faulty record from the start of the list: the first one comes right after
  // the 4 bytes of list length.
  EXPECT_EQ(oError, 4u);

  // The list is well formed and only its name is empty, so the answer speaks of the name and not
  // of the list.
  std::vector<BYTE> emptyName = nameList("");
  EXPECT_EQ(query(emptyName, oError), ERROR_INVALID_EA_NAME);

  // The length says 3 but a zero stands in the middle. Passed on as a C string the name would
  // become "A", another attribute.
  std::vector<BYTE> zeroInside = nameList(std::string("A\0B", 3));
  EXPECT_EQ(query(zeroInside, oError), ERROR_INVALID_EA_NAME);

  std::vector<BYTE> nextOutside = nameList("A");
  // Counted from the record at byte 4 this leads to byte 204, far outside a list of 11 bytes.
  ULONG next = 200;
  std::memcpy(nextOutside.data() + 4, &next, 4);
  EXPECT_EQ(query(nextOutside, oError), ERROR_EA_LIST_INCONSISTENT);

  // There is no name list at all, which is a wrong parameter and not an inconsistent list.
  EAOP2 op{nullptr, reinterpret_cast<FEA2LIST*>(received.data()), 0};
  EXPECT_EQ(DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryPathInfo(path.c_str(), 1, &op, sizeof op), ERROR_INVALID_LEVEL);
  std::vector<BYTE> names = nameList("A");
  EXPECT_EQ(query(names, oError), NO_ERROR);
  // Names the missing file while op still has no name list: the parameter is checked before the
  // path. With the list put in below, the same path gives ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(DosQueryPathInfo(driveForm(dir + "/missing").c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op),
            ERROR_INVALID_PARAMETER);
  op.fpGEA2List = reinterpret_cast<GEA2LIST*>(names.data());
  EXPECT_EQ(DosQueryPathInfo(driveForm(dir + "/missing").c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op),
            ERROR_FILE_NOT_FOUND);
}

// ---- DosSetPathInfo -------------------------------------------------------

TEST_F(EaTest, SetPathInfoSetsReplacesAndRemoves)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  std::vector<BYTE> first = fullList("K", "first");
  ASSERT_EQ(setList(path, first), NO_ERROR);
  // Shorter than the value before it, so any rest of "first" that stayed behind would show.
  std::vector<BYTE> second = fullList("K", "2");
  ASSERT_EQ(setList(path, second), NO_ERROR);
  EXPECT_EQ(hostAttribute(dir, "K"), "2");

  // An empty value means removal, so this call cannot store an attribute that is merely empty.
  std::vector<BYTE> removal = fullList("K", "");
  ASSERT_EQ(removal.size(), 13u + 1 + 1);  // removal list: 13 + name length, plus the spare byte
  EXPECT_EQ(setList(path, removal), NO_ERROR);
  EXPECT_EQ(hostAttribute(dir, "K"), "<none>");
  EXPECT_EQ(setList(path, removal), NO_ERROR);  // removing what is not there

  // Names keep their letter case: ".longname" and ".LONGNAME" are two.
  std::vector<BYTE> lower = fullList(".longname", "l");
  std::vector<BYTE> upper = fullList(".LONGNAME", "U");
  ASSERT_EQ(setList(path, lower), NO_ERROR);
  ASSERT_EQ(setList(path, upper), NO_ERROR);
  EXPECT_EQ(hostAttribute(dir, ".longname"), "l");
  EXPECT_EQ(hostAttribute(dir, ".LONGNAME"), "U");

  // A file as well as a directory; the value may hold any byte.
  std::string file = root + "/f";
  // Only makes the file; the descriptor is closed at once.
  close(open(file.c_str(), O_CREAT | O_WRONLY, 0644));
  // Zeros and high bytes inside the value need the explicit length of 7; a value cut at its first
  // zero would have only three.
  std::string binary("\xFE\xFF\x03\x00\x00\x01\xFF", 7);
  std::vector<BYTE> onFile = fullList("BIN", binary);
  ASSERT_EQ(setList(driveForm(file), onFile), NO_ERROR);
  EXPECT_EQ(hostAttribute(file, "BIN"), binary);
}

TEST_F(EaTest, SetPathInfoStopsAtTheFirstRefusal)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  // Three records; the second's name is longer than the host keeps.
  std::string names[3] = {"ONE", std::string(251, 'L'), "THREE"};
  // Filled with zeros, which supplies the flag bytes, the zeros after the names and the offset 0
  // that ends the list.
  std::vector<BYTE> list(4096, 0);
  std::size_t offset = 4;
  std::size_t offsets[3];
  for (int i = 0; i < 3; ++i) {
    offsets[i] = offset;
    BYTE* record = list.data() + offset;
    // Byte 5 of a record is its name length. With "user." in front the second name has 256
    // characters, one more than Linux allows, while the list around it is well formed.
    record[5] = static_cast<BYTE>(names[i].size());
    USHORT valueLength = 1;
    std::memcpy(record + 6, &valueLength, 2);
    std::memcpy(record + 8, names[i].c_str(), names[i].size() + 1);
    record[8 + names[i].size() + 1] = static_cast<BYTE>('1' + i);
    // Eight bytes of head, the name, its zero and one byte of value. "ONE" runs from 4 to 17, so
    // the second record starts at 20; that one ends at 281 and the third starts at 284.
    std::size_t end = offset + 8 + names[i].size() + 2;
    std::size_t next = (end + 3) & ~std::size_t{3};
    if (i < 2) {
      ULONG step = static_cast<ULONG>(next - offset);
      std::memcpy(record, &step, 4);
    }
    offset = next;
  }
  ULONG total = static_cast<ULONG>(offset);
  std::memcpy(list.data(), &total, 4);

  ULONG oError = 0;
  EXPECT_EQ(setList(path, list, &oError), ERROR_INVALID_EA_NAME);
  // Points at the record that was refused, at byte 20.
  EXPECT_EQ(oError, offsets[1]);
  // The list is applied in order and not undone: what came before the refusal stays, and what
  // follows is never reached.
  EXPECT_EQ(hostAttribute(dir, "ONE"), "1");
  EXPECT_EQ(hostAttribute(dir, "THREE"), "<none>");
}

TEST_F(EaTest, SetPathInfoChecksTheWholeListFirst)
{
  std::string dir = makeDirectory("d");
  std::string path = driveForm(dir);
  std::vector<BYTE> list = fullList("GOOD", "v");
  // Counted from the record at byte 4, so the next record starts at byte 20.
  ULONG next = 16;  // points into the list, but the record there runs past its end
  std::memcpy(list.data() + 4, &next, 4);
  list.resize(list.size() + 8, 0);
  ULONG total = static_cast<ULONG>(list.size());
  std::memcpy(list.data(), &total, 4);
  // The name length of that second record, at byte 25. 200 runs far past the 27 bytes the list has
  // after the resize.
  list[4 + 16 + 5] = 200;
  ULONG oError = 0;
  EXPECT_EQ(setList(path, list, &oError), ERROR_EA_LIST_INCONSISTENT);
  EXPECT_EQ(oError, 20u);
  // "GOOD" comes first and is itself in order, yet it is not set. A broken list is found before
  // the first write, unlike a name the host refuses, which shows up only in the middle.
  EXPECT_EQ(hostAttribute(dir, "GOOD"), "<none>");

  std::vector<BYTE> tooShort = fullList("GOOD", "value");
  // The buffer has 23 bytes, but the length given ends inside the name, which starts at byte 12
  // and needs four.
  total = 14;  // shorter than its own record
  std::memcpy(tooShort.data(), &total, 4);
  EXPECT_EQ(setList(path, tooShort), ERROR_EA_LIST_INCONSISTENT);

  std::vector<BYTE> noName = fullList("", "v");
  EXPECT_EQ(setList(path, noName), ERROR_INVALID_EA_NAME);

  // A list of nothing but its own length is valid and changes nothing.
  std::vector<BYTE> empty(4, 0);
  total = 4;
  std::memcpy(empty.data(), &total, 4);
  EXPECT_EQ(setList(path, empty), NO_ERROR);
}

TEST_F(EaTest, SetPathInfoRefusals)
{
  std::string dir = makeDirectory("d");
  std::vector<BYTE> list = fullList("A", "v");
  struct Case {
    std::string path;
    APIRET rc;
  };
  std::string readOnly = makeDirectory("ro");
  // The write bits go only after the directory is made. For root the host would ignore them, so
  // the refusal has to rest on the mode itself.
  ASSERT_EQ(chmod(readOnly.c_str(), 0555), 0);
  for (const Case& c : {Case{driveForm(readOnly), ERROR_ACCESS_DENIED},  // refused also for root
                        Case{driveForm(dir + "/missing"), ERROR_FILE_NOT_FOUND},
                        Case{driveForm(dir + "/no/such"), ERROR_PATH_NOT_FOUND}, Case{"Q:\\x", ERROR_INVALID_DRIVE},
                        // A file system without user attributes refuses them.
                        Case{"C:\\proc\\self\\comm", ERROR_EAS_NOT_SUPPORTED}}) {
    EXPECT_EQ(setList(c.path, list), c.rc) << c.path;
  }
  // A refusal must not come after the attribute has been written.
  EXPECT_EQ(hostAttribute(readOnly, "A"), "<none>");

  EAOP2 op{nullptr, reinterpret_cast<FEA2LIST*>(list.data()), 0};
  std::string path = driveForm(dir);
  EXPECT_EQ(DosSetPathInfo(path.c_str(), 1, &op, sizeof op, 0), ERROR_INVALID_LEVEL);
  // One byte less than the structure is refused, so the size passed has to cover all of EAOP2.
  EXPECT_EQ(DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &op, sizeof op - 1, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &op, sizeof op, 0x01), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &op, sizeof op, 0), NO_ERROR);  // without write-through
  // The list that failed in every call before is stored now, which shows that the level, the size
  // and the flag were what those calls were refused for.
  EXPECT_EQ(hostAttribute(dir, "A"), "v");
}

}  // namespace
