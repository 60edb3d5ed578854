// The main window's icon, shown when the window is minimised and in the
// window list, and the same picture as pointer 1001: a light grey tile with
// a red wavy arrow pointing right above a blue wavy arrow pointing left.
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

constexpr unsigned long iconSize = 32;

}  // namespace

PixelArt mainIconArt()
{
  return {iconMain, iconSize, iconSize, {std::begin(mainIcon), std::end(mainIcon)}};
}

void registerIcons()
{
  const IBitmapTemplate picture = toBitmap(mainIconArt());
  IResourceLibrary::addIcon(iconMain, picture);
  // As a pointer the picture points with its centre.
  IResourceLibrary::addPointer(pointerMain, {picture, iconSize / 2, iconSize / 2});
}
