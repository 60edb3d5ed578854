// The main window's icon, shown when the window is minimised and in the
// window list, and the same picture as pointer 1001: a light grey tile with
// a red wavy arrow pointing right above a blue wavy arrow pointing left.
//
// The About box's picture, pointer 1107 and the same icon: a yellow folder
// and a blue diskette, a red arrow from the folder to the diskette and a
// blue one back, on a transparent ground.
#include "resources/ids.hpp"
#include "resources/pixelart.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view mainIcon[] = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WSSSSSSSSSSSSSSSSSSSSSSSSSSSSSDK", "WSSSSSSSSSSSSSSSSSSSSSSSSSSSSSDK",
    "WSSSSSSSSSSSSSSSSSSSrSSSSSSSSSDK", "WSSSSSSSSSSSSSSSSSSSrrSSSSSSSSDK", "WSSSSSSSSSSSSSSSSSSSrRrrSSSSSSDK",
    "WSSSSSSSSSrrrrSSSSSSrRRRrSSSSSDK", "WSSrSSSSSrRRRRrSSSSSrRRRRrSSSSDK", "WSSrrSSSrRRrrRRrSSSrRRRRRRrrSSDK",
    "WSSrrSSrRRrSSrRRrSSrRRRRRRRRrSDK", "WSSrRrrRRrSSSSrRRrrRRRRRRRrrSSDK", "WSSrRRRRrSSSSSSrRRRRRRRRRrSSSSDK",
    "WSSSrrrrrSSSSSSrrrrrRRRRrSSSSSDK", "WSSSSSSSSSSSSSSSSSSSrRrrSSSSSSDK", "WSSSSSSSSSSSSSSSSSSSrrSSSSSSSSDK",
    "WSSSSSSSSSSSSSSSSSSSrSSSSSSSSSDK", "WSSSSSSSSSSbSSSSSSSSSSSSSSSSSSDK", "WSSSSSSSSSbbSSSSSSSSSSSSSSSSSSDK",
    "WSSSSSSSbbBbSSSSSSSSSSSSSSSSSSDK", "WSSSSSSbBBBbSSSSSSbbbbSSSSSSSSDK", "WSSSSSbBBBBbSSSSSbBBBBbSSSSSbSDK",
    "WSSSbbBBBBBBbSSSbBBbbBBbSSSbbSDK", "WSSbBBBBBBBBbSSbBBbSSbBBbSSbbSDK", "WSSSbbBBBBBBBbbBBbSSSSbBBbbBbSDK",
    "WSSSSSbBBBBBBBBBbSSSSSSbBBBBbSDK", "WSSSSSSbBBBBbbbbbSSSSSSbbbbbSSDK", "WSSSSSSSbbBbSSSSSSSSSSSSSSSSSSDK",
    "WSSSSSSSSSbbSSSSSSSSSSSSSSSSSSDK", "WSSSSSSSSSSbSSSSSSSSSSSSSSSSSSDK", "WSSSSSSSSSSSSSSSSSSSSSSSSSSSSSDK",
    "WDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDK", "WKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
};

constexpr std::string_view aboutIcon[] = {
    "................................", "................................", ".KKKKKKK........................",
    ".KYYYYYK..................r.....", ".KYYYYYKKKKKKKKK..........Rr....", ".KWWWWWWWWWWWWWK..........RRr...",
    ".KYYYYYYYYYYYYYK..........RRRr..", ".KYYYYYYYYYYYYYK.RRRRRRRRRRRRRr.", ".KYYYYYYYYYYYYYK.RRRRRRRRRRRRRR.",
    ".KYYYYYYYYYYYYYK.RRRRRRRRRRRRRR.", ".KYYYYYYYYYYYYYK.RRRRRRRRRRRRRr.", ".KYYYYYYYYYYYYYK..........RRRr..",
    ".KYYYYYYYYYYYYYK..........RRr...", ".KYYYYYYYYYYYYYK..........Rr....", ".KYYYYYYYYYYYYYK..........r.....",
    ".KyyyyyyyyyyyyyK.KKKKKKKKKKKKKK.", ".KKKKKKKKKKKKKKK.KbbSSSSSSSSbbK.", ".................KbbSSSSKKSSbbK.",
    ".....b...........KbbSSSSKKSSbbK.", "....bB...........KbbSSSSKKSSbbK.", "...bBB...........KbbSSSSSSSSbbK.",
    "..bBBB...........KbbbbbbbbbbbbK.", ".bBBBBBBBBBBBBB..KbbbbbbbbbbbbK.", ".BBBBBBBBBBBBBB..KbKKKKKKKKKKbK.",
    ".BBBBBBBBBBBBBB..KbKWWWWWWWWKbK.", ".bBBBBBBBBBBBBB..KbKDDDDDDDDKbK.", "..bBBB...........KbKWWWWWWWWKbK.",
    "...bBB...........KbKWWWWWWWWKbK.", "....bB...........KbKKKKKKKKKKbK.", ".....b...........KKKKKKKKKKKKKK.",
    "................................", "................................",
};

constexpr unsigned long iconSize = 32;

}  // namespace

PixelArt mainIconArt()
{
  return {iconMain, iconSize, iconSize, {std::begin(mainIcon), std::end(mainIcon)}};
}

PixelArt aboutIconArt()
{
  return {iconAbout, iconSize, iconSize, {std::begin(aboutIcon), std::end(aboutIcon)}};
}

void registerIcons()
{
  const IBitmapTemplate picture = toBitmap(mainIconArt());
  IResourceLibrary::addIcon(iconMain, picture);
  // As a pointer the picture points with its centre.
  IResourceLibrary::addPointer(pointerMain, {picture, iconSize / 2, iconSize / 2});
  const IBitmapTemplate about = toBitmap(aboutIconArt());
  IResourceLibrary::addIcon(iconAbout, about);
  IResourceLibrary::addPointer(pointerAbout, {about, iconSize / 2, iconSize / 2});
}
