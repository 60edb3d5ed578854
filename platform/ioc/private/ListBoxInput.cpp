// The list box widget: what the mouse and the keys do.
#include "ioc/private/ListBoxWidget.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/DialogControls.hpp"
#include "ioc/private/KeyTranslation.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace ioc {

// Shared by the double click and the Enter keys; does nothing once the core or its facade is gone.
void ListBoxWidget::notifyEnter()
{
  std::shared_ptr<WindowCore> core = core_.lock();
  if (!core || core->facade == nullptr) return;
  notifyControl(*core, listEnterNotification);
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  // A press where there is no row still takes the focus but leaves cursor and highlighting alone.
  const std::optional<std::size_t> index = rowAt(event->position().toPoint());
  if (!index) return;
  // Both rows need a repaint, as the focus frame is drawn at cursor_ and moves from one to the
  // other.
  const std::size_t previous = cursor_;
  cursor_ = *index;
  updateRow(previous);
  updateRow(*index);
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // A plain or Shift press in an extended list starts a drag; a Ctrl press toggles one item and
  // must not sweep over others.
  dragging_ = selection_ == Selection::extended && !(modifiers & Qt::ControlModifier);
  dragKeepsOthers_ = false;
  switch (selection_) {
  case Selection::single: highlightAlone(*index); return;
  case Selection::multiple:
    dragging_ = false;
    highlight(*index, !model_.isHighlighted(*index));
    return;
  case Selection::extended:
    if (modifiers & Qt::ControlModifier) {
      // The toggled item becomes the anchor: Ctrl+click on 3 and then Shift+click on 7 spans 3 to
      // 7.
      anchor_ = *index;
      highlight(*index, !model_.isHighlighted(*index));
      return;
    }
    if (modifiers & Qt::ShiftModifier) {
      // The anchor stays, so a further Shift+click spans from the same item again.
      highlightRange(anchor_, *index, false);
      return;
    }
    anchor_ = *index;
    highlightAlone(*index);
    return;
  }
}

void ListBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
  if (!dragging_ || !(event->buttons() & Qt::LeftButton) || model_.count() == 0) return;
  // A pointer dragged above or below the viewport counts as on its edge. With rows 16 high and
  // item 10 on top, y 40 gives item 12, or the last item if there are fewer.
  const int y = std::clamp(static_cast<int>(event->position().y()), 0, viewport()->height() - 1);
  const std::size_t below = topIndex() + static_cast<std::size_t>(y / rowHeight());
  const std::size_t index = std::min(below, model_.count() - 1);
  if (index == cursor_) return;
  // A drag moves the cursor as if Shift were held.
  moveCursorTo(index, Qt::ShiftModifier);
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) dragging_ = false;
  QAbstractScrollArea::mouseReleaseEvent(event);
}

// Qt sends an ordinary press before the double click, so cursor and highlighting are already set.
void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !rowAt(event->position().toPoint())) return;
  dragging_ = false;
  notifyEnter();
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event)
{
  // Holding the core here keeps it alive through the dispatch, even if a handler destroys the list
  // box.
  std::shared_ptr<WindowCore> core = core_.lock();
  if (!core || core->facade == nullptr) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const KeyMessage message = keyMessageOf(*event);
  IEvent keyEvent(core->facade, charMessage, message.parameter1, message.parameter2);
  // The handlers see the key first; one that takes it suppresses the list box's own action.
  if (core->dispatch(keyEvent)) {
    event->accept();
    return;
  }
  if (core->widget.data() != this) return;  // a handler destroyed the list box

  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Read after the dispatch, because a handler may have added or removed items.
  const std::size_t count = model_.count();
  const auto page = static_cast<std::size_t>(fullRowsInView());
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter: notifyEnter(); return;
  // The index is unsigned, so going up from 0 has to be stopped before the subtraction.
  case Qt::Key_Up: moveCursorTo(cursor_ > 0 ? cursor_ - 1 : 0, modifiers); return;
  // No limit is applied here: on the last of 5 items this passes 5 to moveCursorTo.
  case Qt::Key_Down: moveCursorTo(cursor_ + 1, modifiers); return;
  // With 10 full rows in view, item 25 leads to 15 and item 3 to 0.
  case Qt::Key_PageUp: moveCursorTo(cursor_ > page ? cursor_ - page : 0, modifiers); return;
  case Qt::Key_PageDown: moveCursorTo(cursor_ + page, modifiers); return;
  case Qt::Key_Home: moveCursorTo(0, modifiers); return;
  case Qt::Key_End: moveCursorTo(count > 0 ? count - 1 : 0, modifiers); return;
  case Qt::Key_Space:
    if (count == 0) return;
    // Space toggles where items are highlighted independently; otherwise it highlights the cursor
    // item alone.
    if (selection_ == Selection::multiple || (selection_ == Selection::extended && (modifiers & Qt::ControlModifier))) {
      anchor_ = cursor_;
      highlight(cursor_, !model_.isHighlighted(cursor_));
      return;
    }
    anchor_ = cursor_;
    highlightAlone(cursor_);
    return;
  case Qt::Key_Slash:
    // The test for an empty list protects count - 1 below. Leaving the switch hands the key to the
    // base class.
    if (!(modifiers & Qt::ControlModifier) || selection_ == Selection::single || count == 0) break;
    highlightRange(0, count - 1, false);
    return;
  case Qt::Key_Backslash:
    if (!(modifiers & Qt::ControlModifier) || selection_ == Selection::single || count == 0) break;
    // Stops as soon as nothing is highlighted, so the items after the last highlighted one are not
    // visited.
    for (std::size_t index = 0; index < count && model_.highlightedCount() > 0; ++index) highlight(index, false);
    return;
  default: break;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void ListBoxWidget::contextMenuEvent(QContextMenuEvent* event)
{
  std::shared_ptr<WindowCore> core = core_.lock();
  if (!core || core->facade == nullptr) return;
  // The event comes with the viewport's coordinates; the handlers get the
  // list box's window coordinates. From the keyboard, the menu belongs to
  // the cursor item.
  QPoint at = viewport()->mapTo(this, event->pos());
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // If the cursor item has no visible rectangle, the menu goes to the viewport's upper left
    // corner.
    const QRect cursorRect = itemGeometry(cursor_);
    at = viewport()->mapTo(this, cursorRect.isEmpty() ? QPoint(0, 0) : cursorRect.center());
  }
  // The handlers' y counts from the lower edge: at height 200, Qt's 50 becomes 150. The step
  // through short keeps a negative coordinate's 16-bit pattern, so -1 travels as 65535.
  const auto x = static_cast<unsigned short>(static_cast<short>(at.x()));
  const auto y = static_cast<unsigned short>(static_cast<short>(height() - at.y()));
  IEvent menuEvent(core->facade, contextMenuMessage, IEventData(x, y),
                   IEventData(event->reason() == QContextMenuEvent::Mouse ? 1 : 0));
  if (core->dispatch(menuEvent)) event->accept();
}

}  // namespace ioc
