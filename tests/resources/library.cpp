// IResourceLibrary's registries: what comes back for missing ids, for
// replaced ones and for pictures registered with the wrong number of
// pixels, and registrations and lookups from several threads at once.
#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

// Ids that no resource of the program uses.
constexpr unsigned long kFree = 3901;
constexpr unsigned long kOther = 3902;

TEST(ResourceLibrary, MissingIdsGiveNothingAndEachKindHasItsOwnIds)
{
  EXPECT_EQ(IResourceLibrary::loadString(kFree), IString());
  EXPECT_FALSE(IResourceLibrary::acceleratorTable(kFree));
  EXPECT_FALSE(IResourceLibrary::bitmap(kFree));
  EXPECT_FALSE(IResourceLibrary::icon(kFree));
  EXPECT_FALSE(IResourceLibrary::pointer(kFree));

  IResourceLibrary::addBitmap(kFree, {1, 1, {0xFF112233}});
  EXPECT_TRUE(IResourceLibrary::bitmap(kFree));
  EXPECT_FALSE(IResourceLibrary::icon(kFree));
  EXPECT_FALSE(IResourceLibrary::pointer(kFree));
  EXPECT_FALSE(IResourceLibrary::menu(kFree));
}

TEST(ResourceLibrary, ALaterRegistrationReplacesAnEarlierOne)
{
  IResourceLibrary::addString(kFree, "first");
  IResourceLibrary::addString(kFree, "ｺﾐｯﾄ");
  EXPECT_EQ(IResourceLibrary::loadString(kFree), IString("ｺﾐｯﾄ"));
  IResourceLibrary::addString(kFree, "");
  EXPECT_EQ(IResourceLibrary::loadString(kFree), IString());

  constexpr unsigned short ctrlChar = IAcceleratorEntry::charFlag | IAcceleratorEntry::controlFlag;
  IResourceLibrary::addAcceleratorTable(kFree, {{ctrlChar, 'A', 2001}, {ctrlChar, 'a', 2001}});
  IResourceLibrary::addAcceleratorTable(kFree, {{IAcceleratorEntry::virtualKeyFlag, 0x0A, 2017}});
  const std::vector<IAcceleratorEntry> expected = {{IAcceleratorEntry::virtualKeyFlag, 0x0A, 2017}};
  EXPECT_EQ(IResourceLibrary::acceleratorTable(kFree), expected);
}

// The windows that turn a picture into a pixmap read width * height pixels;
// the library holds exactly that many whatever a registration gave.
TEST(ResourceLibrary, PicturesAlwaysHoldWidthTimesHeightPixels)
{
  IResourceLibrary::addBitmap(kFree, {2, 2, {0xFF000001, 0xFF000002, 0xFF000003}});
  EXPECT_EQ(IResourceLibrary::bitmap(kFree)->pixels,
            (std::vector<std::uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0}));
  IResourceLibrary::addIcon(kFree, {1, 2, {1, 2, 3, 4}});
  EXPECT_EQ(IResourceLibrary::icon(kFree)->pixels, (std::vector<std::uint32_t>{1, 2}));
  IResourceLibrary::addIcon(kOther, {0, 5, {1}});
  EXPECT_TRUE(IResourceLibrary::icon(kOther)->pixels.empty());

  IResourceLibrary::addPointer(kFree, {{3, 2, {}}, 7, 9});
  const auto pointer = IResourceLibrary::pointer(kFree);
  EXPECT_EQ(pointer->image.pixels.size(), 6u);
  EXPECT_EQ(pointer->hotSpotX, 2ul);
  EXPECT_EQ(pointer->hotSpotY, 1ul);
  IResourceLibrary::addPointer(kOther, {{0, 0, {}}, 4, 4});
  EXPECT_EQ(IResourceLibrary::pointer(kOther)->hotSpotX, 0ul);
  EXPECT_EQ(IResourceLibrary::pointer(kOther)->hotSpotY, 0ul);
}

// Windows are made on the user-interface thread while worker threads look up
// texts; nothing may race (the tsan build runs this).
TEST(ResourceLibrary, ThreadsRegisterAndLookUpAtOnce)
{
  constexpr unsigned long firstId = 3910;
  constexpr int rounds = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      const unsigned long id = firstId + static_cast<unsigned long>(t);
      for (int i = 0; i < rounds; ++i) {
        IResourceLibrary::addString(id, std::to_string(i));
        IResourceLibrary::addBitmap(id, {1, 1, {static_cast<std::uint32_t>(i)}});
        IResourceLibrary::addMenu(id, {{static_cast<unsigned long>(i), "item"}});
        // Another thread's entries, which may or may not be there yet.
        const unsigned long other = firstId + static_cast<unsigned long>((t + 1) % 4);
        (void)IResourceLibrary::loadString(other);
        (void)IResourceLibrary::bitmap(other);
        (void)IResourceLibrary::menu(other);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (unsigned long id = firstId; id < firstId + 4; ++id) {
    EXPECT_EQ(IResourceLibrary::loadString(id), IString(std::to_string(rounds - 1)));
    EXPECT_EQ(IResourceLibrary::bitmap(id)->pixels[0], static_cast<std::uint32_t>(rounds - 1));
  }
}

}  // namespace
