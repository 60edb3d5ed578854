// The drawing calls of the Presentation Manager that the program uses, on
// a presentation space (HPS) that an owner-draw event hands out, with their
// types and constants.
//
// Coordinates are the window's: origin at the lower left corner, y growing
// upwards; a rectangle includes its left and bottom edges and excludes its
// right and top edges. Colours are the standard colour indices (CLR_...).
// A handle whose presentation space is gone (its draw event is over), and
// any call off the user-interface thread, is refused: FALSE, or 0 for
// WinDrawText, and nothing drawn.
#pragma once

#include "ioc/IPresSpaceHandle.hpp"
#include "ioc/IRectangle.hpp"
#include "pm/pm.hpp"

using HPS = IPresSpaceHandle::Value;

struct POINTL {
  LONG x;
  LONG y;
};

struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};

using PRECTL = RECTL*;
using PCRECTL = const RECTL*;

// The rectangle of the class library in the calls' form.
inline RECTL asRECTL(const IRectangle& rectangle) noexcept
{
  return RECTL{static_cast<LONG>(rectangle.minX()), static_cast<LONG>(rectangle.minY()),
               static_cast<LONG>(rectangle.maxX()), static_cast<LONG>(rectangle.maxY())};
}

// --- Colour indices ------------------------------------------------------------

inline constexpr LONG CLR_DEFAULT = -3;  // the default foreground, black
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;
inline constexpr LONG CLR_BACKGROUND = 0;  // the default background, white
inline constexpr LONG CLR_BLUE = 1;        // 0, 0, 255
inline constexpr LONG CLR_RED = 2;         // 255, 0, 0
inline constexpr LONG CLR_PINK = 3;        // 255, 0, 255
inline constexpr LONG CLR_GREEN = 4;       // 0, 255, 0
inline constexpr LONG CLR_CYAN = 5;        // 0, 255, 255
inline constexpr LONG CLR_YELLOW = 6;      // 255, 255, 0
inline constexpr LONG CLR_NEUTRAL = 7;     // black
inline constexpr LONG CLR_DARKGRAY = 8;    // 128, 128, 128
inline constexpr LONG CLR_DARKBLUE = 9;    // 0, 0, 128
inline constexpr LONG CLR_DARKRED = 10;    // 128, 0, 0
inline constexpr LONG CLR_DARKPINK = 11;   // 128, 0, 128
inline constexpr LONG CLR_DARKGREEN = 12;  // 0, 128, 0
inline constexpr LONG CLR_DARKCYAN = 13;   // 0, 128, 128
inline constexpr LONG CLR_BROWN = 14;      // 128, 128, 0
inline constexpr LONG CLR_PALEGRAY = 15;   // 204, 204, 204

// --- WinDrawText flags -----------------------------------------------------------

inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_ERASERECT = 0x8000;  // fill the rectangle with the background colour first

// Fills the rectangle with the colour. FALSE for an unknown colour index.
BOOL WinFillRect(HPS hps, PCRECTL prcl, LONG lColor);

// Draws one line of text, `cchText` bytes of UTF-8 (-1: up to the
// terminating zero), inside the rectangle, aligned by the DT_ flags (left
// and top when none are given) and cut at the rectangle's edges, in the
// presentation space's font. The text stands on the background colour from
// its first to its last character that is not a blank, so the blanks that
// pad a column never paint over a neighbouring column. Answers the number
// of bytes drawn; 0 for an unknown colour index.
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd);

// Inverts every pixel of the rectangle; inverting it twice restores it.
BOOL WinInvertRect(HPS hps, PCRECTL prcl);
