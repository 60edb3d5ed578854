// The sorts of a chain of 100,000 entries against std::stable_sort of the
// same keys, measured in the same run.
//
// For each key (name, extension, size), each direction and grouping off and
// on, the chain is put back into its scan order and sorted; the baseline is
// std::stable_sort of a vector of copies of the same keys (and, when
// grouping, the relative directories) with the same order. Prints the medians and the
// ratio; the target for ascending sorts is at most 3.
#include "engine/sync2.hpp"
#include "tests/support/ChainLink.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kEntries = 100000;
constexpr int kRuns = 7;

double seconds(std::chrono::steady_clock::duration elapsed)
{
  return std::chrono::duration<double>(elapsed).count();
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A scan-like chain: 1,000 directories of 100 files, names from a small
// vocabulary with numbers (some equal across directories), a few dozen
// extensions, sizes spread over many orders of magnitude with repeats.
void fill(YSyncChain& chain, std::vector<ChainEntry*>& scanOrder)
{
  const char* words[] = {"main", "util", "README", "index", "test", "config", "data", "report", "image", "notes"};
  const char* extensions[] = {"c",  "cpp",  "h",   "hpp",  "txt", "md", "png", "jpg",  "o",  "a",  "so",  "py",
                              "sh", "json", "xml", "html", "css", "js", "ts",  "java", "rs", "go", "pdf", "doc"};
  std::mt19937_64 random(42);
  for (int i = 0; i < kEntries; ++i) {
    auto* entry = new ChainEntry;
    char name[64];
    const int kind = static_cast<int>(random() % 10);
    if (kind == 0) {
      std::snprintf(name, sizeof name, "%s", words[random() % 10]);
    } else {
      std::snprintf(name, sizeof name, "%s_%04d.%s", words[random() % 10], static_cast<int>(random() % 5000),
                    extensions[random() % 24]);
    }
    char directory[64];
    std::snprintf(directory, sizeof directory, "group%02d\\module%03d", i / 10000, (i / 100) % 100);
    entry->name = name;
    entry->subDir = directory;
    const int magnitude = static_cast<int>(random() % 24);
    entry->mine.cbFile = random() % 8 == 0 ? 4096 : (random() & ((1ULL << magnitude) - 1));
    entry->why = whyNewer;
    entry->state = stSelected;
    linkAtEnd(chain, entry);
    scanOrder.push_back(entry);
  }
}

void restore(YSyncChain& chain, const std::vector<ChainEntry*>& scanOrder)
{
  chain.first = scanOrder.front();
  for (std::size_t i = 0; i + 1 < scanOrder.size(); ++i) scanOrder[i]->next = scanOrder[i + 1];
  scanOrder.back()->next = nullptr;
  chain.last = scanOrder.back();
}

std::string_view extensionOf(std::string_view name)
{
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

template <class Value, class Less>
double timedStableSort(std::vector<Value> values, Less less)
{
  const auto start = std::chrono::steady_clock::now();
  std::stable_sort(values.begin(), values.end(), less);
  return seconds(std::chrono::steady_clock::now() - start);
}

// The baseline sorts copies of the keys held in the vector itself (and the
// relative directory before them when grouping), so it pays nothing for
// reaching into the entries.
double baseline(const std::vector<ChainEntry*>& scanOrder, UCHAR key, bool descending, bool grouped)
{
  auto ordered = [descending](const auto& a, const auto& b) { return descending ? b < a : a < b; };
  if (key == sortSize && !grouped) {
    std::vector<ULONGLONG> sizes;
    for (const ChainEntry* entry : scanOrder) sizes.push_back(entry->mine.cbFile);
    return timedStableSort(std::move(sizes), ordered);
  }
  if (key == sortSize) {
    std::vector<std::pair<std::string, ULONGLONG>> keys;
    for (const ChainEntry* entry : scanOrder) keys.emplace_back(entry->subDir.stdString(), entry->mine.cbFile);
    return timedStableSort(std::move(keys), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first > b.first;
      return ordered(a.second, b.second);
    });
  }
  auto textOf = [key](const ChainEntry* entry) {
    const std::string_view name = entry->name.view();
    return std::string(key == sortExt ? extensionOf(name) : name);
  };
  if (!grouped) {
    std::vector<std::string> texts;
    for (const ChainEntry* entry : scanOrder) texts.push_back(textOf(entry));
    return timedStableSort(std::move(texts), ordered);
  }
  std::vector<std::pair<std::string, std::string>> keys;
  for (const ChainEntry* entry : scanOrder) keys.emplace_back(entry->subDir.stdString(), textOf(entry));
  return timedStableSort(std::move(keys), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return ordered(a.second, b.second);
  });
}

}  // namespace

int main()
{
  YSyncChain chain("");
  std::vector<ChainEntry*> scanOrder;
  fill(chain, scanOrder);

  std::printf("%d entries; medians of %d runs\n", kEntries, kRuns);
  std::printf("%-5s %-10s %-8s %10s %12s %7s\n", "key", "direction", "grouped", "sort ms", "stable ms", "ratio");
  const struct {
    UCHAR key;
    const char* name;
  } keys[] = {{sortName, "name"}, {sortExt, "ext"}, {sortSize, "size"}};
  for (const auto& key : keys) {
    for (bool descending : {false, true}) {
      for (bool grouped : {false, true}) {
        std::vector<double> sortTimes;
        std::vector<double> stableTimes;
        for (int run = 0; run < kRuns; ++run) {
          restore(chain, scanOrder);
          chain.flags = (descending ? flagDecending : 0) | (grouped ? flagDispBySubDir : 0);
          chain.sortKey = key.key;
          const auto start = std::chrono::steady_clock::now();
          chain.sort();
          sortTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
          stableTimes.push_back(baseline(scanOrder, key.key, descending, grouped));
        }
        const double sorted = median(sortTimes);
        const double stable = median(stableTimes);
        std::printf("%-5s %-10s %-8s %10.2f %12.2f %7.2f\n", key.name, descending ? "descending" : "ascending",
                    grouped ? "yes" : "no", sorted * 1e3, stable * 1e3, sorted / stable);
      }
    }
  }
  restore(chain, scanOrder);

  // The hardest case for the reversed order: 317 sizes dealt round-robin, so
  // every class of equal keys is spread over the whole chain between lesser
  // ones.
  for (std::size_t i = 0; i < scanOrder.size(); ++i) scanOrder[i]->mine.cbFile = i % 317;
  std::vector<double> sortTimes;
  std::vector<double> stableTimes;
  for (int run = 0; run < kRuns; ++run) {
    restore(chain, scanOrder);
    chain.flags = flagDecending;
    chain.sortKey = sortSize;
    const auto start = std::chrono::steady_clock::now();
    chain.sort();
    sortTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
    stableTimes.push_back(baseline(scanOrder, sortSize, true, false));
  }
  std::printf("%-5s %-10s %-8s %10.2f %12.2f %7.2f  (317 sizes dealt round-robin)\n", "size", "descending", "no",
              median(sortTimes) * 1e3, median(stableTimes) * 1e3, median(sortTimes) / median(stableTimes));
  restore(chain, scanOrder);
  return 0;
}
