// The two scans of a pair, the right one taking what the left one read,
// against two scans that each read their own side and look every partner up
// by its path, on random trees: the same entries, in the same order, with
// the same records, reasons and states.
#include "engine/sync2.hpp"

#include "engine/sync2scancache.hpp"
#include "ioc/IStaticText.hpp"
#include "sync2testing.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const std::time_t T = testsupport::baseTime();

// Everything of an entry that a list, a sort or a commit reads, as text.
std::vector<std::string> entriesOf(YSyncChain& chain)
{
  std::vector<std::string> entries;
  for (ChainEntry* entry = chain.first; entry; entry = entry->next) {
    std::string text = entry->subDir.stdString() + "|" + entry->name.stdString() + "|" + std::to_string(entry->why) +
                       "|" + std::to_string(entry->state);
    for (const FILEFINDBUF3* record : {&entry->mine, &entry->partner}) {
      text += "|" + std::string(record->achName) + "/" + std::to_string(record->cchName) + "/" +
              std::to_string(record->cbFile) + "/" + std::to_string(record->cbFileAlloc) + "/" +
              std::to_string(record->attrFile) + "/" + std::to_string(record->lastWriteUtc2s) + "/" +
              std::to_string(record->fdateLastWrite.day) + "." + std::to_string(record->fdateLastWrite.month) + "." +
              std::to_string(record->fdateLastWrite.year) + "/" + std::to_string(record->ftimeLastWrite.hours) + ":" +
              std::to_string(record->ftimeLastWrite.minutes) + ":" + std::to_string(record->ftimeLastWrite.twosecs);
    }
    entries.push_back(text);
  }
  return entries;
}

// A random pair of trees: directories on both sides, on one side only or
// hidden; files in step, newer, older, missing, hidden, with wildcard
// characters or never listed; partners that are links, FIFOs or
// directories.
void buildPair(const testsupport::TempTree& tree, unsigned seed)
{
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<std::string> fileNames = {
      "a.txt", "B.DOC", "c", ".hidden", "st*r", "q?", "TOLVARN.PAR", "long name with blanks.text", "x.y.z", "readme"};
  const std::vector<std::string> dirNames = {"src", "Doc", ".git", "deep", "only", "ex"};
  tree.makeDir("left");
  tree.makeDir("right");
  std::vector<std::string> directories = {""};
  for (std::size_t i = 0; i < directories.size() && directories.size() < 24; ++i) {
    for (const std::string& name : dirNames) {
      if (pick(3) != 0) continue;
      const std::string path = directories[i].empty() ? name : directories[i] + "/" + name;
      const int where = pick(6);
      if (where != 1) tree.makeDir("left/" + path);
      if (where != 2) tree.makeDir("right/" + path);
      if (where == 3) {
        tree.makeLink("right/" + path + "/linked", "../");
      }
      directories.push_back(path);
    }
  }
  for (const std::string& directory : directories) {
    const std::string prefix = directory.empty() ? "" : directory + "/";
    for (const std::string& name : fileNames) {
      const int shape = pick(12);
      const std::string left = "left/" + prefix + name;
      const std::string right = "right/" + prefix + name;
      const bool leftDir = tree.exists("left/" + directory);
      const bool rightDir = tree.exists("right/" + directory);
      const std::time_t when = T + 2 * pick(4);
      const std::string bytes(static_cast<std::size_t>(pick(5000)), 'x');
      switch (shape) {
      case 0: break;
      case 1:
        if (leftDir) tree.writeFile(left, bytes, when);
        break;
      case 2:
        if (rightDir) tree.writeFile(right, bytes, when);
        break;
      case 3:
        if (leftDir) tree.writeFile(left, bytes, when);
        if (rightDir) tree.makeLink(right, "elsewhere");
        break;
      case 4:
        if (leftDir) tree.writeFile(left, bytes, when);
        if (rightDir) ::mkfifo(tree.path(right).c_str(), 0644);
        break;
      case 5:
        if (leftDir) tree.makeDir(left);
        if (rightDir) tree.writeFile(right, bytes, when);
        break;
      default:
        if (leftDir) tree.writeFile(left, bytes, when);
        if (rightDir) tree.writeFile(right, bytes.substr(0, bytes.size() / 2), T + 2 * pick(4));
        break;
      }
    }
  }
}

struct Pair {
  std::vector<std::string> left;
  std::vector<std::string> right;
  std::string leftInfo;
  std::string rightInfo;
};

Pair scanPair(const testsupport::TempTree& tree, ULONG flags, const char* exceptions)
{
  IStaticText leftInfo(1, nullptr, nullptr);
  IStaticText rightInfo(2, nullptr, nullptr);
  YSyncChain left(exceptions);
  YSyncChain right(exceptions);
  left.flags = flags;
  right.flags = flags;
  left.attachInfo(&leftInfo);
  right.attachInfo(&rightInfo);
  left.make_chain(drivePath(tree, "left"), drivePath(tree, "right"), "");
  right.make_chain(drivePath(tree, "right"), drivePath(tree, "left"), "");
  return {entriesOf(left), entriesOf(right), leftInfo.text().stdString(), rightInfo.text().stdString()};
}

TEST(ChainPairScan, SharedReadingsListWhatOneSidedScansList)
{
  const struct {
    ULONG flags;
    const char* exceptions;
  } cases[] = {
      {0, ""},
      {flagNotSubDir, ""},
      {flagIgnoreExceptedSubDir | flagIgnoreCase, "*.TXT \\ex\n\\src\\deep"},
      {flagHideExcepted | flagPreferOther | flagPrefOldCopy | flagPrefDelDel, "c *.doc"},
      {flagPreferThis | flagPrefOldCopy, "\\Doc"},
  };
  for (unsigned seed = 1; seed <= 12; ++seed) {
    testsupport::TempTree tree;
    buildPair(tree, seed);
    for (const auto& each : cases) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", flags " + std::to_string(each.flags));
      Pair reference;
      {
        const sync2scan::OneSidedScans oneSided;
        reference = scanPair(tree, each.flags, each.exceptions);
      }
      const Pair shared = scanPair(tree, each.flags, each.exceptions);
      EXPECT_EQ(shared.left, reference.left);
      EXPECT_EQ(shared.right, reference.right);
      EXPECT_EQ(shared.leftInfo, reference.leftInfo);
      EXPECT_EQ(shared.rightInfo, reference.rightInfo);
    }
  }
}

// The right scan takes the left scan's readings only when it scans the same
// pair reversed with the same flags and patterns, next on the thread; any
// other scan reads the disk, and so sees what changed since.
TEST(ChainPairScan, OnlyTheReversePairTakesTheReadings)
{
  testsupport::TempTree tree;
  tree.writeFile("left/a", "x", T + 2);
  tree.writeFile("right/a", "x", T);
  const IString left = drivePath(tree, "left");
  const IString right = drivePath(tree, "right");
  {
    YSyncChain first("");
    first.make_chain(left, right, "");
    tree.writeFile("right/b", "x", T);
    YSyncChain other("");
    other.flags = flagIgnoreCase;
    other.make_chain(right, left, "");
    EXPECT_EQ(itemsOf(other), (std::vector<std::string>{"無●　　　b"}));
  }
  {
    YSyncChain first("");
    first.make_chain(left, right, "");
    first.make_chain(right, left, "");
    EXPECT_EQ(itemsOf(first), (std::vector<std::string>{"無●　　　b"}));
  }
  {
    YSyncChain first("");
    first.cancel = 1;
    first.make_chain(left, right, "");
    tree.writeFile("right/c", "x", T);
    YSyncChain second("");
    second.make_chain(right, left, "");
    std::vector<std::string> items = itemsOf(second);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"無●　　　b", "無●　　　c"}));
  }
}

}  // namespace
