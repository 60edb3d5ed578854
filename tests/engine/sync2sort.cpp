// Sorting: the order of the bubble procedure, ties included, proved against
// a literal reference of the procedure on many random chains.
#include "engine/sync2.hpp"

#include "sync2testing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <random>
#include <string>
#include <vector>

namespace {

// --- The procedure as written: passes of neighbour swaps over the links ------

IString literalExtension(const IString& name)
{
  // Dots become blanks, so a blank inside the name splits it as well: "A.TXT.BAK" gives "BAK", and
  // "my file", which has no dot, gives "file".
  IString words(name);
  words.translate(".", " ");
  const std::size_t count = words.numWords();
  // A lone word is the name itself, so "README" and ".profile" both get an empty key and sort
  // before every real extension.
  if (count == 1) return IString();
  return words.word(count);
}

using Decision = std::function<bool(const ChainEntry& earlier, const ChainEntry& later)>;

void bubble(YSyncChain& chain, const Decision& swap)
{
  // Pass n makes at most n comparisons, since each earlier pass has settled one more entry at the
  // end. There must be no early exit and no change to the number of passes: a decision that also
  // swaps equal keys never comes to rest, so the final order of ties depends on exactly how many
  // passes run.
  for (LONG n = chain.count - 1; n >= 1; --n) {
    ChainEntry* before = nullptr;
    ChainEntry* current = chain.first;
    for (LONG i = 0; i < n; ++i) {
      ChainEntry* later = current->next;
      if (!later) break;
      if (swap(*current, *later)) {
        // Without a predecessor the pair stands at the head, so the chain's first pointer has to
        // move instead of a next link.
        if (before) {
          before->next = later;
        } else {
          chain.first = later;
        }
        // The order matters: current must take over later's successor before later is pointed back
        // at current, or the rest of the chain would be lost. The chain's last pointer is not
        // touched, so the result is to be read through the links.
        current->next = later->next;
        later->next = current;
        // After a swap, current stays in hand and meets its new neighbour next; only the entry
        // before it has changed.
        before = later;
        continue;
      }
      before = current;
      current = later;
    }
  }
}

void referenceSort(YSyncChain& chain)
{
  const UCHAR key = chain.sortKey;
  // Any other key returns before the grouping below, so the directory flag alone moves nothing.
  if (key != sortName && key != sortExt && key != sortSize) return;
  const bool reversed = (chain.flags & flagDecending) != 0;
  bubble(chain, [&](const ChainEntry& a, const ChainEntry& b) {
    bool greater = false;
    if (key == sortName) greater = a.name > b.name;
    if (key == sortExt) greater = literalExtension(a.name) > literalExtension(b.name);
    if (key == sortSize) greater = a.mine.cbFile > b.mine.cbFile;
    // Reversing negates "greater" instead of exchanging the operands, so equal keys swap too. With
    // three equal entries A B C the first pass gives B C A and the second C B A.
    return reversed ? !greater : greater;
  });
  // Grouping has to come second. Its strict comparison never swaps entries of one directory, so
  // the order made by the key survives within each group.
  if ((chain.flags & flagDispBySubDir) != 0) {
    bubble(chain, [](const ChainEntry& a, const ChainEntry& b) { return a.subDir < b.subDir; });
  }
}

std::vector<const ChainEntry*> linksOf(const YSyncChain& chain)
{
  // Follows the next links alone, independent of the chain's count and last pointer, so an entry
  // dropped by relinking shows up as a shorter list.
  std::vector<const ChainEntry*> order;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) order.push_back(entry);
  return order;
}

// The size stands before the directory here, while appendEntry takes the directory first.
struct Sample {
  const char* name;
  ULONGLONG size;
  const char* subDir;
};

std::vector<std::string> sortedNames(std::vector<Sample> samples, UCHAR key, ULONG flags)
{
  YSyncChain chain("");
  for (const Sample& s : samples) appendEntry(chain, s.name, s.subDir, s.size);
  // Flags and key are set directly, after the entries are linked, so that the one sort() below
  // works on the untouched scan order.
  chain.flags = flags;
  chain.sortKey = key;
  chain.sort();
  return namesOf(chain);
}

// --- Case by case: the exact order of the bubble procedure, equal keys included

TEST(ChainSort, FewerThanTwoEntriesStayAsTheyAre)
{
  EXPECT_TRUE(sortedNames({}, sortName, 0).empty());
  EXPECT_EQ(sortedNames({{"B", 0, ""}}, sortName, flagDecending | flagDispBySubDir), (std::vector<std::string>{"B"}));
}

TEST(ChainSort, AscendingKeepsEqualKeysInOrderDescendingSwapsThem)
{
  const std::vector<Sample> equal = {{"A", 5, ""}, {"B", 5, ""}, {"C", 5, ""}};
  EXPECT_EQ(sortedNames(equal, sortSize, 0), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(sortedNames(equal, sortSize, flagDecending), (std::vector<std::string>{"C", "B", "A"}));
  // A1 and A2 swap in the first pass and swap back in the second.
  EXPECT_EQ(sortedNames({{"A1", 1, ""}, {"A2", 1, ""}, {"B", 0, ""}}, sortSize, flagDecending),
            (std::vector<std::string>{"A1", "A2", "B"}));
}

TEST(ChainSort, NamesCompareAsUnsignedBytes)
{
  // "Z" is 0x5A and "a" is 0x61, so capitals come before small letters.
  EXPECT_EQ(sortedNames({{"alpha", 0, ""}, {"Zeta", 0, ""}}, sortName, 0), (std::vector<std::string>{"Zeta", "alpha"}));
  EXPECT_EQ(sortedNames({{"A.TXT.BAK", 0, ""}, {"A.TXT", 0, ""}}, sortName, 0),
            (std::vector<std::string>{"A.TXT", "A.TXT.BAK"}));
  // UTF-8 lead bytes are above every ASCII byte.
  EXPECT_EQ(sortedNames({{"日本", 0, ""}, {"z", 0, ""}}, sortName, 0), (std::vector<std::string>{"z", "日本"}));
}

TEST(ChainSort, ExtensionIsTheLastWordOnceDotsAreBlanks)
{
  // Keys: "", "MAK", "C", "", "txt", "file".
  EXPECT_EQ(sortedNames({{"README", 0, ""},
                         {"MAKE.MAK", 0, ""},
                         {"A.B.C", 0, ""},
                         {".profile", 0, ""},
                         {"my file.txt", 0, ""},
                         {"my file", 0, ""}},
                        sortExt, 0),
            (std::vector<std::string>{"README", ".profile", "A.B.C", "MAKE.MAK", "my file", "my file.txt"}));
}

TEST(ChainSort, SizesAreSixtyFourBit)
{
  // The sizes are 2^32 and 2^32 - 1. Cut to 32 bits the first would be 0, and "big" would wrongly
  // stay in front.
  EXPECT_EQ(sortedNames({{"big", 4294967296ULL, ""}, {"small", 4294967295ULL, ""}}, sortSize, 0),
            (std::vector<std::string>{"small", "big"}));
}

TEST(ChainSort, GroupingOrdersDirectoriesDescendingRootLast)
{
  // The backslash (0x5C) is above "2" (0x32), so "DOC\OLD" ranks over "DOC2", and both rank over
  // their prefix "DOC". The empty root name is the least and ends up last.
  const std::vector<Sample> samples = {{"r", 0, ""},      {"b", 0, "BIN"},      {"d", 0, "DOC"},
                                       {"d2", 0, "DOC2"}, {"o", 0, "DOC\\OLD"}, {"a", 0, "BIN"}};
  EXPECT_EQ(sortedNames(samples, sortName, flagDispBySubDir),
            (std::vector<std::string>{"DOC\\OLD\\o", "DOC2\\d2", "DOC\\d", "BIN\\a", "BIN\\b", "r"}));
  // Reversed: the groups keep their order, the names within them reverse.
  EXPECT_EQ(sortedNames(samples, sortName, flagDispBySubDir | flagDecending),
            (std::vector<std::string>{"DOC\\OLD\\o", "DOC2\\d2", "DOC\\d", "BIN\\b", "BIN\\a", "r"}));
}

TEST(ChainSort, NoKeyAndSortNoneLeaveTheOrder)
{
  // The order b, a, c over X, root, Y is changed both by a name sort and by grouping, so either
  // one running by mistake would show.
  const std::vector<Sample> samples = {{"b", 0, "X"}, {"a", 0, ""}, {"c", 0, "Y"}};
  const std::vector<std::string> scanOrder = {"X\\b", "a", "Y\\c"};
  EXPECT_EQ(sortedNames(samples, sortUnset, flagDispBySubDir | flagDecending), scanOrder);
  EXPECT_EQ(sortedNames(samples, sortNone, flagDispBySubDir), scanOrder);

  YSyncChain chain("");
  for (const Sample& s : samples) appendEntry(chain, s.name, s.subDir, s.size);
  chain.SortByName();
  EXPECT_EQ(chain.sortKey, sortName);
  EXPECT_EQ(namesOf(chain), (std::vector<std::string>{"a", "X\\b", "Y\\c"}));
  // Dropping the key does not bring back the scan order: the chain stays as the name sort left it,
  // even with grouping now asked for.
  chain.SortNone();
  chain.flags = flagDispBySubDir;
  chain.sort();
  EXPECT_EQ(namesOf(chain), (std::vector<std::string>{"a", "X\\b", "Y\\c"}));
  EXPECT_EQ(chain.sortKey, sortNone);
}

TEST(ChainSort, TheSetterSortsAndTheLinksStayOnePath)
{
  YSyncChain chain("");
  appendEntry(chain, "b", "", 2);
  appendEntry(chain, "c", "", 1);
  appendEntry(chain, "a", "", 3);
  chain.SetCursorByNumber(1);  // on "c"
  chain.SortBySize();
  EXPECT_EQ(namesOf(chain), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(chain.last->next, nullptr);
  // The last pointer must name the very entry at which the links end.
  EXPECT_EQ(chain.last, linksOf(chain).back());
  EXPECT_EQ(chain.QueryNumberOfItems(), 3);
  chain.SortByExt();  // all extensions empty: the order stays
  EXPECT_EQ(namesOf(chain), (std::vector<std::string>{"c", "b", "a"}));
}

// --- Equivalence with the procedure on random chains -----------------------

TEST(ChainSort, EqualsTheProcedureOnRandomChains)
{
  // The fixed seed lets the same build draw the same chains on every run, so the trial number in a
  // failure message leads back to its chain.
  std::mt19937 random(20240601);
  const std::vector<std::string> pool = {"A",       "a",           "B.TXT", "b.txt", "A.TXT", "A.TXT.BAK", ".profile",
                                         "my file", "my file.txt", "x.c",   "y.c",   "Zeta",  "alpha",     "README",
                                         "A.B.C",   "日本.txt",    "x.C",   "..",    "a. b",  " c"};
  const std::vector<std::string> directories = {"", "BIN", "DOC", "DOC2", "DOC\\OLD", "doc"};
  const std::vector<ULONGLONG> sizes = {0, 1, 2, 3, 4294967295ULL, 4294967296ULL, 1ULL << 40};
  const char alphabet[] = "Aab. ";

  for (int trial = 0; trial < 2000; ++trial) {
    // Twenty of the 2000 trials use 200 entries; the others have 0 to 39, which includes empty and
    // single-entry chains.
    const int length = trial % 100 == 0 ? 200 : static_cast<int>(random() % 40);
    // Few distinct values give many equal keys; many give few.
    const std::size_t spread = 1 + random() % pool.size();
    struct Made {
      std::string name;
      std::string subDir;
      ULONGLONG size;
    };
    std::vector<Made> made;
    for (int i = 0; i < length; ++i) {
      std::string name;
      if (random() % 4 == 0) {
        // The modulus 5 leaves out the array's closing zero. Such names can consist of dots and
        // blanks alone.
        for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) name += alphabet[random() % 5];
      } else {
        name = pool[random() % spread];
      }
      // The inner draw picks the bound for the outer one, which favours low indexes: the root
      // directory comes up in about 41 percent of entries.
      made.push_back({name, directories[random() % (1 + random() % directories.size())],
                      sizes[random() % (1 + random() % sizes.size())]});
    }
    for (UCHAR key : {sortName, sortExt, sortSize}) {
      for (ULONG flags : {0u, flagDecending, flagDispBySubDir, flagDecending | flagDispBySubDir}) {
        // Sorting relinks a chain in place, so each of the twelve combinations of key and flags
        // needs two fresh ones.
        YSyncChain fast("");
        YSyncChain reference("");
        std::vector<const ChainEntry*> fastEntries;
        std::vector<const ChainEntry*> referenceEntries;
        for (const Made& m : made) {
          fastEntries.push_back(appendEntry(fast, m.name.c_str(), m.subDir.c_str(), m.size));
          referenceEntries.push_back(appendEntry(reference, m.name.c_str(), m.subDir.c_str(), m.size));
        }
        fast.flags = reference.flags = flags;
        fast.sortKey = reference.sortKey = key;
        fast.sort();
        referenceSort(reference);

        // Compare by original position, since equal entries look alike.
        auto positions = [](const YSyncChain& chain, const std::vector<const ChainEntry*>& entries) {
          std::unordered_map<const ChainEntry*, std::size_t> positionOf;
          for (std::size_t i = 0; i < entries.size(); ++i) positionOf[entries[i]] = i;
          std::vector<std::size_t> order;
          // An entry that was never appended makes at() throw, which fails the test.
          for (const ChainEntry* entry : linksOf(chain)) order.push_back(positionOf.at(entry));
          return order;
        };
        ASSERT_EQ(positions(fast, fastEntries), positions(reference, referenceEntries))
            << "trial " << trial << " key " << int(key) << " flags " << flags << " length " << length;
        ASSERT_EQ(fast.QueryNumberOfItems(), length);
      }
    }
  }
}

// Long chains where every class of equal keys is spread over the whole
// chain between lesser keys, so the runs turn many times.
TEST(ChainSort, EqualsTheProcedureOnLongDealtChains)
{
  for (ULONGLONG classes : {2ULL, 7ULL, 40ULL}) {
    // Only descending order is tried, because that is where equal keys swap and the pass count
    // shapes the result.
    for (ULONG flags : {flagDecending, flagDecending | flagDispBySubDir}) {
      YSyncChain fast("");
      YSyncChain reference("");
      // The reason field carries each entry's place in the scan order.
      for (int i = 0; i < 1500; ++i) {
        // Every third entry goes to "A", so grouping has to gather 500 entries there and 1000 in
        // "B".
        const char* directory = i % 3 == 0 ? "A" : "B";
        // All entries share one name and sizes repeat, as 0 to 6 with seven classes, so this
        // number is what tells equal entries apart.
        appendEntry(fast, "f", directory, i % classes)->why = i;
        appendEntry(reference, "f", directory, i % classes)->why = i;
      }
      fast.flags = reference.flags = flags;
      fast.sortKey = reference.sortKey = sortSize;
      fast.sort();
      referenceSort(reference);
      std::vector<LONG> fastOrder;
      std::vector<LONG> referenceOrder;
      for (const ChainEntry* entry : linksOf(fast)) fastOrder.push_back(entry->why);
      for (const ChainEntry* entry : linksOf(reference)) referenceOrder.push_back(entry->why);
      EXPECT_EQ(fastOrder, referenceOrder) << classes << " classes, flags " << flags;
    }
  }
}

}  // namespace
