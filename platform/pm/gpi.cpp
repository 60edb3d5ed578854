// The drawing calls.
#include "pm/pmgpi.hpp"

#include "ioc/IColor.hpp"
#include "ioc/IPresSpace.hpp"
#include "pm/private.hpp"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Turns a colour index into its RGB value. An index outside the table gives an empty result, not a
// substitute colour, so the callers can refuse the call before anything is painted: 8 gives 128,
// 128, 128, while 16 gives nothing.
std::optional<IColor> colorOf(LONG index)
{
  switch (index) {
  case CLR_DEFAULT: return IColor(0, 0, 0);
  case CLR_WHITE: return IColor(255, 255, 255);
  case CLR_BLACK: return IColor(0, 0, 0);
  case CLR_BACKGROUND: return IColor(255, 255, 255);
  case CLR_BLUE: return IColor(0, 0, 255);
  case CLR_RED: return IColor(255, 0, 0);
  case CLR_PINK: return IColor(255, 0, 255);
  case CLR_GREEN: return IColor(0, 255, 0);
  case CLR_CYAN: return IColor(0, 255, 255);
  case CLR_YELLOW: return IColor(255, 255, 0);
  case CLR_NEUTRAL: return IColor(0, 0, 0);
  case CLR_DARKGRAY: return IColor(128, 128, 128);
  case CLR_DARKBLUE: return IColor(0, 0, 128);
  case CLR_DARKRED: return IColor(128, 0, 0);
  case CLR_DARKPINK: return IColor(128, 0, 128);
  case CLR_DARKGREEN: return IColor(0, 128, 0);
  case CLR_DARKCYAN: return IColor(0, 128, 128);
  case CLR_BROWN: return IColor(128, 128, 0);
  case CLR_PALEGRAY: return IColor(204, 204, 204);
  }
  return std::nullopt;
}

// The edges are filled in by position, so the order left, bottom, right, top has to stay.
IPresSpace::Edges edgesOf(const RECTL& rectangle)
{
  return IPresSpace::Edges{rectangle.xLeft, rectangle.yBottom, rectangle.xRight, rectangle.yTop};
}

}  // namespace

// WinFillRect
BOOL WinFillRect(HPS hps, PCRECTL prcl, LONG lColor)
{
  PM_TRACE("gpi", "WinFillRect(%p, %p, %d)", static_cast<void*>(hps), static_cast<const void*>(prcl),
           static_cast<int>(lColor));
  const std::optional<IColor> color = colorOf(lColor);
  if (prcl == nullptr || !color) return FALSE;
  return IPresSpace::fill(hps, edgesOf(*prcl), *color) ? TRUE : FALSE;
}

// WinDrawText
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd)
{
  // With an explicit count the text needs no terminating zero, so the precision keeps the trace
  // from reading past it. A negative count shows at most 200 bytes, and a null text shows as
  // empty.
  PM_TRACE("gpi", "WinDrawText(%p, %d, \"%.*s\", %p, %d, %d, 0x%04x)", static_cast<void*>(hps),
           static_cast<int>(cchText), lpchText != nullptr ? static_cast<int>(cchText < 0 ? 200 : cchText) : 0,
           lpchText != nullptr ? lpchText : "", static_cast<void*>(prcl), static_cast<int>(clrFore),
           static_cast<int>(clrBack), static_cast<unsigned>(flCmd));
  const std::optional<IColor> foreground = colorOf(clrFore);
  const std::optional<IColor> background = colorOf(clrBack);
  // Everything is checked before the first drawing step, so a refused call does not leave an
  // erased rectangle without its text.
  if (!IPresSpace::isLive(hps) || prcl == nullptr || lpchText == nullptr || !foreground || !background) return 0;
  const std::size_t length = cchText < 0 ? std::strlen(lpchText) : static_cast<std::size_t>(cchText);
  const IPresSpace::Edges area = edgesOf(*prcl);
  // The erase has to come before the text, which it would otherwise paint over.
  if ((flCmd & DT_ERASERECT) != 0) IPresSpace::fill(hps, area, *background);
  // Left and top are zero flags that no test can find, so they are the starting values. Where
  // flags conflict the later test wins: DT_CENTER with DT_RIGHT, 0x0300, aligns right.
  IPresSpace::HorizontalAlignment horizontal = IPresSpace::alignLeft;
  if ((flCmd & DT_CENTER) != 0) horizontal = IPresSpace::alignCenter;
  if ((flCmd & DT_RIGHT) != 0) horizontal = IPresSpace::alignRight;
  IPresSpace::VerticalAlignment vertical = IPresSpace::alignTop;
  if ((flCmd & DT_VCENTER) != 0) vertical = IPresSpace::alignMiddle;
  if ((flCmd & DT_BOTTOM) != 0) vertical = IPresSpace::alignBottom;
  IPresSpace::drawText(hps, area, std::string_view(lpchText, length), *foreground, *background, horizontal, vertical);
  // Counts bytes, not characters: a two-byte UTF-8 letter adds 2.
  return static_cast<LONG>(length);
}

// WinInvertRect
BOOL WinInvertRect(HPS hps, PCRECTL prcl)
{
  PM_TRACE("gpi", "WinInvertRect(%p, %p)", static_cast<void*>(hps), static_cast<const void*>(prcl));
  if (prcl == nullptr) return FALSE;
  return IPresSpace::invert(hps, edgesOf(*prcl)) ? TRUE : FALSE;
}
