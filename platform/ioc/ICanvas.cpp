#include "ioc/ICanvas.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

using ioc::WindowCore;

ICanvas::ICanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle, const Style& style)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    auto* widget = new QWidget(WindowCore::parentWidget(parent));
    WindowCore::attach(*this, widget, id, parent, owner, rectangle);
    // A window made without a rectangle has no size until a layout gives it one.
    if (rectangle.isEmpty()) widget->resize(0, 0);
    if ((style.asUnsignedLong() & visible.asUnsignedLong()) != 0) widget->setVisible(true);
  });
}

ICanvas::~ICanvas() = default;
