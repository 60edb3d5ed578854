/*
 * Lays out child widgets on a grid of column and row tracks, where a cell may span several tracks.
 * The setters and place only record tracks and cells and call invalidate, so that Qt lays out
 * again. Both minimumSize and setGeometry then work the sizes out afresh: baseSizes gives the
 * smallest size of each track, and setGeometry passes that through sharedOut to hand spare pixels
 * to the expandable tracks. The layout owns the items in cells_, not the widgets they refer to.
 */
#include "ioc/private/MultiCellLayout.hpp"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace ioc {
namespace {

// Only lengthens. Tracks skipped over get size 0 and do not expand, so setting column 5 first
// leaves columns 0 to 4 empty.
void grow(std::vector<MultiCellLayout::Track>& tracks, std::size_t size)
{
  if (tracks.size() < size) tracks.resize(size);
}

int sum(const std::vector<int>& sizes, std::size_t first, std::size_t count)
{
  // Stops at the end of the vector, so a range that reaches past the last track is cut short.
  int total = 0;
  for (std::size_t index = first; index < first + count && index < sizes.size(); ++index) total += sizes[index];
  return total;
}

}  // namespace

MultiCellLayout::MultiCellLayout(QWidget* canvas) : QLayout(canvas)
{
  // minimumSize and setGeometry add up the tracks alone, so margins and spacing have to stay 0 for
  // the sums to fit.
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

MultiCellLayout::~MultiCellLayout()
{
  // Deleting a QWidgetItem leaves its widget alone.
  for (Cell& cell : cells_) delete cell.item;
}

// A widget placed again moves: its cell is overwritten and its item kept, so it never stands in
// two cells.
void MultiCellLayout::place(QWidget* child, int column, int row, int columns, int rows)
{
  for (Cell& cell : cells_) {
    if (cell.item->widget() != child) continue;
    cell = Cell{cell.item, column, row, columns, rows};
    invalidate();
    return;
  }
  // Makes the canvas the parent of the child and takes the child out of another layout that held
  // it.
  addChildWidget(child);
  cells_.push_back(Cell{new QWidgetItem(child), column, row, columns, rows});
  invalidate();
}

void MultiCellLayout::setColumn(int column, Track track)
{
  grow(columns_, static_cast<std::size_t>(column) + 1);
  columns_[static_cast<std::size_t>(column)] = track;
  invalidate();
}

void MultiCellLayout::setRow(int row, Track track)
{
  grow(rows_, static_cast<std::size_t>(row) + 1);
  rows_[static_cast<std::size_t>(row)] = track;
  invalidate();
}

MultiCellLayout::Track MultiCellLayout::column(int column) const
{
  return static_cast<std::size_t>(column) < columns_.size() ? columns_[static_cast<std::size_t>(column)] : Track{};
}

MultiCellLayout::Track MultiCellLayout::row(int row) const
{
  return static_cast<std::size_t>(row) < rows_.size() ? rows_[static_cast<std::size_t>(row)] : Track{};
}

void MultiCellLayout::addItem(QLayoutItem* item)
{
  // Items come in through place only; one added otherwise goes below the grid.
  cells_.push_back(Cell{item, 0, static_cast<int>(rows_.size()), 1, 1});
  invalidate();
}

QLayoutItem* MultiCellLayout::itemAt(int index) const
{
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return nullptr;
  return cells_[static_cast<std::size_t>(index)].item;
}

// The caller owns the item returned. Later items move down by one index, as Qt expects when it
// empties a layout by taking index 0 repeatedly.
QLayoutItem* MultiCellLayout::takeAt(int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return nullptr;
  QLayoutItem* item = cells_[static_cast<std::size_t>(index)].item;
  cells_.erase(cells_.begin() + index);
  invalidate();
  return item;
}

int MultiCellLayout::count() const
{
  return static_cast<int>(cells_.size());
}

// Works for both directions: `columns` selects widths or heights. The result can be longer than
// `tracks`, since a cell beyond the tracks set so far adds tracks of size 0.
std::vector<int> MultiCellLayout::baseSizes(const std::vector<Track>& tracks, bool columns) const
{
  std::size_t count = tracks.size();
  for (const Cell& cell : cells_) {
    count = std::max(count, static_cast<std::size_t>(columns ? cell.column + cell.columns : cell.row + cell.rows));
  }
  std::vector<int> sizes(count, 0);
  for (std::size_t index = 0; index < tracks.size(); ++index) sizes[index] = tracks[index].size;
  // The minimum size a window has been given, not the size it would like.
  for (const Cell& cell : cells_) {
    // A spanning cell widens no track, as its minimum could not be pinned on one of them. With
    // sizes 10 and 20, a one-column widget of minimum width 35 in column 1 gives 10 and 35.
    if ((columns ? cell.columns : cell.rows) != 1) continue;
    const QWidget* widget = cell.item->widget();
    if (widget == nullptr) continue;
    const auto index = static_cast<std::size_t>(columns ? cell.column : cell.row);
    sizes[index] = std::max(sizes[index], columns ? widget->minimumWidth() : widget->minimumHeight());
  }
  return sizes;
}

// Sizes 10, 20, 30 with 71 available leave 11 extra; if the first and last are expandable, each
// gets 5 and the first the odd pixel: 16, 20, 35. Without extra space or an expandable track the
// sizes come back as they are, even when they exceed `available`.
std::vector<int> MultiCellLayout::sharedOut(std::vector<int> sizes, const std::vector<Track>& tracks, int available)
{
  const int extra = available - std::accumulate(sizes.begin(), sizes.end(), 0);
  if (extra <= 0) return sizes;
  std::vector<std::size_t> expandable;
  for (std::size_t index = 0; index < tracks.size() && index < sizes.size(); ++index) {
    if (tracks[index].expandable) expandable.push_back(index);
  }
  if (expandable.empty()) return sizes;
  const int share = extra / static_cast<int>(expandable.size());
  int left = extra - share * static_cast<int>(expandable.size());
  for (std::size_t index : expandable) {
    sizes[index] += share;
    // The pixels that do not divide evenly go to the first ones.
    if (left > 0) {
      ++sizes[index];
      --left;
    }
  }
  return sizes;
}

QSize MultiCellLayout::minimumSize() const
{
  const std::vector<int> widths = baseSizes(columns_, true);
  const std::vector<int> heights = baseSizes(rows_, false);
  return QSize(std::accumulate(widths.begin(), widths.end(), 0), std::accumulate(heights.begin(), heights.end(), 0));
}

QSize MultiCellLayout::sizeHint() const
{
  return minimumSize();
}

void MultiCellLayout::setGeometry(const QRect& rect)
{
  QLayout::setGeometry(rect);
  const std::vector<int> widths = sharedOut(baseSizes(columns_, true), columns_, rect.width());
  const std::vector<int> heights = sharedOut(baseSizes(rows_, false), rows_, rect.height());
  for (const Cell& cell : cells_) {
    const auto column = static_cast<std::size_t>(cell.column);
    const auto row = static_cast<std::size_t>(cell.row);
    // With widths 16, 20, 35, a cell at column 1 spanning two columns starts 16 pixels in and is
    // 55 wide.
    const int x = rect.x() + sum(widths, 0, column);
    const int y = rect.y() + sum(heights, 0, row);
    cell.item->setGeometry(QRect(x, y, sum(widths, column, static_cast<std::size_t>(cell.columns)),
                                 sum(heights, row, static_cast<std::size_t>(cell.rows))));
  }
}

}  // namespace ioc
