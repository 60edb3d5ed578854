// The list box widget: drawing the items in view, and handing the
// owner-drawn ones to the draw handlers.
#include "ioc/private/ListBoxWidget.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/PresSpace.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace ioc {
namespace {

// The item texts are taken as UTF-8.
QString qtText(const std::string& text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ListBoxWidget::paintEvent(QPaintEvent* event)
{
  QPainter painter(viewport());
  painter.fillRect(event->rect(), background_);
  const int height = rowHeight();
  const std::size_t top = topIndex();
  const QRect area = event->rect();
  // Only rows touched by the damaged area are drawn: with rows 16 high and item 10 on top, an area
  // from y 20 to 50 covers items 11 to 13.
  const std::size_t first = top + static_cast<std::size_t>(std::max(0, area.top()) / height);
  const std::size_t last = top + static_cast<std::size_t>(std::max(0, area.bottom()) / height);
  // Held for the whole loop, as the draw handlers run inside it. Without a core the items are
  // drawn as plain text.
  std::shared_ptr<WindowCore> core = core_.lock();
  for (std::size_t index = first; index <= last && index < model_.count(); ++index) {
    paintItem(painter, index, rowRect(index), core.get());
  }
  // The focus frame comes last so that no item is painted over it.
  if (!hasFocus() || cursor_ >= model_.count()) return;
  const QRect cursorRect = itemGeometry(cursor_);
  if (cursorRect.isEmpty() || !cursorRect.intersects(area)) return;
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = cursorRect.adjusted(0, 0, -1, -1).intersected(viewport()->rect().adjusted(0, 0, -1, -1));
  option.backgroundColor = background_;
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// Draws one row in one of three ways: newly highlighted, newly unhighlighted, or in full. Whatever
// a handler leaves undone is completed here, so the row ends up showing its state.
void ListBoxWidget::paintItem(QPainter& painter, std::size_t index, const QRect& rect, WindowCore* core)
{
  // Confines the clip, the font and a handler's changes to the painter to this row.
  painter.save();
  painter.setClipRect(rect);
  painter.setFont(font());
  const int areaHeight = viewport()->height();
  PresSpace space(painter, areaHeight);
  OwnerItem item;
  item.index = index;
  // Converts to coordinates that count up from the lower edge. QRect's right and bottom are
  // inclusive, hence the ones: in an area 100 high, a row from y 16 to 31 becomes 68 to 84.
  item.rectangle = IRectangle(rect.left(), areaHeight - rect.bottom() - 1, rect.right() + 1, areaHeight - rect.top());
  item.presSpace = space.handle();

  Transition transition = Transition::none;
  // A transition is used up by one drawing; later repaints of the row draw it in full.
  if (auto found = transitions_.find(index); found != transitions_.end()) {
    transition = found->second;
    transitions_.erase(found);
  }
  const bool highlighted = model_.isHighlighted(index);
  const bool handled = ownerDraw_ && core != nullptr && core->facade != nullptr;

  // The present state is tested too, as it may have changed back since the transition was noted.
  if (handled && transition == Transition::highlighted && highlighted) {
    // The item's normal drawing first, as it stood before the change.
    drawInFull(painter, core, item, rect, false);
    item.kind = OwnerItem::Kind::select;
    item.highlighted = true;
    item.stateDrawn = false;
    // Inverting stands in for a handler that declined or did not report the state as drawn.
    if (!dispatchDraw(*core, item) || !item.stateDrawn) space.invert(rect);
  } else if (handled && transition == Transition::unhighlighted && !highlighted) {
    item.kind = OwnerItem::Kind::deselect;
    item.highlighted = false;
    item.stateDrawn = false;
    // The row still shows the old highlighting, so without a handler's help it is drawn anew.
    if (!dispatchDraw(*core, item) || !item.stateDrawn) drawInFull(painter, core, item, rect, false);
  } else {
    // A null core keeps the handlers out and leads straight to the list box's own text.
    const bool stateDrawn = drawInFull(painter, handled ? core : nullptr, item, rect, highlighted);
    if (highlighted && !stateDrawn) space.invert(rect);
  }
  painter.restore();
}

// The handler gets a pointer to the caller's item and answers through stateDrawn; the pointer is
// good only during the dispatch.
bool ListBoxWidget::dispatchDraw(WindowCore& core, OwnerItem& item)
{
  if (core.facade == nullptr) return false;
  IEvent event(core.facade, drawItemMessage, IEventData(static_cast<unsigned long>(core.id)), IEventData(&item));
  return core.dispatch(event);
}

// Answers whether the highlighting is already in the picture. The list box's own text never
// includes it, so the caller must invert the row.
bool ListBoxWidget::drawInFull(QPainter& painter, WindowCore* core, OwnerItem& item, const QRect& rect,
                               bool highlighted)
{
  item.kind = OwnerItem::Kind::draw;
  item.highlighted = highlighted;
  item.stateDrawn = false;
  if (core != nullptr && dispatchDraw(*core, item)) return item.stateDrawn;
  drawText(painter, item.index, rect);
  return false;
}

void ListBoxWidget::drawText(QPainter& painter, std::size_t index, const QRect& rect)
{
  // Filling the row first also covers anything a handler painted before it declined.
  painter.fillRect(rect, background_);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   qtText(model_.text(index)));
}

}  // namespace ioc
