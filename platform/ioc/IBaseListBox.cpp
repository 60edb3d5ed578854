/*
 * Carries list box calls over to the user-interface thread, where they work on a ListBoxWidget and
 * its model. The constructors attach a new widget or adopt a dialog's control, and later calls
 * find it through WindowCore and widgetOf. When that lookup gives null, queries return a neutral
 * value and changes do nothing. Calls wait for onUiThread to finish, except addAsLast from another
 * thread, which queues the item and returns.
 */
#include "ioc/IBaseListBox.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/ListBoxWidget.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

using ioc::ListBoxWidget;
using ioc::onUiThread;
using ioc::WindowCore;

namespace {

// Compares with the whole of bit, so a style made of several bits counts only when all of them are
// set.
bool has(IBaseListBox::Style style, IBaseListBox::Style bit)
{
  return (style & bit) == bit;
}

// With both bits set, extendedSelect wins over multipleSelect; with neither, the list takes a
// single selection.
ListBoxWidget::Selection selectionOf(IBaseListBox::Style style)
{
  if (has(style, IBaseListBox::extendedSelect)) return ListBoxWidget::Selection::extended;
  if (has(style, IBaseListBox::multipleSelect)) return ListBoxWidget::Selection::multiple;
  return ListBoxWidget::Selection::single;
}

// The cast gives null for a missing widget and for one of another class, so callers must test the
// result.
ListBoxWidget* widgetOf(const WindowCore& core)
{
  return qobject_cast<ListBoxWidget*>(core.widget.data());
}

ListBoxWidget* widgetOf(const IBaseListBox& listBox)
{
  return widgetOf(WindowCore::of(listBox));
}

}  // namespace

IBaseListBox::IBaseListBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                           const Style& style)
{
  ioc::ApplicationCore::ensure();
  onUiThread([&] {
    auto* widget = new ListBoxWidget(WindowCore::parentWidget(parent), selectionOf(style), has(style, drawItem),
                                     has(style, horizontalScroll));
    WindowCore::attach(*this, widget, id, parent, owner, rectangle);
    // A window made without a rectangle has no size until a layout gives it one.
    if (rectangle.isEmpty()) widget->resize(0, 0);
    widget->setCore(WindowCore::shared(*this));
    WindowCore::of(*this).kind = ioc::ControlKind::listBox;
    // Shown last, once the size, core and kind are set.
    if (has(style, visible)) widget->setVisible(true);
  });
}

IBaseListBox::IBaseListBox(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  // The control already belongs to the dialog and is found by its id, so no widget is created and
  // no style is applied here.
  onUiThread([&] { WindowCore::adopt(*this, dialog, id, ioc::ControlKind::listBox); });
}

IBaseListBox::~IBaseListBox() = default;

IBaseListBox::Cursor::Cursor(const IBaseListBox& listBox, Filter filter) : listBox_(listBox), filter_(filter) {}

bool IBaseListBox::Cursor::setToFirst()
{
  return moveFrom(0);
}

bool IBaseListBox::Cursor::setToNext()
{
  // A cursor that has run off the end stays invalid until setToFirst succeeds.
  if (!valid_) return false;
  return moveFrom(index_ + 1);
}

// Looks for the first match at or after start, in one visit to the user-interface thread. With
// five items, 1 and 3 highlighted and the selectedItems filter, setToFirst stops at 1, setToNext
// searches from 2 and stops at 3, and the next search, from 4, makes the cursor invalid.
bool IBaseListBox::Cursor::moveFrom(unsigned long start)
{
  valid_ = onUiThread<bool>(false, [&] {
    ListBoxWidget* widget = widgetOf(listBox_);
    if (widget == nullptr) return false;
    const ioc::ListBoxModel& model = widget->model();
    for (unsigned long index = start; index < model.count(); ++index) {
      if (filter_ == selectedItems && !model.isHighlighted(index)) continue;
      index_ = index;
      return true;
    }
    return false;
  });
  return valid_;
}

IString IBaseListBox::elementAt(const Cursor& cursor) const
{
  // The cursor supplies only an index, which is looked up in this list box as it is now; items
  // changed since the cursor moved may put another text there.
  if (!cursor.isValid()) return IString();
  return itemText(cursor.asIndex());
}

unsigned long IBaseListBox::count() const
{
  return onUiThread<unsigned long>(0, [this]() -> unsigned long {
    ListBoxWidget* widget = widgetOf(*this);
    return widget != nullptr ? widget->model().count() : 0;
  });
}

IString IBaseListBox::itemText(unsigned long index) const
{
  return onUiThread<IString>(IString(), [&] {
    ListBoxWidget* widget = widgetOf(*this);
    return widget != nullptr ? IString(widget->model().text(index)) : IString();
  });
}

IBaseListBox& IBaseListBox::setItemText(unsigned long index, const char* text)
{
  // A null text becomes an empty one.
  std::string bytes = text != nullptr ? text : "";
  onUiThread([&] {
    if (ListBoxWidget* widget = widgetOf(*this)) widget->setItemText(index, std::move(bytes));
  });
  return *this;
}

bool IBaseListBox::isSelected(unsigned long index) const
{
  return onUiThread<bool>(false, [&] {
    ListBoxWidget* widget = widgetOf(*this);
    return widget != nullptr && widget->model().isHighlighted(index);
  });
}

IBaseListBox& IBaseListBox::select(unsigned long index, bool selectItem)
{
  onUiThread([&] {
    if (ListBoxWidget* widget = widgetOf(*this)) widget->setHighlighted(index, selectItem);
  });
  return *this;
}

IBaseListBox& IBaseListBox::deselect(unsigned long index)
{
  return select(index, false);
}

IBaseListBox& IBaseListBox::removeAll()
{
  onUiThread([&] {
    if (ListBoxWidget* widget = widgetOf(*this)) widget->removeAll();
  });
  return *this;
}

IBaseListBox& IBaseListBox::addAsLast(const char* text)
{
  std::string bytes = text != nullptr ? text : "";
  ioc::UiCallQueue& queue = ioc::UiCallQueue::instance();
  // On the user-interface thread the item is appended at once, so a count() right after it
  // includes the item.
  if (queue.runsOnUiThread()) {
    if (ListBoxWidget* widget = widgetOf(*this)) widget->appendItem(std::move(bytes));
    return *this;
  }
  // A scan fills its list with one call per entry; a round trip each would
  // cost it seconds for a large tree. The queue keeps the order of this
  // thread's calls, so nothing it does later can overtake the item.
  queue.post([core = WindowCore::shared(*this), bytes = std::move(bytes)]() mutable {
    if (ListBoxWidget* widget = widgetOf(*core)) widget->appendItem(std::move(bytes));
  });
  return *this;
}

IBaseListBox& IBaseListBox::setBackgroundColor(const IColor& color)
{
  onUiThread([&] {
    if (ListBoxWidget* widget = widgetOf(*this)) {
      widget->setBackground(QColor(color.redMix(), color.greenMix(), color.blueMix()));
    }
  });
  return *this;
}

IColor IBaseListBox::backgroundColor() const
{
  // White stands in both when the call cannot be carried out and when there is no widget.
  return onUiThread<IColor>(IColor(255, 255, 255), [this] {
    ListBoxWidget* widget = widgetOf(*this);
    if (widget == nullptr) return IColor(255, 255, 255);
    const QColor color = widget->background();
    return IColor(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                  static_cast<unsigned char>(color.blue()));
  });
}
