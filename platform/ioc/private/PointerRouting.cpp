/*
 * Filters the application's mouse events and turns them into messages for the windows. An entry or
 * move leads to request, which offers the pointer message up the window chain and makes the answer
 * the widget's cursor; a leave is passed up the same chain. A dynamic property on each widget
 * records that its cursor came from an answer, and request relies on it to tell such a cursor from
 * the widget's own. shown_ holds the pointer last put up, by an answer or by show.
 */
#include "ioc/private/PointerRouting.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/ISystemPointerHandle.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace ioc {
namespace {

// Marks a widget whose cursor a pointer request set, as against one the
// widget set itself.
constexpr char answeredProperty[] = "iocPointerAnswered";

struct ShapeOfPointer {
  ISystemPointerHandle::Identifier id;
  Qt::CursorShape shape;
};

// Read in both directions, by cursorOf and by pointerOf. Each shape stands here once, so a shape
// leads back to a single identifier.
constexpr ShapeOfPointer shapes[] = {
    {ISystemPointerHandle::arrow, Qt::ArrowCursor},        {ISystemPointerHandle::text, Qt::IBeamCursor},
    {ISystemPointerHandle::wait, Qt::WaitCursor},          {ISystemPointerHandle::size, Qt::SizeAllCursor},
    {ISystemPointerHandle::move, Qt::OpenHandCursor},      {ISystemPointerHandle::sizeNWSE, Qt::SizeFDiagCursor},
    {ISystemPointerHandle::sizeNESW, Qt::SizeBDiagCursor}, {ISystemPointerHandle::sizeWE, Qt::SizeHorCursor},
    {ISystemPointerHandle::sizeNS, Qt::SizeVerCursor},     {ISystemPointerHandle::illegal, Qt::ForbiddenCursor},
};

// Follows the window parents, which need not match the widget parents. The shared pointer keeps
// the core alive while its handlers run.
std::shared_ptr<WindowCore> parentCore(const WindowCore& core)
{
  if (core.parent == nullptr) return nullptr;
  return WindowCore::shared(*core.parent);
}

// Offers the message to the window and then to each window further up
// until one takes it; answers the event of the one that took it.
std::optional<IEventResult> offerUpwards(std::shared_ptr<WindowCore> core, unsigned long message,
                                         const IEventParameter1& parameter1, const IEventParameter2& parameter2)
{
  while (core) {
    if (core->facade == nullptr) return std::nullopt;
    IEvent event(core->facade, message, parameter1, parameter2);
    if (core->dispatch(event)) {
      // The handlers have just run and may have cleared the facade, so it is tested again; without
      // one, the walk ends with no answer.
      if (core->facade == nullptr) return std::nullopt;
      return event.result();
    }
    core = parentCore(*core);
  }
  return std::nullopt;
}

// The deepest widget at the event's position is the one the mouse is over;
// its ancestors see the same move or entry and ask nothing.
bool isDeepestAt(const QWidget& widget, const QPointF& position)
{
  // childAt gives null when no visible child lies at the position, which makes this widget the
  // deepest.
  QWidget* child = widget.childAt(position.toPoint());
  return child == nullptr || child == &widget;
}

}  // namespace

PointerRouting& PointerRouting::instance()
{
  // Never deleted, so it does not depend on the order in which statics are destroyed at exit.
  static PointerRouting* const routing = new PointerRouting;
  return *routing;
}

void PointerRouting::install()
{
  QCoreApplication::instance()->installEventFilter(&instance());
}

// An invalid handle means no visible pointer and gives the blank cursor. An empty result means
// something else: the handle is not in the table, and callers leave or restore the cursor.
std::optional<QCursor> PointerRouting::cursorOf(const IPointerHandle& pointer)
{
  if (!pointer.isValid()) return QCursor(Qt::BlankCursor);
  const unsigned long id = ISystemPointerHandle::identifierOf(pointer);
  for (const ShapeOfPointer& entry : shapes) {
    if (entry.id == id) return QCursor(entry.shape);
  }
  return std::nullopt;
}

IPointerHandle PointerRouting::pointerOf(const QCursor& cursor)
{
  if (cursor.shape() == Qt::BlankCursor) return IPointerHandle();
  for (const ShapeOfPointer& entry : shapes) {
    if (entry.shape == cursor.shape()) return ISystemPointerHandle(entry.id);
  }
  return ISystemPointerHandle(ISystemPointerHandle::arrow);
}

// An unknown handle returns false and changes nothing. Without an application the pointer is only
// remembered.
bool PointerRouting::show(const IPointerHandle& pointer)
{
  std::optional<QCursor> cursor = cursorOf(pointer);
  if (!cursor) return false;
  shown_ = pointer;
  if (QGuiApplication::instance() == nullptr) return true;
  // Qt stacks override cursors. Replacing the top one keeps a single entry of ours on the stack,
  // so one restore in endOverride takes it down.
  if (overriding_) {
    QGuiApplication::changeOverrideCursor(*cursor);
  } else {
    QGuiApplication::setOverrideCursor(*cursor);
    overriding_ = true;
  }
  return true;
}

void PointerRouting::endOverride()
{
  if (!overriding_) return;
  overriding_ = false;
  QGuiApplication::restoreOverrideCursor();
}

// Returns false in every case, so the events still reach their widgets.
bool PointerRouting::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::Enter:
  case QEvent::MouseMove: {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) break;
    if (!isDeepestAt(*widget, static_cast<QSinglePointEvent*>(event)->position())) break;
    request(*widget);
    break;
  }
  case QEvent::Leave:
    if (auto* widget = qobject_cast<QWidget*>(watched)) leave(*widget);
    break;
  default: break;
  }
  return false;
}

void PointerRouting::request(QWidget& widget)
{
  const bool answeredBefore = widget.property(answeredProperty).toBool();
  // Qt sets WA_SetCursor for any setCursor call, including the one below. Only together with the
  // property does it show whose cursor it is; without that test an answered widget would not be
  // asked again.
  if (widget.testAttribute(Qt::WA_SetCursor) && !answeredBefore) {
    endOverride();
    shown_ = pointerOf(widget.cursor());
    return;
  }
  std::shared_ptr<WindowCore> core = WindowCore::containing(widget);
  if (!core) return;
  // What the widget shows by itself: its parent's cursor, unless it has one.
  const QCursor own =
      widget.parentWidget() != nullptr && answeredBefore ? widget.parentWidget()->cursor() : widget.cursor();
  // The handlers receive the widget's own pointer with the request. For a widget answered before,
  // that is its parent's cursor, not the earlier answer.
  const IPointerHandle ownPointer = pointerOf(own);
  const IEventParameter1 parameter1(static_cast<unsigned short>(core->id), static_cast<unsigned short>(0));
  std::optional<IEventResult> answer =
      offerUpwards(core, controlPointerMessage, parameter1, IEventData(static_cast<void*>(ownPointer.asValue())));
  // Comes after the handlers, so an override that one of them put up through show is taken down
  // too.
  endOverride();
  std::optional<QCursor> cursor;
  IPointerHandle pointer;
  if (answer) {
    pointer = IPointerHandle(static_cast<IPointerHandle::Value>(answer->asPointer()));
    cursor = cursorOf(pointer);
  }
  // Reached when no window answered and also when the answer is a handle the table lacks. An
  // earlier answer is undone and its mark cleared, so the widget follows its parent again.
  if (!cursor) {
    if (answeredBefore) {
      widget.unsetCursor();
      widget.setProperty(answeredProperty, false);
    }
    shown_ = pointerOf(widget.cursor());
    return;
  }
  // Skips setCursor when the shape is unchanged, as this runs on each mouse move. A widget not
  // answered before is set even if it already looks right, because that shape may be inherited.
  if (!answeredBefore || widget.cursor().shape() != cursor->shape()) {
    widget.setCursor(*cursor);
    widget.setProperty(answeredProperty, true);
  }
  shown_ = pointer;
}

void PointerRouting::leave(QWidget& widget)
{
  std::shared_ptr<WindowCore> core = WindowCore::containing(widget);
  // A window hears of the mouse leaving its own widget, not the parts inside it.
  if (!core || core->widget.data() != &widget) return;
  const IEventParameter1 parameter1(static_cast<unsigned short>(core->id), static_cast<unsigned short>(0));
  // The answer is dropped; a handler that takes the message only stops it from going further up.
  offerUpwards(core, mouseLeaveMessage, parameter1, IEventData());
}

}  // namespace ioc
