#include "ioc/IFrameWindow.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/IHelpWindow.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/DialogTemplate.hpp"
#include "ioc/private/FrameWidget.hpp"
#include "ioc/private/ModalDialogs.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <climits>

using ioc::FrameWidget;
using ioc::WindowCore;

namespace {

bool has(const IFrameWindow::Style& style, const IFrameWindow::Style& bit)
{
  return (style & bit) == bit;
}

Qt::WindowFlags windowFlagsOf(const IFrameWindow::Style& style)
{
  Qt::WindowFlags flags = has(style, IFrameWindow::windowList) ? Qt::Window : Qt::Tool;
  flags |= Qt::CustomizeWindowHint;
  if (has(style, IFrameWindow::titleBar)) flags |= Qt::WindowTitleHint;
  if (has(style, IFrameWindow::systemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (has(style, IFrameWindow::minimizeButton)) flags |= Qt::WindowMinimizeButtonHint;
  if (has(style, IFrameWindow::maximizeButton)) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

QIcon iconOf(const IBitmapTemplate& picture)
{
  QImage image(static_cast<int>(picture.width), static_cast<int>(picture.height), QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, picture.pixels[static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)]);
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

FrameWidget* frameWidgetOf(const IFrameWindow& frame)
{
  return static_cast<FrameWidget*>(WindowCore::of(frame).widget.data());
}

// The widget of a child of the frame; none for a window elsewhere.
QWidget* childWidgetOf(const IFrameWindow& frame, IWindow* window)
{
  if (window == nullptr) return nullptr;
  QWidget* widget = WindowCore::of(*window).widget.data();
  if (widget == nullptr || widget->parentWidget() != frameWidgetOf(frame)) return nullptr;
  return widget;
}

}  // namespace

IFrameWindow::IFrameWindow(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
  ioc::ApplicationCore::ensure();
  auto* widget = new FrameWidget(WindowCore::parentWidget(parent));
  WindowCore::attach(*this, widget, id, parent, owner, rectangle);
  widget->core = WindowCore::shared(*this);
}

IFrameWindow::IFrameWindow(unsigned long resourceId, const Style& style)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    auto* widget = new FrameWidget(nullptr);
    widget->setWindowFlags(windowFlagsOf(style));
    WindowCore::attach(*this, widget, resourceId, nullptr, nullptr, IRectangle());
    widget->core = WindowCore::shared(*this);
    if (!has(style, sizingBorder)) widget->setFixedSize(widget->sizeHint());
    if (has(style, minimizedIcon)) {
      if (auto picture = IResourceLibrary::icon(resourceId)) widget->setWindowIcon(iconOf(*picture));
    }
    if (has(style, accelerator)) {
      if (auto table = IResourceLibrary::acceleratorTable(resourceId)) widget->accelerators = std::move(*table);
    }
  });
}

IFrameWindow::IFrameWindow(const IResourceId& dialogTemplate, IWindow* owner)
    : IFrameWindow(dialogTemplate, nullptr, owner)
{}

IFrameWindow::IFrameWindow(const IResourceId& dialogTemplate, IWindow* parent, IWindow* owner)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { ioc::buildDialog(*this, dialogTemplate.id(), parent, owner); });
}

IFrameWindow::~IFrameWindow() = default;

unsigned long IFrameWindow::showModally()
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<unsigned long>(0, [&]() -> unsigned long {
    QPointer<QWidget> widget = core->widget.data();
    if (widget == nullptr || core->modal) return core->result;
    core->modal = true;
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    widget->raise();
    widget->activateWindow();
    ioc::ModalDialogs::opened(*this);
    // A loop of its own that Qt's end of all loops cannot cut short: it
    // runs until dismiss, the end of the application's loop
    // (ModalDialogs::endAll) or the frame's destruction.
    while (core->modal && widget != nullptr) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    core->modal = false;
    ioc::ModalDialogs::closed(*core);
    if (widget != nullptr) {
      widget->hide();
      widget->setWindowModality(Qt::NonModal);
    }
    return core->result;
  });
}

IFrameWindow& IFrameWindow::dismiss(unsigned long result)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    core->result = result;
    core->modal = false;
    if (QWidget* widget = core->widget.data()) widget->hide();
  });
  return *this;
}

unsigned long IFrameWindow::result() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<unsigned long>(0, [&] { return core->result; });
}

bool IFrameWindow::isModal() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<bool>(false, [&] { return core->modal; });
}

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

IFrameWindow& IFrameWindow::addExtension(IWindow* extension, Location location, unsigned long height,
                                         SeparatorType separator)
{
  ioc::onUiThread([&] {
    FrameWidget* frame = frameWidgetOf(*this);
    QWidget* widget = childWidgetOf(*this, extension);
    if (frame == nullptr || widget == nullptr || widget == frame->menuBar()) return;
    const FrameWidget::Location place =
        location == aboveClient ? FrameWidget::Location::above : FrameWidget::Location::below;
    const int pixels = height > INT_MAX / 4 ? INT_MAX / 4 : static_cast<int>(height);
    frame->addExtension(widget, place, pixels, separator == thinLine);
    widget->show();
  });
  return *this;
}

IFrameWindow& IFrameWindow::setClient(IWindow* client)
{
  ioc::onUiThread([&] {
    FrameWidget* frame = frameWidgetOf(*this);
    if (frame == nullptr) return;
    QWidget* widget = childWidgetOf(*this, client);
    if (client != nullptr && (widget == nullptr || widget == frame->menuBar())) return;
    frame->setClient(widget);
    if (widget != nullptr) widget->show();
  });
  return *this;
}

IWindow* IFrameWindow::client() const
{
  return ioc::onUiThread<IWindow*>(nullptr, [this]() -> IWindow* {
    FrameWidget* frame = frameWidgetOf(*this);
    if (frame == nullptr || frame->client() == nullptr) return nullptr;
    auto core = WindowCore::containing(*frame->client());
    return core ? core->facade : nullptr;
  });
}

IFrameWindow& IFrameWindow::close()
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] { core->dispatchMessage(ioc::closeMessage, 0, 0); });
  return *this;
}

bool IFrameWindow::defaultProcedure(IEvent& event)
{
  WindowCore& core = WindowCore::of(*this);
  if (core.dialog && event.eventId() == ioc::commandMessage) {
    // A command that no handler of the dialog took ends the dialog with its id.
    dismiss(event.parameter1().number1());
    return true;
  }
  if (core.dialog && event.eventId() == ioc::closeMessage) {
    constexpr unsigned short cancelId = 2;     // DID_CANCEL
    constexpr unsigned short otherSource = 3;  // CMDSRC_OTHER
    postEvent(ioc::commandMessage, IEventData(cancelId, static_cast<unsigned short>(0)),
              IEventData(otherSource, static_cast<unsigned short>(0)));
    return true;
  }
  if (event.eventId() == ioc::systemCommandMessage && event.parameter1().number1() == ioc::helpExtendedCommand) {
    if (IHelpWindow* help = IHelpWindow::helpWindow(this)) help->showExtendedHelp();
    return true;
  }
  if (event.eventId() != ioc::closeMessage) return IWindow::defaultProcedure(event);
  if (QWidget* widget = WindowCore::of(*this).widget.data()) widget->hide();
  ioc::ApplicationCore::endLoop();
  return true;
}
