/*
 * Repositions children when their parent changes size: by their stored distance from the lower
 * edge on a plain canvas, by equal widths on a split one.
 */
#include "ioc/private/CanvasWidget.hpp"

#include <QChildEvent>
#include <QList>

namespace ioc {

void keepAtBottom(QWidget& child)
{
  const QVariant bottom = child.property(bottomProperty);
  QWidget* parent = child.parentWidget();
  if (!bottom.isValid() || parent == nullptr || child.isWindow()) return;
  // Qt counts y downwards: in a parent 200 high, a child 30 high at distance 10 goes to y 160.
  child.move(child.x(), parent->height() - bottom.toInt() - child.height());
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  if (layout() != nullptr) return;
  for (QObject* object : children()) {
    if (object->isWidgetType()) keepAtBottom(*static_cast<QWidget*>(object));
  }
}

SplitWidget::SplitWidget(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
  setChildrenCollapsible(false);
  // setSizes does not emit this signal, so sharing the width leaves moved_ alone.
  connect(this, &QSplitter::splitterMoved, this, [this] { moved_ = true; });
}

void SplitWidget::resizeEvent(QResizeEvent* event)
{
  QSplitter::resizeEvent(event);
  if (!moved_) shareEqually();
}

void SplitWidget::childEvent(QChildEvent* event)
{
  QSplitter::childEvent(event);
  if (!event->child()->isWidgetType() || event->removed()) return;
  for (int index = 0; index < count(); ++index) setStretchFactor(index, 1);
  if (!moved_) shareEqually();
}

void SplitWidget::shareEqually()
{
  const int children = count();
  if (children == 0) return;
  // Three children in 312 pixels with bars of 5 leave 302, shared as 101, 101 and 100.
  const int available = width() - handleWidth() * (children - 1);
  if (available <= 0) return;
  QList<int> widths(children, available / children);
  // The pixels that do not divide evenly go to the first children.
  for (int index = 0; index < available % children; ++index) ++widths[index];
  setSizes(widths);
}

}  // namespace ioc
