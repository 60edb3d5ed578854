// The pictures of the button bar's five buttons, 15 pixels high, on a
// transparent ground so that they sit on any button face.
#include "resources/ids.hpp"
#include "resources/pixelart.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

// A diskette: the metal shutter at the top, the label below.
constexpr std::string_view floppy[] = {
    "KKKKKKKKKKKKKKK.", "KbbSSSSSSSSSbbbK", "KbbSSSSSKKSSbbbK", "KbbSSSSSKKSSbbbK", "KbbSSSSSKKSSbbbK",
    "KbbSSSSSSSSSbbbK", "KbbbbbbbbbbbbbbK", "KbbbbbbbbbbbbbbK", "KbbWWWWWWWWWWbbK", "KbbWWWWWWWWWWbbK",
    "KbbWDDDDDDDDWbbK", "KbbWWWWWWWWWWbbK", "KbbWDDDDDDDDWbbK", "KbbWWWWWWWWWWbbK", "KKKKKKKKKKKKKKKK",
};

// A yellow hand pointing upwards.
constexpr std::string_view handPointingUp[] = {
    ".....KK.........", "....KYYK........", "....KYYK........", "....KYYK........", "....KYYKKK......",
    "....KYYKYYKKK...", "....KYYKYYKYYKK.", ".KK.KYYKYYKYYKYK", "KYYKKYYYYYYYYKYK", "KYYYKYYYYYYYYYYK",
    ".KYYYYYYYYYYYYYK", "..KYYYYYYYYYYYK.", "...KYYYYYYYYYYK.", "....KYYYYYYYYK..", "....KKKKKKKKKK..",
};

// An eye.
constexpr std::string_view eye[] = {
    "................", "................", "................", ".....KKKKKK.....", "...KKWWWWWWKK...",
    "..KWWWbbbbWWWK..", ".KWWWbBKKBbWWWK.", "KWWWWbKKKKbWWWWK", ".KWWWbBKKBbWWWK.", "..KWWWbbbbWWWK..",
    "...KKWWWWWWKK...", ".....KKKKKK.....", "................", "................", "................",
};

// Two arrows pointing in opposite directions, red above and blue below.
constexpr std::string_view opposedArrows[] = {
    ".........r.....", ".........RR....", "RRRRRRRRRRRR...", "RRRRRRRRRRRRR..", "rrrrrrrrrRRr...",
    ".........Rr....", ".........r.....", "...............", ".....b.........", "....BB.........",
    "...BBBBBBBBBBBB", "..BBBBBBBBBBBBB", "...bBBbbbbbbbbb", "....Bb.........", ".....b.........",
};

// A red circle with a cross.
constexpr std::string_view cancelCross[] = {
    "......rrrrr......", "....rrRRRRRrr....", "...rrRRRRRRRrr...", "..rrRRRRRRRRRrr..", "..rRRWWRRRWWRRr..",
    ".rRRRWWWRWWWRRRr.", ".rRRRRWWWWWRRRRr.", ".rRRRRRWWWRRRRRr.", ".rRRRRWWWWWRRRRr.", ".rRRRWWWRWWWRRRr.",
    "..rRRWWRRRWWRRr..", "..rrRRRRRRRRRrr..", "...rrRRRRRRRrr...", "....rrRRRRRrr....", "......rrrrr......",
};

template <std::size_t height>
PixelArt drawing(unsigned long id, unsigned long width, const std::string_view (&rows)[height])
{
  return {id, width, height, {std::begin(rows), std::end(rows)}};
}

}  // namespace

std::vector<PixelArt> buttonBitmapArt()
{
  return {
      drawing(bitmapFloppy, 16, floppy),      drawing(bitmapSelectDirs, 16, handPointingUp),
      drawing(bitmapExtract, 16, eye),        drawing(bitmapCommit, 15, opposedArrows),
      drawing(bitmapCancel, 17, cancelCross),
  };
}

void registerBitmaps()
{
  for (const PixelArt& art : buttonBitmapArt()) IResourceLibrary::addBitmap(art.id, toBitmap(art));
}
