// The scan against real trees: comparison, reasons and states, preferences,
// exclusion patterns, the names never listed, the walk and its cancel.
#include "engine/sync2.hpp"

#include "ioc/IStaticText.hpp"
#include "sync2testing.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// Builds small file trees with write times set relative to T, scans one side against the other and
// compares the resulting entries as text. An expected item is the reason and state text followed
// by the path below the own root, so one string checks why a file is listed, how it is marked and
// where it lies. Flags, patterns, the info line and an early cancel have to be in place before
// make_chain runs, because the scan reads them as it goes. Most lists are sorted before
// comparison; tests about the order of the walk compare them as they come.
const std::time_t T = testsupport::baseTime();

class ChainScan : public ::testing::Test {
protected:
  // Both roots have to exist: with the partner root absent, a file directly in the own root would
  // get the reason デ instead of 無.
  ChainScan()
  {
    tree.makeDir("left");
    tree.makeDir("right");
  }

  // Scans `own` against `partner` (folders of the tree) into `chain`.
  Items scan(YSyncChain& chain, const char* own, const char* partner)
  {
    chain.make_chain(drivePath(tree, own), drivePath(tree, partner), "");
    return itemsOf(chain);
  }
  // Uses a new chain for each call, so nothing carries over between the cases of a table. Tests
  // that need the entries or the info line afterwards build their own chain.
  Items scanLeft(ULONG flags = 0, const char* exceptions = "")
  {
    YSyncChain chain(exceptions);
    chain.flags = flags;
    return scan(chain, "left", "right");
  }

  testsupport::TempTree tree;
};

// Without flags a file is listed only from the side where it is newer by at least one two-second
// unit. T has to begin such a unit, or T + 1 would fall into the next one.
TEST_F(ChainScan, LastWriteDecidesAndEqualTimesAreListedNowhere)
{
  // Five bytes against eighteen with equal times: size plays no part in the comparison.
  tree.writeFile("left/same.txt", "short", T);
  tree.writeFile("right/same.txt", "a much longer body", T);
  tree.writeFile("left/within.txt", "x", T);
  tree.writeFile("right/within.txt", "x", T + 1);  // the same two-second unit
  tree.writeFile("left/newer.txt", "x", T + 2);    // one unit later counts
  tree.writeFile("right/newer.txt", "x", T);
  tree.writeFile("left/older.txt", "x", T - 3600);
  tree.writeFile("right/older.txt", "x", T);

  EXPECT_EQ(scanLeft(), (Items{"新●　　　newer.txt"}));
  YSyncChain right("");
  EXPECT_EQ(scan(right, "right", "left"), (Items{"新●　　　older.txt"}));
  EXPECT_EQ(right.first->partner.cbFile, 1u) << "the partner's record is kept for reason 1";
}

TEST_F(ChainScan, MissingPartnersGiveTheirReasons)
{
  tree.writeFile("left/x", "file here", T);
  tree.makeDir("right/x");  // a directory of that name is no partner
  tree.writeFile("left/SUB/f.txt", "12345", T);
  tree.makeDir("right/other");
  YSyncChain chain("");
  // SUB is absent on the right, so its file gets デ; x lacks only a partner file in an existing
  // directory and gets 無. The directory "other", found only on the partner side, adds nothing.
  EXPECT_EQ(scan(chain, "left", "right"), (Items{"デ●　　　SUB\\f.txt", "無●　　　x"}));
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) {
    EXPECT_EQ(entry->partner.cbFile, 0u);
    EXPECT_EQ(entry->mine.cbFile, entry->name == "x" ? 9u : 5u);
  }

  // A partner root that does not exist: every file's directory is missing.
  YSyncChain lonely("");
  EXPECT_EQ(scan(lonely, "left", "nowhere"), (Items{"デ●　　　SUB\\f.txt", "デ●　　　x"}));
  // An own root that does not exist contributes nothing.
  YSyncChain none("");
  EXPECT_TRUE(scan(none, "nowhere", "left").empty());
}

// The flags work in combination. PrefOldCopy lets the preferred side's older file be listed (古)
// and drops the newer one from the other side. PrefDelDel turns files that the preferred partner
// lacks into deletions (消), but only together with PreferOther; alone it changes nothing here.
TEST_F(ChainScan, PreferenceRules)
{
  tree.writeFile("left/old.txt", "x", T);
  tree.writeFile("right/old.txt", "x", T + 60);
  tree.writeFile("right/gone.txt", "x", T);
  tree.writeFile("right/DIR/gone.c", "x", T);

  struct Case {
    const char* side;
    ULONG flags;
    Items items;
  };
  const Case cases[] = {
      {"left", flagPreferThis, {}},
      {"left", flagPreferThis | flagPrefOldCopy, {"古●　　　old.txt"}},
      {"left", flagPreferOther | flagPrefOldCopy, {}},
      {"right", flagPreferOther, {"無●　　　gone.txt", "デ●　　　DIR\\gone.c", "新●　　　old.txt"}},
      {"right", flagPreferOther | flagPrefOldCopy, {"無●　　　gone.txt", "デ●　　　DIR\\gone.c"}},
      {"right", flagPreferThis | flagPrefOldCopy, {"無●　　　gone.txt", "デ●　　　DIR\\gone.c", "新●　　　old.txt"}},
      {"right", flagPreferOther | flagPrefDelDel, {"無消　　　gone.txt", "デ消　　　DIR\\gone.c", "新●　　　old.txt"}},
      {"right", flagPrefDelDel, {"無●　　　gone.txt", "デ●　　　DIR\\gone.c", "新●　　　old.txt"}},
  };
  for (const Case& c : cases) {
    YSyncChain chain("");
    chain.flags = c.flags;
    const bool left = std::string(c.side) == "left";
    Items items = scan(chain, left ? "left" : "right", left ? "right" : "left");
    // Directory order is up to the file system and the table is not in byte order, so both lists
    // are sorted before they are compared.
    std::sort(items.begin(), items.end());
    Items expected = c.items;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected) << c.side << " flags " << std::hex << c.flags;
  }
}

// The match is exact in letter case and blanks: "tolvarn.par" and "EA DATA.SF", without the blank
// after the dot, are ordinary files. The pair file is left out in SUB as well as in the root.
TEST_F(ChainScan, NamesNeverListedAreExactlyThePairFileAndTheSystemFiles)
{
  for (const char* name : {"TOLVARN.PAR", "EA DATA. SF", "WP ROOT. SF", "tolvarn.par", "EA DATA.SF"}) {
    tree.writeFile(std::string("left/") + name, "x", T);
  }
  tree.writeFile("left/SUB/TOLVARN.PAR", "x", T);
  Items items = scanLeft();
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (Items{"無●　　　EA DATA.SF", "無●　　　tolvarn.par"}));
}

// A leading dot keeps a directory from being walked but does not keep a file out, and neither does
// the read-only attribute.
TEST_F(ChainScan, HiddenDirectoriesAreNotWalkedHiddenFilesAreExamined)
{
  tree.writeFile("left/.hidden/inside.txt", "x", T);
  tree.writeFile("left/.profile", "x", T);
  tree.writeFile("left/SUB/.rc", "x", T);
  tree.writeFile("left/ro.txt", "x", T);
  tree.makeReadOnly("left/ro.txt");
  Items items = scanLeft();
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (Items{"デ●　　　SUB\\.rc", "無●　　　.profile", "無●　　　ro.txt"}));
}

TEST_F(ChainScan, NotSubDirExaminesOnlyTheRootsOwnFiles)
{
  tree.writeFile("left/SUB/f.txt", "x", T);
  tree.writeFile("left/r.txt", "x", T);
  EXPECT_EQ(scanLeft(flagNotSubDir), (Items{"無●　　　r.txt"}));
}

// Not sorted, because the order is the point. Each directory holds at most one sub-directory and
// one file, so the file system's own order cannot change the result.
TEST_F(ChainScan, TheWalkListsSubDirectoriesBeforeOwnFiles)
{
  tree.writeFile("left/z.txt", "x", T);
  tree.writeFile("left/A/a.txt", "x", T);
  tree.writeFile("left/A/B/b.txt", "x", T);
  EXPECT_EQ(scanLeft(), (Items{"デ●　　　A\\B\\b.txt", "デ●　　　A\\a.txt", "無●　　　z.txt"}));
}

// A pattern has to match a whole directory name, so OBJX\d stays in every case.
// IgnoreExceptedSubDir makes \OBJ stop the walk at any depth; without it the pattern reaches only
// the relative directory OBJ, and SRC\OBJ\b.o stays selected.
TEST_F(ChainScan, DirectoryPatterns)
{
  tree.writeFile("left/OBJ/a.o", "x", T);
  tree.writeFile("left/SRC/OBJ/b.o", "x", T);
  tree.writeFile("left/SRC/c.c", "x", T);
  tree.writeFile("left/OBJX/d", "x", T);
  tree.writeFile("left/root.txt", "x", T);
  tree.writeFile("left/A/B/x", "x", T);
  tree.writeFile("left/A/B/C/y", "x", T);
  tree.writeFile("left/A/z", "x", T);

  struct Case {
    ULONG flags;
    const char* exceptions;
    Items listed;
  };
  // The list with nothing excluded, which is also the expected result when a pattern matches no
  // directory.
  const Items everything = {"デ●　　　A\\B\\C\\y", "デ●　　　A\\B\\x",       "デ●　　　A\\z",     "デ●　　　OBJ\\a.o",
                            "デ●　　　OBJX\\d",    "デ●　　　SRC\\OBJ\\b.o", "デ●　　　SRC\\c.c", "無●　　　root.txt"};
  const Case cases[] = {
      // No directory named OBJ is walked, at any depth.
      {flagHideExcepted | flagIgnoreExceptedSubDir,
       "\\OBJ",
       {"デ●　　　A\\B\\C\\y", "デ●　　　A\\B\\x", "デ●　　　A\\z", "デ●　　　OBJX\\d", "デ●　　　SRC\\c.c",
        "無●　　　root.txt"}},
      // Walked; only the files directly in the relative directory OBJ go.
      {flagHideExcepted,
       "\\OBJ\\",
       {"デ●　　　A\\B\\C\\y", "デ●　　　A\\B\\x", "デ●　　　A\\z", "デ●　　　OBJX\\d", "デ●　　　SRC\\OBJ\\b.o",
        "デ●　　　SRC\\c.c", "無●　　　root.txt"}},
      // Listed unselected while excluded files are shown.
      {0,
       "\\OBJ",
       {"デ●　　　A\\B\\C\\y", "デ●　　　A\\B\\x", "デ●　　　A\\z", "デ○　　　OBJ\\a.o", "デ●　　　OBJX\\d",
        "デ●　　　SRC\\OBJ\\b.o", "デ●　　　SRC\\c.c", "無●　　　root.txt"}},
      // Backslashes only: the root's own files.
      {flagHideExcepted | flagIgnoreExceptedSubDir,
       "\\\\",
       {"デ●　　　A\\B\\C\\y", "デ●　　　A\\B\\x", "デ●　　　A\\z", "デ●　　　OBJ\\a.o", "デ●　　　OBJX\\d",
        "デ●　　　SRC\\OBJ\\b.o", "デ●　　　SRC\\c.c"}},
      // A path pattern matches files directly in A\B and never stops the walk.
      {flagHideExcepted | flagIgnoreExceptedSubDir,
       "\\A\\B",
       {"デ●　　　A\\B\\C\\y", "デ●　　　A\\z", "デ●　　　OBJ\\a.o", "デ●　　　OBJX\\d", "デ●　　　SRC\\OBJ\\b.o",
        "デ●　　　SRC\\c.c", "無●　　　root.txt"}},
      // Letter case counts unless IgnoreCase.
      {flagHideExcepted | flagIgnoreExceptedSubDir, "\\obj", everything},
      {flagHideExcepted | flagIgnoreExceptedSubDir | flagIgnoreCase,
       "\\obj",
       {"デ●　　　A\\B\\C\\y", "デ●　　　A\\B\\x", "デ●　　　A\\z", "デ●　　　OBJX\\d", "デ●　　　SRC\\c.c",
        "無●　　　root.txt"}},
  };
  for (const Case& c : cases) {
    Items items = scanLeft(c.flags, c.exceptions);
    std::sort(items.begin(), items.end());
    Items expected = c.listed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected) << c.exceptions << " flags " << std::hex << c.flags;
  }
}

// File patterns apply at every depth: with IgnoreCase, *.TXT also removes SUB\c.txt. "*" matches
// README although it has no dot, while "?" stands for exactly one character and so matches none of
// these names.
TEST_F(ChainScan, FilePatterns)
{
  tree.writeFile("left/a.txt", "x", T);
  tree.writeFile("left/b.TXT", "x", T);
  tree.writeFile("left/SUB/c.txt", "x", T);
  tree.writeFile("left/keep.c", "x", T);
  tree.writeFile("left/README", "x", T);

  struct Case {
    ULONG flags;
    const char* exceptions;
    Items listed;
  };
  const Case cases[] = {
      {flagHideExcepted, "*.TXT", {"デ●　　　SUB\\c.txt", "無●　　　README", "無●　　　a.txt", "無●　　　keep.c"}},
      {flagHideExcepted | flagIgnoreCase, "*.TXT", {"無●　　　README", "無●　　　keep.c"}},
      // Patterns separated by any white space, line feeds included.
      {flagHideExcepted, " keep.c\n\tREADME\r\n", {"デ●　　　SUB\\c.txt", "無●　　　a.txt", "無●　　　b.TXT"}},
      {flagHideExcepted, "*", {}},
      {flagHideExcepted,
       "?",
       {"デ●　　　SUB\\c.txt", "無●　　　README", "無●　　　a.txt", "無●　　　b.TXT", "無●　　　keep.c"}},
  };
  for (const Case& c : cases) {
    Items items = scanLeft(c.flags, c.exceptions);
    std::sort(items.begin(), items.end());
    Items expected = c.listed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected) << c.exceptions << " flags " << std::hex << c.flags;
  }

  // An excluded file whose deletion is carried over starts marked for deletion.
  YSyncChain chain("*.c");
  chain.flags = flagPreferOther | flagPrefDelDel;
  Items items = scan(chain, "left", "right");
  // Searched for rather than compared as a whole, because the files that *.c does not match are in
  // the list too.
  EXPECT_NE(std::find(items.begin(), items.end(), "無消　　　keep.c"), items.end());
}

TEST_F(ChainScan, TopLevelScanKeepsItsRootsAndTurnsLineFeedsIntoBlanks)
{
  tree.writeFile("left/a", "x", T);
  IStaticText info(1, nullptr, nullptr);
  YSyncChain chain("x.c\ny.c\n");
  chain.attachInfo(&info);
  // The trailing backslash is kept in dir1 and must not show up in the item's path.
  const IString own = drivePath(tree, "left") + "\\";
  const IString partner = drivePath(tree, "right");
  EXPECT_EQ(chain.make_chain(own, partner, ""), 1);
  EXPECT_EQ(chain.exceptList, "x.c y.c ");
  EXPECT_EQ(chain.dir1, own);
  EXPECT_EQ(chain.dir2, partner);
  EXPECT_EQ(itemsOf(chain), (Items{"無●　　　a"}));
  EXPECT_EQ(info.text(), "ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大             1 バイト増加します");

  // A new scan starts from an empty chain.
  tree.writeFile("right/a", "x", T);
  // Both files now have time T, so the entry from the first scan has to go and no new one takes
  // its place.
  chain.make_chain(own, partner, "");
  EXPECT_EQ(chain.QueryNumberOfItems(), 0);
  EXPECT_EQ(info.text(), "該当するﾌｧｲﾙはありません。");
}

// A lookup that treated the names as patterns would go wrong both ways: aXb has the same time and
// would hide a*b, while qZx is 60 seconds older and would make q?x look newer.
TEST_F(ChainScan, WildcardCharactersInNamesAreLookedUpExactly)
{
  // Such names are legal here; the partner "aXb" is not the partner of "a*b".
  tree.writeFile("left/a*b", "x", T);
  tree.writeFile("right/aXb", "x", T);
  tree.writeFile("left/q?x", "x", T);
  tree.writeFile("right/qZx", "x", T - 60);
  tree.writeFile("right/q?x", "x", T);
  Items items = scanLeft();
  EXPECT_EQ(items, (Items{"無●　　　a*b"}));
}

TEST(ChainLookup, ThePartnerPathIsShownAndALookupThatFailsOtherwiseIsAnError)
{
  // Drives A and D are not mapped here, so each lookup fails with 15.
  testsupport::ScopedEnv drives("MIRELKAN_DRIVES", "", dos::reloadDriveMap);

  IStaticText info(1, nullptr, nullptr);
  YSyncChain chain("");
  chain.attachInfo(&info);
  FILEFINDBUF3 record{};
  std::strcpy(record.achName, "X.TXT");
  record.cbFile = 42;
  EXPECT_EQ(chain.addNewChain(record, "A:\\", ""), 1);
  EXPECT_EQ(info.text(), "ﾁｪｯｸ中:A:\\X.TXT");
  std::strcpy(record.achName, "X.C");
  chain.addNewChain(record, "D:\\BACKUP", "\\SRC\\");
  EXPECT_EQ(info.text(), "ﾁｪｯｸ中:D:\\BACKUP\\SRC\\X.C");

  // A failed lookup gives ×, not 無, and the entry still starts selected. The own record keeps its
  // 42 bytes and the partner's size stays zero.
  EXPECT_EQ(itemsOf(chain), (Items{"×●　　　X.TXT", "×●　　　SRC\\X.C"}));
  EXPECT_EQ(chain.first->mine.cbFile, 42u);
  EXPECT_EQ(chain.first->partner.cbFile, 0u);
  // The backslashes around the directory passed in are stripped before it is stored.
  EXPECT_EQ(chain.last->subDir, "SRC");
}

TEST_F(ChainScan, CancelBeforeTheScanLeavesNothingButTheSummary)
{
  tree.writeFile("left/SUB/f", "x", T);
  tree.writeFile("left/g", "x", T);
  IStaticText info(1, nullptr, nullptr);
  YSyncChain chain("");
  chain.attachInfo(&info);
  // make_chain must not clear this byte on entry, or a request made before the scan would be lost.
  // The summary is written even so.
  chain.cancel = 1;
  EXPECT_TRUE(scan(chain, "left", "right").empty());
  EXPECT_EQ(info.text(), "該当するﾌｧｲﾙはありません。");
}

// Whenever the cancel request comes, the scan keeps exactly the entries it
// had found: a beginning of the full walk.
TEST_F(ChainScan, CancelAtAnyMomentKeepsABeginningOfTheWalk)
{
  for (int d = 0; d < 20; ++d) {
    for (int f = 0; f < 20; ++f) {
      tree.writeFile("left/D" + std::to_string(d) + "/f" + std::to_string(f), "x", T);
    }
  }
  YSyncChain full("");
  // The reference walk: the tree does not change afterwards, so each cancelled scan has to meet
  // the files in the same order.
  const Items all = scan(full, "left", "right");
  ASSERT_EQ(all.size(), 400u);
  for (int round = 0; round < 20; ++round) {
    YSyncChain chain("");
    std::thread worker([&] { chain.make_chain(drivePath(tree, "left"), drivePath(tree, "right"), ""); });
    // The wait grows from 0 to 3800 yields over the rounds, to spread the cancel over different
    // moments of the scan.
    for (int spin = 0; spin < round * 200; ++spin) std::this_thread::yield();
    chain.cancel = 1;
    // Until the worker has ended, this thread touches only the cancel byte; the entries may be
    // read only after the join.
    worker.join();
    const Items items = itemsOf(chain);
    // Has to stop the test, because std::equal below takes no end for the second list and would
    // read past it if items were longer.
    ASSERT_LE(items.size(), all.size());
    EXPECT_TRUE(std::equal(items.begin(), items.end(), all.begin())) << "round " << round;
  }
}

}  // namespace

// The preferred side on a drive whose mapped directory is gone (a stick that
// is not mounted): its files are not missing, the lookups fail ("×"), and no
// deletion is carried over, whatever PrefDelDel says.
TEST_F(ChainScan, APreferredSideOnADriveThatIsNotThereCarriesOverNoDeletion)
{
  tree.writeFile("left/a.txt", "x", T);
  tree.writeFile("left/SUB/b.txt", "x", T);
  testsupport::ScopedEnv drives("MIRELKAN_DRIVES", ("Q=" + tree.path("stick")).c_str(), dos::reloadDriveMap);
  YSyncChain chain("");
  // With these flags a file that is really missing on the partner side would be marked 消. The
  // directory behind Q is never created, so each lookup fails instead and both files stay selected
  // with ×, even the one in SUB.
  chain.flags = flagPreferOther | flagPrefDelDel;
  chain.make_chain(drivePath(tree, "left"), "Q:\\", "");
  Items items = itemsOf(chain);
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (Items{"×●　　　SUB\\b.txt", "×●　　　a.txt"}));
}
