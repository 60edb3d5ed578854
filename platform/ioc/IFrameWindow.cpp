#include "ioc/IFrameWindow.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/FrameWidget.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

using ioc::WindowCore;

IFrameWindow::IFrameWindow(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
  ioc::ApplicationCore::ensure();
  auto* widget = new ioc::FrameWidget(WindowCore::parentWidget(parent));
  WindowCore::attach(*this, widget, id, parent, owner, rectangle);
  widget->core = WindowCore::shared(*this);
}

IFrameWindow::~IFrameWindow() = default;

IFrameWindow& IFrameWindow::setTitle(const char* title)
{
  std::string bytes = title != nullptr ? title : "";
  ioc::onUiThread([&] {
    WindowCore& core = WindowCore::of(*this);
    core.text = bytes;
    if (QWidget* widget = core.widget.data()) widget->setWindowTitle(QString::fromStdString(bytes));
  });
  return *this;
}

IString IFrameWindow::title() const
{
  return ioc::onUiThread<IString>(IString(), [this] { return IString(WindowCore::of(*this).text); });
}

IFrameWindow& IFrameWindow::close()
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] { core->dispatchMessage(ioc::closeMessage, 0, 0); });
  return *this;
}

bool IFrameWindow::defaultProcedure(IEvent& event)
{
  if (event.eventId() != ioc::closeMessage) return IWindow::defaultProcedure(event);
  if (QWidget* widget = WindowCore::of(*this).widget.data()) widget->hide();
  ioc::ApplicationCore::endLoop();
  return true;
}
