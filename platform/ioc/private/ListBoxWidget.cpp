// The list box widget: its items, highlights, cursor and scroll bars.
#include "ioc/private/ListBoxWidget.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace ioc {
namespace {

// Item texts are laid out by display columns, a Japanese character taking
// two: a fixed-pitch font whose Japanese glyphs are exactly twice as wide
// as its others keeps every column in its place. (Such a font draws the
// backslash as a yen sign, as Japanese system fonts do.)
QFont listFont(const QFont& base)
{
  // The families are tried in order; the style hint steers the font matching when none of them is
  // installed.
  QFont font = base;
  font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

QString qtText(const std::string& text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ListBoxWidget::ListBoxWidget(QWidget* parent, Selection selection, bool ownerDraw, bool horizontalScroll)
    : QAbstractScrollArea(parent), selection_(selection), ownerDraw_(ownerDraw), horizontalScroll_(horizontalScroll)
{
  setFont(listFont(font()));
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(horizontalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
  // Qt no longer erases the viewport before a paint event, so painting has to cover every pixel it
  // is asked for.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The vertical bar counts items, not pixels: its value is the index of the item in the top row.
  verticalScrollBar()->setSingleStep(1);
  updateScrollBars();
}

void ListBoxWidget::appendItem(std::string text)
{
  // The text is measured before the next statement moves it into the model.
  if (horizontalScroll_) widest_ = std::max(widest_, fontMetrics().horizontalAdvance(qtText(text)) + 2);
  model_.append(std::move(text));
  scheduleScrollBars();
  updateRow(model_.count() - 1);
}

bool ListBoxWidget::setItemText(std::size_t index, std::string text)
{
  if (horizontalScroll_) widest_ = std::max(widest_, fontMetrics().horizontalAdvance(qtText(text)) + 2);
  if (!model_.setText(index, std::move(text))) return false;
  updateRow(index);
  return true;
}

// The cursor, the anchor and the remembered transitions are indices into the old items, so they
// are reset together with the model.
void ListBoxWidget::removeAll()
{
  model_.clear();
  transitions_.clear();
  cursor_ = 0;
  anchor_ = 0;
  widest_ = 0;
  dragging_ = false;
  verticalScrollBar()->setValue(0);
  updateScrollBars();
  viewport()->update();
}

// In a single selection, highlighting one item also clears the others; removing a highlight
// touches only the item itself, so none may remain. The cursor stays where it is.
bool ListBoxWidget::setHighlighted(std::size_t index, bool highlighted)
{
  if (index >= model_.count()) return false;
  if (highlighted && selection_ == Selection::single) {
    highlightAlone(index);
    return true;
  }
  highlight(index, highlighted);
  return true;
}

void ListBoxWidget::setBackground(const QColor& color)
{
  background_ = color;
  viewport()->update();
}

int ListBoxWidget::rowHeight() const
{
  return fontMetrics().height() + 2;
}

std::size_t ListBoxWidget::topIndex() const
{
  return static_cast<std::size_t>(verticalScrollBar()->value());
}

void ListBoxWidget::setTopIndex(std::size_t index)
{
  // The bar clamps a value to its range, so a pending update must come first: with 100 items just
  // added and the range still 0 to 0, a request for item 50 would end at 0.
  settleScrollBars();
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(index, INT_MAX)));
}

QRect ListBoxWidget::rowRect(std::size_t index) const
{
  const int height = rowHeight();
  // Signed arithmetic lets a row above the top have a negative offset: with item 10 on top and
  // rows 20 pixels high, item 12 lies at y 40 and item 9 at y -20.
  const long long offset = static_cast<long long>(index) - static_cast<long long>(topIndex());
  const int left = horizontalScroll_ ? -horizontalScrollBar()->value() : 0;
  const int width = std::max(viewport()->width(), widest_);
  // Rows further away get an empty rectangle before the offset is narrowed to int and multiplied.
  if (offset < -1 || offset > viewport()->height() / height + 1) return QRect();
  return QRect(left, static_cast<int>(offset) * height, width, height);
}

QRect ListBoxWidget::itemGeometry(std::size_t index) const
{
  if (index >= model_.count()) return QRect();
  const QRect rect = rowRect(index);
  // rowRect also answers for rows just outside the viewport; these are dropped here. A row partly
  // in view keeps its full rectangle.
  if (!rect.intersects(viewport()->rect())) return QRect();
  return rect;
}

std::optional<std::size_t> ListBoxWidget::rowAt(const QPoint& viewportPosition) const
{
  // Division rounds towards zero, so without this test y -5 would count as the top row.
  if (viewportPosition.y() < 0) return std::nullopt;
  const std::size_t index = topIndex() + static_cast<std::size_t>(viewportPosition.y() / rowHeight());
  if (index >= model_.count()) return std::nullopt;
  return index;
}

int ListBoxWidget::fullRowsInView() const
{
  // A row cut off at the bottom does not count: 105 pixels hold 5 rows of 20. The minimum of 1
  // keeps ensureVisible from scrolling past its item in a very low viewport.
  return std::max(1, viewport()->height() / rowHeight());
}

void ListBoxWidget::scheduleScrollBars()
{
  // One queued call serves all the items added before it runs. If settleScrollBars is called
  // earlier, the flag is cleared and the timer finds nothing to do.
  if (scrollBarsPending_) return;
  scrollBarsPending_ = true;
  QTimer::singleShot(0, this, [this] { settleScrollBars(); });
}

void ListBoxWidget::settleScrollBars()
{
  if (scrollBarsPending_) updateScrollBars();
}

void ListBoxWidget::updateScrollBars()
{
  scrollBarsPending_ = false;
  const int rows = fullRowsInView();
  const std::size_t count = model_.count();
  // With 100 items and 10 full rows the range is 0 to 90, so the last page ends with item 99.
  // Comparing first keeps the unsigned subtraction from wrapping.
  const std::size_t hidden = count > static_cast<std::size_t>(rows) ? count - rows : 0;
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, static_cast<int>(std::min<std::size_t>(hidden, INT_MAX)));
  vertical->setPageStep(rows);
  if (!horizontalScroll_) return;
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, std::max(0, widest_ - viewport()->width()));
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void ListBoxWidget::updateRow(std::size_t index)
{
  const QRect rect = itemGeometry(index);
  if (!rect.isEmpty()) viewport()->update(rect);
}

void ListBoxWidget::highlight(std::size_t index, bool highlighted)
{
  if (!model_.setHighlighted(index, highlighted)) return;
  const QRect rect = itemGeometry(index);
  // An item out of view needs no transition, as scrolling it into view draws it in full.
  if (rect.isEmpty()) return;
  // A change and its undoing before the next drawing leave the item as it was.
  auto [entry, made] =
      transitions_.try_emplace(index, highlighted ? Transition::highlighted : Transition::unhighlighted);
  if (!made) transitions_.erase(entry);
  viewport()->update(rect);
}

void ListBoxWidget::highlightAlone(std::size_t index)
{
  highlightRange(index, index, false);
}

void ListBoxWidget::highlightRange(std::size_t from, std::size_t to, bool keepOthers)
{
  // Only the items whose highlight changes are touched; the walk over the
  // rest looks at one byte each.
  std::vector<std::pair<std::size_t, bool>> changes;
  // The ends come in either order: anchor 7 and cursor 3 give items 3 to 7.
  const std::size_t first = std::min(from, to);
  const std::size_t last = std::max(from, to);
  for (std::size_t index = 0; index < model_.count(); ++index) {
    const bool inside = index >= first && index <= last;
    if (!inside && keepOthers) continue;
    if (model_.isHighlighted(index) != inside) changes.emplace_back(index, inside);
  }
  for (const auto& [index, highlighted] : changes) highlight(index, highlighted);
}

// Scrolls no further than needed. With item 10 on top and 5 full rows, item 8 becomes the top row,
// item 15 moves the top to 11, and items 10 to 14 cause no scroll.
void ListBoxWidget::ensureVisible(std::size_t index)
{
  settleScrollBars();
  const std::size_t top = topIndex();
  const auto rows = static_cast<std::size_t>(fullRowsInView());
  if (index < top) {
    setTopIndex(index);
  } else if (index >= top + rows) {
    setTopIndex(index - rows + 1);
  }
}

void ListBoxWidget::moveCursorTo(std::size_t index, Qt::KeyboardModifiers modifiers)
{
  // An empty list must leave here, before count() - 1 wraps around. Otherwise an index past the
  // end means the last item.
  if (model_.count() == 0) return;
  index = std::min(index, model_.count() - 1);
  const std::size_t previous = cursor_;
  cursor_ = index;
  // Scrolling comes before the two row updates, because the rows' rectangles depend on the top
  // index.
  ensureVisible(index);
  updateRow(previous);
  updateRow(index);
  if (selection_ == Selection::single) {
    highlightAlone(index);
    return;
  }
  if (selection_ == Selection::multiple || (modifiers & Qt::ControlModifier)) return;
  // The anchor stays, so further Shift moves stretch or shrink the same range: from anchor 3,
  // going to 6 and then back to 5 leaves 3 to 5.
  if (modifiers & Qt::ShiftModifier) {
    highlightRange(anchor_, index, false);
    return;
  }
  anchor_ = index;
  highlightAlone(index);
}

void ListBoxWidget::resizeEvent(QResizeEvent* event)
{
  QAbstractScrollArea::resizeEvent(event);
  transitions_.clear();
  updateScrollBars();
}

// The distances are in rows for the vertical bar, so they are ignored and the whole viewport is
// drawn again.
void ListBoxWidget::scrollContentsBy(int, int)
{
  transitions_.clear();
  viewport()->update();
}

void ListBoxWidget::changeEvent(QEvent* event)
{
  QAbstractScrollArea::changeEvent(event);
  // The row height comes from the font, so the number of full rows and the scroll range change
  // with it.
  if (event->type() == QEvent::FontChange) {
    transitions_.clear();
    updateScrollBars();
    viewport()->update();
  }
}

void ListBoxWidget::focusInEvent(QFocusEvent* event)
{
  QAbstractScrollArea::focusInEvent(event);
  updateRow(cursor_);
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event)
{
  QAbstractScrollArea::focusOutEvent(event);
  updateRow(cursor_);
}

}  // namespace ioc
