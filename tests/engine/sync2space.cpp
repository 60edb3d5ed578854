// The free-space check and the summary line, against the real free space of
// the test tree's file system.
#include "engine/sync2.hpp"

#include "ioc/IStaticText.hpp"
#include "sync2testing.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

const IColor darkRed(127, 0, 0);
const IColor darkBlue(0, 0, 127);

ULONGLONG freeBytes(const IString& path)
{
  FSALLOCATE allocation{};
  if (DosQueryFSInfoOfPath(path, FSIL_ALLOC, &allocation, sizeof allocation) != NO_ERROR) return 0;
  return ULONGLONG{allocation.cUnitAvail} * allocation.cSectorUnit * allocation.cbSector;
}

ULONGLONG allocationUnit(const IString& path)
{
  FSALLOCATE allocation{};
  if (DosQueryFSInfoOfPath(path, FSIL_ALLOC, &allocation, sizeof allocation) != NO_ERROR) return 0;
  return ULONGLONG{allocation.cSectorUnit} * allocation.cbSector;
}

IString roomText(const IString& peak)
{
  return IString("ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大 ") + peak + " バイト増加します";
}

IString shortText(ULONGLONG shortfall)
{
  return IString("ｺﾋﾟｰするには、") + YSyncChain::addComma(shortfall) + " ﾊﾞｲﾄ足りません。";
}

class ChainSpace : public ::testing::Test {
protected:
  ChainSpace() : info(1, nullptr, nullptr), place(drivePath(tree))
  {
    chain.dir2 = drivePath(tree);
    chain.attachInfo(&info);
  }

  // Measures on a file system of the test's own, which holds still while
  // other programs (and the other tests) write; without the right to mount
  // one the tree's own file system serves.
  void measureOnAQuietFileSystem()
  {
    tree.makeDir("quiet");
    quiet = std::make_unique<testsupport::ScopedTmpfs>(tree.path("quiet"), "1m");
    if (quiet->mounted()) place = drivePath(tree, "quiet");
  }

  // Pairs of (shown, expected) texts, made against the free space that the
  // file system has at that moment. Other programs may write to it
  // meanwhile, so the texts count only when the free space was the same
  // before and after.
  using Texts = std::vector<std::pair<IString, IString>>;
  void expectWithSteadyFreeSpace(const std::function<Texts(ULONGLONG free)>& make)
  {
    for (int attempt = 0; attempt < 50; ++attempt) {
      const ULONGLONG before = freeBytes(place);
      const Texts texts = make(before);
      if (freeBytes(place) != before) continue;
      for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, expected);
      return;
    }
    FAIL() << "the free space did not hold still";
  }

  // A chain on the measured file system, its summary in `info`.
  std::unique_ptr<YSyncChain> newChain()
  {
    auto made = std::make_unique<YSyncChain>("");
    made->dir2 = place + "\\partner";  // missing: its nearest ancestor counts
    made->attachInfo(&info);
    return made;
  }

  testsupport::TempTree tree;
  IStaticText info;
  IString place;  // where the chains' partner root lies
  std::unique_ptr<testsupport::ScopedTmpfs> quiet;
  YSyncChain chain{""};
};

TEST_F(ChainSpace, PeakFollowsChainOrder)
{
  // A (100 bytes over a 1,000-byte partner), then B (50 bytes, no partner).
  ChainEntry* a = appendEntry(chain, "A", "", 100, stSelected, whyNewer, 1000);
  appendEntry(chain, "B", "", 50, stSelected, whyMissing, 0);
  EXPECT_EQ(chain.notEnough(), 0);
  EXPECT_EQ(chain.peak, 100);
  EXPECT_EQ(chain.growth, -850);

  // B, A: 50 after B, then 50 + 100.
  chain.first = a->next;
  chain.first->next = a;
  a->next = nullptr;
  chain.last = a;
  EXPECT_EQ(chain.notEnough(), 0);
  EXPECT_EQ(chain.peak, 150);
  EXPECT_EQ(chain.growth, -850);

  chain.updateInfo();
  EXPECT_EQ(info.text(), roomText("          150"));
  EXPECT_EQ(info.color(IStaticText::foreground), darkBlue);
}

TEST_F(ChainSpace, APeakEqualToTheFreeSpaceFits)
{
  measureOnAQuietFileSystem();
  expectWithSteadyFreeSpace([&](ULONGLONG free) {
    Texts texts;
    // A (the free space, over a partner 1,000 bytes larger), then B (50, none).
    auto ab = newChain();
    appendEntry(*ab, "A", "", free, stSelected, whyNewer, free + 1000);
    appendEntry(*ab, "B", "", 50, stSelected, whyMissing, 0);
    ab->updateInfo();
    texts.push_back({info.text(), roomText(YSyncChain::addComma(free))});
    texts.push_back({IString(ab->growth), IString(-950)});

    // B first: the peak is 50 bytes more than there is, and those 50 bytes
    // take a whole allocation unit, which is what the file system lacks.
    // (Compared in bytes, as this case once was, 700 one-byte files seemed to
    // fit in 700 bytes.)
    const ULONGLONG unit = allocationUnit(place);
    auto ba = newChain();
    appendEntry(*ba, "B", "", 50, stSelected, whyMissing, 0);
    appendEntry(*ba, "A", "", free, stSelected, whyNewer, free + 1000);
    ba->updateInfo();
    texts.push_back({info.text(), shortText(unit)});

    auto one = newChain();
    appendEntry(*one, "A", "", free + 1, stSelected, whyMissing, 0);
    one->updateInfo();
    texts.push_back({info.text(), shortText(unit)});
    return texts;
  });
  EXPECT_EQ(info.color(IStaticText::foreground), darkRed);
}

TEST_F(ChainSpace, MoreThanFourGibibytesFreeHasRoomBeyondThirtyTwoBits)
{
  const ULONGLONG free = freeBytes(drivePath(tree));
  const ULONGLONG fourGiB = 4ULL << 30;
  if (free <= fourGiB + (256ULL << 20)) GTEST_SKIP() << "the test file system has no 4 GiB free";
  auto made = newChain();
  appendEntry(*made, "big", "", fourGiB + 1, stSelected, whyMissing, 0);
  made->updateInfo();
  EXPECT_EQ(info.text(), roomText("4,294,967,297"));
  EXPECT_EQ(info.color(IStaticText::foreground), darkBlue);
  EXPECT_EQ(made->peak, static_cast<LONGLONG>(fourGiB + 1));
}

TEST_F(ChainSpace, OnlySelectedEntriesCount)
{
  // Unselected, marked and committed entries are passed over, so there is
  // room even on a drive that cannot be measured at all.
  auto made = newChain();
  made->dir2 = "Q:\\NOWHERE";
  for (LONG state : {stNone, stDelete, stCopied, stDeleted, stCopyFailed, stDeleteFailed}) {
    appendEntry(*made, "F", "", 1ULL << 40, state);
  }
  made->updateInfo();
  EXPECT_EQ(info.text(), roomText("            0"));
  EXPECT_EQ(info.color(IStaticText::foreground), darkBlue);
  EXPECT_EQ(made->peak, 0);
  EXPECT_EQ(made->growth, 0);
}

TEST_F(ChainSpace, ADriveThatCannotBeQueriedHasNoRoom)
{
  auto made = newChain();
  made->dir2 = "Q:\\NOWHERE";  // drive Q is not mapped
  appendEntry(*made, "F", "", 1234567, stSelected, whyMissing);
  made->updateInfo();
  EXPECT_EQ(info.text(), "ｺﾋﾟｰするには、    1,234,567 ﾊﾞｲﾄ足りません。");
  EXPECT_EQ(info.color(IStaticText::foreground), darkRed);
}

TEST_F(ChainSpace, SumsBeyondSixtyFourBitsNeitherWrapNorOverflow)
{
  auto made = newChain();
  const ULONGLONG huge = std::numeric_limits<ULONGLONG>::max();
  appendEntry(*made, "A", "", huge, stSelected, whyMissing);
  appendEntry(*made, "B", "", huge, stSelected, whyMissing);
  made->updateInfo();
  EXPECT_EQ(made->peak, std::numeric_limits<LONGLONG>::max());
  EXPECT_EQ(made->growth, std::numeric_limits<LONGLONG>::max());
  EXPECT_EQ(info.color(IStaticText::foreground), darkRed);
  EXPECT_TRUE(info.text().includes("e+18 ﾊﾞｲﾄ足りません。")) << info.text();
}

TEST_F(ChainSpace, AnEmptyChainKeepsTheLastColour)
{
  auto made = newChain();
  made->dir2 = "Q:\\NOWHERE";
  appendEntry(*made, "F", "", 10, stSelected, whyMissing);
  made->updateInfo();
  ASSERT_EQ(info.color(IStaticText::foreground), darkRed);
  made->growth = 7;
  made->peak = 9;
  made->clearChain();
  EXPECT_EQ(info.text(), "該当するﾌｧｲﾙはありません。");
  EXPECT_EQ(info.color(IStaticText::foreground), darkRed);
  EXPECT_EQ(made->peak, 9) << "no check for an empty chain";
}

}  // namespace
