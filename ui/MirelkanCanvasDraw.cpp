// The file list's drawing: each item in the colours of its entry's state,
// in three columns while the size column is shown.
#include "ui/MirelkanCanvas.hpp"

#include "ioc/IColumns.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IListBoxDrawItemEvent.hpp"
#include "pm/pmgpi.hpp"

namespace {

// The colours of an item, chosen by the state text in its columns 3-10.
// Each piece is cut by display columns, as the item's columns are laid out:
// a double-width character that a cut would split becomes blanks, and a text
// too short is padded with blanks, so a short or odd text (one composed
// while the size column was being switched) simply matches nothing.
struct ItemColors {
  LONG foreground = CLR_BLACK;
  LONG background = CLR_WHITE;
};

ItemColors colorsOf(const IString& text)
{
  ItemColors colors;
  const IString mark = cutColumns(text, 3, 2);
  if (mark == "●") colors.foreground = CLR_BLACK;
  if (mark == "○") colors.foreground = CLR_PALEGRAY;
  if (mark == "消") colors.foreground = CLR_RED;
  if (cutColumns(text, 3, 6) == "COPIED") colors.foreground = CLR_BLUE;
  if (cutColumns(text, 3, 7) == "DELETED") colors.foreground = CLR_PINK;
  if (cutColumns(text, 3, 8) == "COPY失敗") colors.background = CLR_PINK;
  if (cutColumns(text, 3, 7) == "DEL失敗") colors.background = CLR_PINK;
  return colors;
}

void drawPiece(HPS hps, const IString& piece, RECTL area, const ItemColors& colors, ULONG flags)
{
  WinDrawText(hps, -1, piece, &area, colors.foreground, colors.background, flags);
}

}  // namespace

bool MirelkanCanvas::drawItem(IListBoxDrawItemEvent& event)
{
  const RECTL whole = asRECTL(event.itemRect());
  const HPS hps = event.itemPresSpaceHandle();
  const IString text = itemText(event.itemId());
  const auto w = static_cast<LONG>(IFont(this).avgCharWidth());
  const ItemColors colors = colorsOf(text);

  WinFillRect(hps, &whole, CLR_WHITE);
  if (showBytes.load() == 0) {
    drawPiece(hps, text, whole, colors, DT_LEFT);
    return true;
  }
  // Reason mark and state text, the size right-aligned against column 21
  // (counted from the list's own left edge, so it does not move with the
  // item), and the relative name from column 25. A text shorter than the
  // columns it should fill gives blanks for the missing part.
  drawPiece(hps, cutColumns(text, 1, 10), whole, colors, DT_LEFT);
  RECTL size = whole;
  size.xLeft = whole.xLeft + 8 * w;
  size.xRight = 21 * w;
  drawPiece(hps, cutColumns(text, 11, 13), size, colors, DT_RIGHT);
  RECTL name = whole;
  name.xLeft = whole.xLeft + 25 * w;
  drawPiece(hps, cutColumnsFrom(text, 24), name, colors, DT_LEFT);
  return true;
}

bool MirelkanCanvas::selectItem(IListBoxDrawItemEvent& event)
{
  const RECTL whole = asRECTL(event.itemRect());
  WinInvertRect(event.itemPresSpaceHandle(), &whole);
  event.setSelectionStateDrawn();
  return true;
}

bool MirelkanCanvas::deselectItem(IListBoxDrawItemEvent& event)
{
  drawItem(event);
  event.setSelectionStateDrawn();
  return true;
}
