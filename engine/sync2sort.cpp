// Sorting: relinks the chain by name, extension or size, reversed with
// flagDecending and grouped by relative directory with flagDispBySubDir.
//
// The order, equal keys included, is defined as the one a bubble procedure
// gives: it passes over the chain count - 1 times, swapping neighbours when
// the key says so; reversed, it swaps exactly when the ascending test fails,
// so equal neighbours are swapped too. The same order is reached here in
// O(n log n):
//
// - Ascending, the procedure only ever swaps a greater entry past a lesser
//   one, so it is a stable sort.
// - Grouping swaps only when a's directory is less than b's, so it is a
//   stable sort of the main order, directories descending.
// - Reversed, the chain ends in descending key order; what needs work is the
//   order within a class of equal keys. Within a pass the entry carried
//   forward gives way only to one with a lesser key, and it is carried past
//   every entry whose key is not lesser, equal ones included. Call the
//   entries with a lesser key than the class its lessers (they end behind
//   it). The greater entries never change the relative order of the class
//   and its lessers, and among those one pass does this to the class: the
//   members that no lesser precedes form a leading run, whose first member
//   is carried to the end of the run; every member that lessers precede has
//   exactly one fewer of them before it afterwards. After S passes (S the
//   number of lessers) they all stand behind the class, and the remaining
//   passes reverse it. So a member preceded by g lessers joins the run after
//   g passes, the run turns by one per pass up to pass S, and the result is
//   the run reversed. A test proves this equal to the procedure itself.
#include "engine/sync2.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isWordSeparator(char c) noexcept
{
  return c == '.' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The extension is the last word of the name once every "." counts as a
// blank, and empty when the name has only one word: "MAKE.MAK" gives "MAK",
// "A.B.C" "C", "README" and ".profile" nothing, "my file" "file".
std::string_view extensionOf(std::string_view name) noexcept
{
  std::size_t end = name.size();
  while (end > 0 && isWordSeparator(name[end - 1])) --end;
  std::size_t begin = end;
  while (begin > 0 && !isWordSeparator(name[begin - 1])) --begin;
  if (begin == end) return {};
  std::size_t before = begin;
  while (before > 0 && isWordSeparator(name[before - 1])) --before;
  if (before == 0) return {};  // the only word
  return name.substr(begin, end - begin);
}

// What one entry sorts by, small so that the sort moves little. A text key
// points into one arena of the chain's keys, so that the comparisons read a
// few megabytes of keys instead of reaching into 100,000 scattered entries.
struct TextItem {
  std::string_view key;    // name or extension
  std::uint32_t group;     // rank of the relative directory, 0 for the greatest
  std::uint32_t position;  // place in the chain before the sort
};

struct SizeItem {
  ULONGLONG key;
  std::uint32_t group;
  std::uint32_t position;
};

// -1, 0 or 1 as a's key orders before, equal to or after b's. string_view
// compares its bytes as unsigned values, as the string class does.
int compareKeys(const TextItem& a, const TextItem& b) noexcept
{
  const int order = a.key.compare(b.key);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int compareKeys(const SizeItem& a, const SizeItem& b) noexcept
{
  return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0);
}

class Fenwick {
public:
  explicit Fenwick(std::size_t size) : counts_(size + 1, 0) {}
  void add(std::size_t index) noexcept
  {
    for (std::size_t i = index + 1; i < counts_.size(); i += i & (~i + 1)) ++counts_[i];
  }
  // How many added indices are at most `index`.
  std::uint32_t upTo(std::size_t index) const noexcept
  {
    std::uint32_t total = 0;
    for (std::size_t i = index + 1; i > 0; i -= i & (~i + 1)) total += counts_[i];
    return total;
  }

private:
  std::vector<std::uint32_t> counts_;
};

void rotateLeft(std::deque<std::uint32_t>& run, std::size_t steps)
{
  const std::size_t size = run.size();
  if (size < 2) return;
  steps %= size;
  if (steps <= size / 2) {
    for (; steps > 0; --steps) {
      run.push_back(run.front());
      run.pop_front();
    }
    return;
  }
  for (steps = size - steps; steps > 0; --steps) {
    run.push_front(run.back());
    run.pop_back();
  }
}

// The order that the reversed procedure gives, as chain positions; `items`
// stand in chain order.
template <class Item>
std::vector<std::uint32_t> reversedOrder(const std::vector<Item>& items)
{
  const std::size_t n = items.size();
  // By descending key, equal keys in chain order.
  std::vector<Item> byKey(items);
  std::stable_sort(byKey.begin(), byKey.end(), [](const Item& a, const Item& b) { return compareKeys(a, b) > 0; });

  // Rank of each class, 0 for the greatest key.
  std::vector<std::uint32_t> rank(n);
  std::uint32_t classes = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && compareKeys(byKey[i - 1], byKey[i]) != 0) ++classes;
    rank[byKey[i].position] = classes;
  }

  // lessersBefore[p]: entries before position p with a lesser key.
  std::vector<std::uint32_t> lessersBefore(n);
  Fenwick seen(classes + 1);
  for (std::size_t p = 0; p < n; ++p) {
    lessersBefore[p] = static_cast<std::uint32_t>(p) - seen.upTo(rank[p]);
    seen.add(rank[p]);
  }

  std::vector<std::uint32_t> result;
  result.reserve(n);
  std::deque<std::uint32_t> run;
  for (std::size_t begin = 0; begin < n;) {
    std::size_t end = begin + 1;
    while (end < n && rank[byKey[end].position] == rank[byKey[begin].position]) ++end;
    if (end == begin + 1) {
      result.push_back(byKey[begin].position);
      begin = end;
      continue;
    }
    run.clear();
    std::size_t passes = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const std::uint32_t position = byKey[i].position;
      if (lessersBefore[position] > passes) {
        rotateLeft(run, lessersBefore[position] - passes);
        passes = lessersBefore[position];
      }
      run.push_back(position);
    }
    rotateLeft(run, (n - end) - passes);
    result.insert(result.end(), run.rbegin(), run.rend());
    begin = end;
  }
  return result;
}

// The rank of every entry's relative directory, 0 for the greatest.
// Neighbours in the chain mostly share their directory, so each run of one
// directory is ranked once.
std::vector<std::uint32_t> directoryRanks(const std::vector<std::string_view>& directories)
{
  std::vector<std::string_view> runs;
  std::vector<std::uint32_t> runOf(directories.size());
  for (std::size_t i = 0; i < directories.size(); ++i) {
    if (runs.empty() || runs.back() != directories[i]) runs.push_back(directories[i]);
    runOf[i] = static_cast<std::uint32_t>(runs.size() - 1);
  }
  std::vector<std::uint32_t> byName(runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) byName[r] = static_cast<std::uint32_t>(r);
  std::sort(byName.begin(), byName.end(), [&](std::uint32_t a, std::uint32_t b) { return runs[a] > runs[b]; });
  std::vector<std::uint32_t> rankOfRun(runs.size());
  std::uint32_t rank = 0;
  for (std::size_t i = 0; i < byName.size(); ++i) {
    if (i > 0 && runs[byName[i - 1]] != runs[byName[i]]) ++rank;
    rankOfRun[byName[i]] = rank;
  }
  std::vector<std::uint32_t> ranks(directories.size());
  for (std::size_t i = 0; i < directories.size(); ++i) ranks[i] = rankOfRun[runOf[i]];
  return ranks;
}

// The chain positions in their new order.
template <class Item>
std::vector<std::uint32_t> sortedPositions(std::vector<Item>& items, bool descending, bool grouped)
{
  std::vector<std::uint32_t> positions;
  if (!descending) {
    // Groups are 0 throughout when not grouping.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.group != b.group) return a.group < b.group;
      return compareKeys(a, b) < 0;
    });
    positions.reserve(items.size());
    for (const Item& item : items) positions.push_back(item.position);
    return positions;
  }
  std::vector<std::uint32_t> order = reversedOrder(items);
  if (!grouped) return order;
  // The grouping run is a stable sort of the main order by directory: a
  // counting sort by rank.
  std::vector<std::size_t> start(items.size() + 1, 0);
  for (const Item& item : items) ++start[item.group + 1];
  for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
  positions.resize(items.size());
  for (std::uint32_t position : order) positions[start[items[position].group]++] = position;
  return positions;
}

}  // namespace

void YSyncChain::SortByName()
{
  sortKey = sortName;
  sort();
}

void YSyncChain::SortByExt()
{
  sortKey = sortExt;
  sort();
}

void YSyncChain::SortBySize()
{
  sortKey = sortSize;
  sort();
}

void YSyncChain::sort()
{
  // Without a key (sortUnset) or under sortNone the chain keeps its order.
  if (sortKey != sortName && sortKey != sortExt && sortKey != sortSize) return;
  if (count < 2 || !first) return;
  const bool descending = (flags & flagDecending) != 0;
  const bool grouped = (flags & flagDispBySubDir) != 0;

  // One walk takes everything the sort needs from the entries, which lie far
  // apart in memory; the rest works on small arrays.
  const std::size_t expected = static_cast<std::size_t>(count);
  std::vector<ChainEntry*> entries;
  std::vector<ULONGLONG> sizes;
  std::vector<std::string_view> texts;  // into the entries, until copied to the arena
  std::vector<std::string_view> directories;
  entries.reserve(expected);
  if (sortKey == sortSize) {
    sizes.reserve(expected);
  } else {
    texts.reserve(expected);
  }
  if (grouped) directories.reserve(expected);
  std::size_t textBytes = 0;
  for (ChainEntry* entry = first; entry; entry = entry->next) {
    entries.push_back(entry);
    if (sortKey == sortSize) {
      sizes.push_back(entry->mine.cbFile);
    } else {
      const std::string_view name = entry->name.view();
      texts.push_back(sortKey == sortExt ? extensionOf(name) : name);
      textBytes += texts.back().size();
    }
    if (grouped) directories.push_back(entry->subDir.view());
  }
  const std::size_t n = entries.size();
  const std::vector<std::uint32_t> groups = grouped ? directoryRanks(directories) : std::vector<std::uint32_t>(n, 0);

  std::vector<std::uint32_t> positions;
  if (sortKey == sortSize) {
    std::vector<SizeItem> items(n);
    for (std::uint32_t p = 0; p < n; ++p) items[p] = {sizes[p], groups[p], p};
    positions = sortedPositions(items, descending, grouped);
  } else {
    std::string arena;
    arena.reserve(textBytes);
    for (const std::string_view text : texts) arena.append(text);
    std::vector<TextItem> items(n);
    std::size_t offset = 0;
    for (std::uint32_t p = 0; p < n; ++p) {
      items[p] = {std::string_view(arena).substr(offset, texts[p].size()), groups[p], p};
      offset += texts[p].size();
    }
    positions = sortedPositions(items, descending, grouped);
  }

  // `last` follows the new order too, so that first, the links and last stay
  // one path and an append after a sort cannot cut the chain.
  first = entries[positions.front()];
  for (std::size_t i = 0; i + 1 < n; ++i) entries[positions[i]]->next = entries[positions[i + 1]];
  last = entries[positions.back()];
  last->next = nullptr;
}
