/*
 * Builds the canvas's widget on the user-interface thread and passes commands that the canvas left
 * untaken to its owner. The public constructor delegates to the one with a kind, which picks the
 * widget, attaches it to the window core and only then sizes and shows it.
 */
#include "ioc/ICanvas.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/CanvasWidget.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

using ioc::WindowCore;

ICanvas::ICanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle, const Style& style)
    : ICanvas(Kind::plain, id, parent, owner, rectangle, style)
{}

ICanvas::ICanvas(Kind kind, unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                 const Style& style)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    QWidget* parentWidget = WindowCore::parentWidget(parent);
    QWidget* widget = nullptr;
    switch (kind) {
    case Kind::plain: widget = new ioc::CanvasWidget(parentWidget); break;
    case Kind::split: widget = new ioc::SplitWidget(parentWidget); break;
    }
    WindowCore::attach(*this, widget, id, parent, owner, rectangle);
    // A window made without a rectangle has no size until a layout gives it one.
    if (rectangle.isEmpty()) widget->resize(0, 0);
    // Shown last, when the widget is attached and has its size. Visibility is the one style bit
    // read here.
    if ((style.asUnsignedLong() & visible.asUnsignedLong()) != 0) widget->setVisible(true);
  });
}

ICanvas::~ICanvas() = default;

bool ICanvas::defaultProcedure(IEvent& event)
{
  if (event.eventId() != ioc::commandMessage) return IWindow::defaultProcedure(event);
  IWindow* owner = WindowCore::of(*this).owner;
  // Without an owner the command ends here as not handled.
  if (owner == nullptr) return false;
  // The owner takes it as its own command, at once, as the canvas did.
  std::shared_ptr<WindowCore> core = WindowCore::shared(*owner);
  // The owner gets a new event that names it as the window, so the result has to be copied back
  // into the caller's event afterwards.
  IEvent forwarded(owner, event.eventId(), event.parameter1(), event.parameter2());
  const bool handled = core->dispatch(forwarded);
  event.setResult(forwarded.result());
  return handled;
}
