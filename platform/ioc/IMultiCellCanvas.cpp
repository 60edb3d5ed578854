/*
 * Turns the 1-based columns and rows of the interface into calls on a MultiCellLayout, which the
 * constructor installs on the canvas's widget and which holds the track sizes and placements. The
 * other methods check their numbers first, on the calling thread, and then do the layout work
 * through onUiThread. A setter given a bad number changes nothing, and a getter answers 0 or
 * false. The outcome is the same when the widget is gone or carries no such layout.
 */
#include "ioc/IMultiCellCanvas.hpp"

#include "ioc/private/MultiCellLayout.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <climits>

using ioc::MultiCellLayout;
using ioc::onUiThread;
using ioc::WindowCore;

namespace {

// Null when the widget is gone or its layout is of another class, so callers test the result
// before using it.
MultiCellLayout* layoutOf(const IMultiCellCanvas& canvas)
{
  QWidget* widget = WindowCore::of(canvas).widget.data();
  return widget != nullptr ? qobject_cast<MultiCellLayout*>(widget->layout()) : nullptr;
}

// Numbers from 1 in the interface, from 0 in the layout. 0 names nothing,
// and so does a number beyond 10000: no grid has that many tracks, and a
// stray number must not make the layout allocate millions of them.
int trackIndex(unsigned long number)
{
  // The range test comes before the cast, so the narrowing cannot overflow: 1 gives 0, 10000 gives
  // 9999, while 0 and 10001 give -1.
  return number == 0 || number > 10000 ? -1 : static_cast<int>(number - 1);
}

// Caps at a quarter of INT_MAX (536870911 with a 32-bit int), so that four capped sizes can still
// be added up without overflowing an int.
int pixels(unsigned long value)
{
  return value > INT_MAX / 4 ? INT_MAX / 4 : static_cast<int>(value);
}

}  // namespace

IMultiCellCanvas::IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                                   const Style& style)
    : ICanvas(id, parent, owner, rectangle, style)
{
  onUiThread([&] {
    // No member keeps the layout: the widget owns it as its parent, and layoutOf finds it again
    // through the widget.
    if (QWidget* widget = WindowCore::of(*this).widget.data()) new MultiCellLayout(widget);
  });
}

IMultiCellCanvas::~IMultiCellCanvas() = default;

IMultiCellCanvas& IMultiCellCanvas::addToCell(IWindow* window, unsigned long column, unsigned long row,
                                              unsigned long columnRange, unsigned long rowRange)
{
  // The ranges are counts, not indexes; trackIndex only tests here that they lie in 1 to 10000,
  // and place gets them without the subtraction of 1.
  if (window == nullptr || trackIndex(column) < 0 || trackIndex(row) < 0 || trackIndex(columnRange) < 0 ||
      trackIndex(rowRange) < 0) {
    return *this;
  }
  onUiThread([&] {
    MultiCellLayout* layout = layoutOf(*this);
    QWidget* child = WindowCore::of(*window).widget.data();
    // Only a direct child of the widget that the layout manages is placed; a window elsewhere in
    // the tree is ignored.
    if (layout == nullptr || child == nullptr || child->parentWidget() != layout->parentWidget()) return;
    layout->place(child, trackIndex(column), trackIndex(row), static_cast<int>(columnRange),
                  static_cast<int>(rowRange));
  });
  return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColumnWidth(unsigned long column, unsigned long width, bool expandable)
{
  if (trackIndex(column) < 0) return *this;
  onUiThread([&] {
    if (MultiCellLayout* layout = layoutOf(*this)) layout->setColumn(trackIndex(column), {pixels(width), expandable});
  });
  return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setRowHeight(unsigned long row, unsigned long height, bool expandable)
{
  if (trackIndex(row) < 0) return *this;
  onUiThread([&] {
    if (MultiCellLayout* layout = layoutOf(*this)) layout->setRow(trackIndex(row), {pixels(height), expandable});
  });
  return *this;
}

unsigned long IMultiCellCanvas::columnWidth(unsigned long column) const
{
  if (trackIndex(column) < 0) return 0;
  return onUiThread<unsigned long>(0, [&]() -> unsigned long {
    MultiCellLayout* layout = layoutOf(*this);
    return layout != nullptr ? static_cast<unsigned long>(layout->column(trackIndex(column)).size) : 0;
  });
}

unsigned long IMultiCellCanvas::rowHeight(unsigned long row) const
{
  if (trackIndex(row) < 0) return 0;
  return onUiThread<unsigned long>(0, [&]() -> unsigned long {
    MultiCellLayout* layout = layoutOf(*this);
    return layout != nullptr ? static_cast<unsigned long>(layout->row(trackIndex(row)).size) : 0;
  });
}

bool IMultiCellCanvas::isColumnExpandable(unsigned long column) const
{
  if (trackIndex(column) < 0) return false;
  return onUiThread<bool>(false, [&] {
    MultiCellLayout* layout = layoutOf(*this);
    return layout != nullptr && layout->column(trackIndex(column)).expandable;
  });
}

bool IMultiCellCanvas::isRowExpandable(unsigned long row) const
{
  if (trackIndex(row) < 0) return false;
  return onUiThread<bool>(false, [&] {
    MultiCellLayout* layout = layoutOf(*this);
    return layout != nullptr && layout->row(trackIndex(row)).expandable;
  });
}
