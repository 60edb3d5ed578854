// The icon and the five button bitmaps: their sizes, their drawings (every
// row complete, every character a colour of the palette), and the arrows'
// colours and directions.
#include "resources/ids.hpp"
#include "resources/pixelart.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t lightGrey = 0xFFC0C0C0;

void expectComplete(const PixelArt& art)
{
  SCOPED_TRACE(art.id);
  ASSERT_EQ(art.rows.size(), art.height);
  for (std::size_t y = 0; y < art.rows.size(); ++y) {
    EXPECT_EQ(art.rows[y].size(), art.width) << "row " << y;
    for (char character : art.rows[y]) EXPECT_TRUE(pixelArtColour(character)) << "row " << y << ": " << character;
  }
}

TEST(Pictures, EveryDrawingIsCompleteInThePalette)
{
  for (const PixelArt& art : buttonBitmapArt()) expectComplete(art);
  expectComplete(mainIconArt());
  expectComplete(aboutIconArt());
}

TEST(Pictures, ButtonBitmapsHaveTheirSizes)
{
  registerResources();
  struct Size {
    unsigned long id;
    unsigned long width;
  };
  const Size sizes[] = {{1101, 16}, {1102, 16}, {1103, 16}, {1104, 15}, {1105, 17}};
  std::vector<unsigned long> drawn;
  for (const PixelArt& art : buttonBitmapArt()) drawn.push_back(art.id);
  EXPECT_EQ(drawn, (std::vector<unsigned long>{1101, 1102, 1103, 1104, 1105}));
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.id);
    const auto bitmap = IResourceLibrary::bitmap(size.id);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, size.width);
    EXPECT_EQ(bitmap->height, 15ul);
    EXPECT_EQ(bitmap->pixels.size(), size.width * 15);
  }
}

// The icon is a tile: opaque, light grey inside its edges, at most 16 colours;
// pointer 1001 is the same picture.
TEST(Pictures, TheIconIsAnOpaqueSixteenColourTileAndAlsoThePointer)
{
  registerResources();
  const auto icon = IResourceLibrary::icon(iconMain);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 32ul);
  EXPECT_EQ(icon->height, 32ul);
  std::set<std::uint32_t> colours(icon->pixels.begin(), icon->pixels.end());
  EXPECT_LE(colours.size(), 16u);
  for (std::uint32_t pixel : colours) EXPECT_EQ(pixel >> 24, 0xFFu);
  EXPECT_EQ(icon->pixels[2 * 32 + 2], lightGrey);
  EXPECT_EQ(icon->pixels[29 * 32 + 29], lightGrey);

  const auto pointer = IResourceLibrary::pointer(pointerMain);
  ASSERT_TRUE(pointer);
  EXPECT_EQ(pointer->image, *icon);
  EXPECT_LT(pointer->hotSpotX, 32ul);
  EXPECT_LT(pointer->hotSpotY, 32ul);
}

// Where an arrow of the given colour lies and where it points: its head,
// the column that holds most of its pixels, is nearer the end it points to.
struct Arrow {
  double centreRow = 0;  // of its pixels
  bool pointsRight = false;
  int pixels = 0;
};

Arrow arrowOf(const IBitmapTemplate& picture, std::uint32_t colour)
{
  Arrow arrow;
  std::vector<int> perColumn(picture.width, 0);
  long rowSum = 0;
  long columnSum = 0;
  for (unsigned long y = 0; y < picture.height; ++y) {
    for (unsigned long x = 0; x < picture.width; ++x) {
      if (picture.pixels[y * picture.width + x] != colour) continue;
      ++perColumn[x];
      ++arrow.pixels;
      rowSum += static_cast<long>(y);
      columnSum += static_cast<long>(x);
    }
  }
  if (arrow.pixels == 0) return arrow;
  arrow.centreRow = static_cast<double>(rowSum) / arrow.pixels;
  unsigned long head = 0;
  for (unsigned long x = 0; x < picture.width; ++x)
    if (perColumn[x] > perColumn[head]) head = x;
  arrow.pointsRight = static_cast<double>(head) > static_cast<double>(columnSum) / arrow.pixels;
  return arrow;
}

TEST(Pictures, RedArrowPointsRightAboveBlueArrowPointingLeft)
{
  registerResources();
  for (const IBitmapTemplate& picture : {*IResourceLibrary::icon(iconMain), *IResourceLibrary::bitmap(bitmapCommit),
                                         *IResourceLibrary::icon(iconAbout)}) {
    SCOPED_TRACE(picture.width);
    const Arrow upper = arrowOf(picture, red);
    const Arrow lower = arrowOf(picture, blue);
    ASSERT_GT(upper.pixels, 0);
    ASSERT_GT(lower.pixels, 0);
    EXPECT_LT(upper.centreRow, picture.height / 2.0);
    EXPECT_GT(lower.centreRow, picture.height / 2.0);
    EXPECT_TRUE(upper.pointsRight);
    EXPECT_FALSE(lower.pointsRight);
  }
}

// The About box's picture: pointer 1107 and the same icon, 32 pixels
// square, on a transparent ground (its corners).
TEST(Pictures, TheAboutPictureIsPointerAndIcon1107OnATransparentGround)
{
  registerResources();
  const auto pointer = IResourceLibrary::pointer(pointerAbout);
  ASSERT_TRUE(pointer);
  EXPECT_EQ(pointer->image, *IResourceLibrary::icon(iconAbout));
  EXPECT_EQ(pointer->image.width, 32ul);
  EXPECT_EQ(pointer->image.height, 32ul);
  for (std::size_t corner : {0ul, 31ul, 31ul * 32, 32ul * 32 - 1}) EXPECT_EQ(pointer->image.pixels[corner] >> 24, 0u);
}

}  // namespace
