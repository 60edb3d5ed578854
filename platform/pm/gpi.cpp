// The drawing calls.
#include "pm/pmgpi.hpp"

#include "ioc/PresSpace.hpp"
#include "pm/private.hpp"

#include <QColor>
#include <QString>

#include <cstring>
#include <optional>

namespace {

std::optional<QColor> colorOf(LONG index)
{
  switch (index) {
    case CLR_DEFAULT: return QColor(0, 0, 0);
    case CLR_WHITE: return QColor(255, 255, 255);
    case CLR_BLACK: return QColor(0, 0, 0);
    case CLR_BACKGROUND: return QColor(255, 255, 255);
    case CLR_BLUE: return QColor(0, 0, 255);
    case CLR_RED: return QColor(255, 0, 0);
    case CLR_PINK: return QColor(255, 0, 255);
    case CLR_GREEN: return QColor(0, 255, 0);
    case CLR_CYAN: return QColor(0, 255, 255);
    case CLR_YELLOW: return QColor(255, 255, 0);
    case CLR_NEUTRAL: return QColor(0, 0, 0);
    case CLR_DARKGRAY: return QColor(128, 128, 128);
    case CLR_DARKBLUE: return QColor(0, 0, 128);
    case CLR_DARKRED: return QColor(128, 0, 0);
    case CLR_DARKPINK: return QColor(128, 0, 128);
    case CLR_DARKGREEN: return QColor(0, 128, 0);
    case CLR_DARKCYAN: return QColor(0, 128, 128);
    case CLR_BROWN: return QColor(128, 128, 0);
    case CLR_PALEGRAY: return QColor(204, 204, 204);
  }
  return std::nullopt;
}

QRect deviceRect(const ioc::PresSpace& space, const RECTL& rectangle)
{
  return space.toDevice(rectangle.xLeft, rectangle.yBottom, rectangle.xRight, rectangle.yTop);
}

}  // namespace

// WinFillRect
BOOL WinFillRect(HPS hps, PCRECTL prcl, LONG lColor)
{
  PM_TRACE("gpi", "WinFillRect(%p, %p, %d)", static_cast<void*>(hps), static_cast<const void*>(prcl),
           static_cast<int>(lColor));
  ioc::PresSpace* space = ioc::PresSpace::fromHandle(hps);
  const std::optional<QColor> color = colorOf(lColor);
  if (space == nullptr || prcl == nullptr || !color) return FALSE;
  space->fill(deviceRect(*space, *prcl), *color);
  return TRUE;
}

// WinDrawText
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd)
{
  PM_TRACE("gpi", "WinDrawText(%p, %d, \"%.*s\", %p, %d, %d, 0x%04x)", static_cast<void*>(hps),
           static_cast<int>(cchText), lpchText != nullptr ? static_cast<int>(cchText < 0 ? 200 : cchText) : 0,
           lpchText != nullptr ? lpchText : "", static_cast<void*>(prcl), static_cast<int>(clrFore),
           static_cast<int>(clrBack), static_cast<unsigned>(flCmd));
  ioc::PresSpace* space = ioc::PresSpace::fromHandle(hps);
  const std::optional<QColor> foreground = colorOf(clrFore);
  const std::optional<QColor> background = colorOf(clrBack);
  if (space == nullptr || prcl == nullptr || lpchText == nullptr || !foreground || !background) return 0;
  const std::size_t length = cchText < 0 ? std::strlen(lpchText) : static_cast<std::size_t>(cchText);
  const QRect area = deviceRect(*space, *prcl);
  if ((flCmd & DT_ERASERECT) != 0) space->fill(area, *background);
  ioc::PresSpace::HorizontalAlignment horizontal = ioc::PresSpace::alignLeft;
  if ((flCmd & DT_CENTER) != 0) horizontal = ioc::PresSpace::alignCenter;
  if ((flCmd & DT_RIGHT) != 0) horizontal = ioc::PresSpace::alignRight;
  ioc::PresSpace::VerticalAlignment vertical = ioc::PresSpace::alignTop;
  if ((flCmd & DT_VCENTER) != 0) vertical = ioc::PresSpace::alignMiddle;
  if ((flCmd & DT_BOTTOM) != 0) vertical = ioc::PresSpace::alignBottom;
  const QString text = QString::fromUtf8(lpchText, static_cast<qsizetype>(length));
  space->drawText(area, text, *foreground, &*background, horizontal, vertical);
  return static_cast<LONG>(length);
}

// WinInvertRect
BOOL WinInvertRect(HPS hps, PCRECTL prcl)
{
  PM_TRACE("gpi", "WinInvertRect(%p, %p)", static_cast<void*>(hps), static_cast<const void*>(prcl));
  ioc::PresSpace* space = ioc::PresSpace::fromHandle(hps);
  if (space == nullptr || prcl == nullptr) return FALSE;
  space->invert(deviceRect(*space, *prcl));
  return TRUE;
}
