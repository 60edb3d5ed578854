// Internal to the class library: the widget of a list box. It draws the
// items of its model, one row each, only those in view, and gives the
// owner-drawn list boxes' draw events to the handlers; it keeps the
// highlights, the cursor and the scroll position. However many items there
// are, adding, changing, highlighting or drawing one item costs the same.
//
// Mouse and keys, extended selection: a click highlights the item alone,
// Ctrl+click adds or removes one item, Shift+click and dragging highlight
// the range from the anchor; the arrows, Page Up/Down, Home and End move the
// cursor and highlight the cursor item alone, with Shift the range from the
// anchor, with Ctrl without changing the highlights; Space highlights the
// cursor item alone (with Ctrl it adds or removes it); Ctrl+/ highlights
// every item and Ctrl+\ none. Single selection highlights the cursor item;
// multiple selection adds or removes an item with each click or Space.
// Enter and a double click notify the list box's handlers (LN_ENTER).
#pragma once

#include "ioc/private/ListBoxModel.hpp"

#include <QAbstractScrollArea>
#include <QColor>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace ioc {

class WindowCore;
struct OwnerItem;

class ListBoxWidget : public QAbstractScrollArea {
  Q_OBJECT

public:
  enum class Selection { single, multiple, extended };

  ListBoxWidget(QWidget* parent, Selection selection, bool ownerDraw, bool horizontalScroll);

  void setCore(std::weak_ptr<WindowCore> core) { core_ = std::move(core); }

  const ListBoxModel& model() const noexcept { return model_; }
  void appendItem(std::string text);
  bool setItemText(std::size_t index, std::string text);
  void removeAll();
  // The program's own highlighting; false beyond the items.
  bool setHighlighted(std::size_t index, bool highlighted);

  void setBackground(const QColor& color);
  QColor background() const { return background_; }

  int rowHeight() const;
  // Where the item is drawn, in the viewport's coordinates; empty when it
  // is not in view.
  QRect itemGeometry(std::size_t index) const;
  std::size_t topIndex() const;
  void setTopIndex(std::size_t index);
  std::size_t cursorIndex() const noexcept { return cursor_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  enum class Transition { none, highlighted, unhighlighted };

  QRect rowRect(std::size_t index) const;
  std::optional<std::size_t> rowAt(const QPoint& viewportPosition) const;
  int fullRowsInView() const;
  void updateScrollBars();
  // Items come in one by one, often thousands in a row: the scroll bar is
  // brought up to date once the event loop runs again, or as soon as
  // something needs its range.
  void scheduleScrollBars();
  void settleScrollBars();
  void updateRow(std::size_t index);
  // Changes an item's highlight as the user or the program asks, and
  // remembers the change for the item's next drawing.
  void highlight(std::size_t index, bool highlighted);
  void highlightAlone(std::size_t index);
  void highlightRange(std::size_t from, std::size_t to, bool keepOthers);
  void moveCursorTo(std::size_t index, Qt::KeyboardModifiers modifiers);
  void ensureVisible(std::size_t index);
  void notifyEnter();

  void paintItem(QPainter& painter, std::size_t index, const QRect& rect, WindowCore* core);
  bool dispatchDraw(WindowCore& core, OwnerItem& item);
  // drawItem, or the text when no handler draws; answers whether the
  // handler drew the highlight state.
  bool drawInFull(QPainter& painter, WindowCore* core, OwnerItem& item, const QRect& rect, bool highlighted);
  void drawText(QPainter& painter, std::size_t index, const QRect& rect);

  std::weak_ptr<WindowCore> core_;
  ListBoxModel model_;
  const Selection selection_;
  const bool ownerDraw_;
  const bool horizontalScroll_;
  QColor background_{Qt::white};
  std::size_t cursor_ = 0;
  std::size_t anchor_ = 0;
  bool dragging_ = false;
  bool dragKeepsOthers_ = false;
  int widest_ = 0;  // with a horizontal scroll bar: the widest item text, in pixels
  bool scrollBarsPending_ = false;
  // Highlight changes of items in view since they were last drawn. An item
  // scrolled into view is drawn in full, so a scroll forgets them all.
  std::unordered_map<std::size_t, Transition> transitions_;
};

}  // namespace ioc
