/*
 * Builds a QMenuBar inside the owner's widget, registers it as this object's window, fills it from
 * the menu template and hands it to the frame. The application core is ensured first, before any
 * widget is made.
 */
#include "ioc/IMenuBar.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IRectangle.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/FrameWidget.hpp"
#include "ioc/private/MenuItems.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QMenuBar>

using ioc::WindowCore;

IMenuBar::IMenuBar(unsigned long menuResourceId, IFrameWindow* owner)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    QWidget* frame = WindowCore::parentWidget(owner);
    auto* bar = new QMenuBar(frame);
    // In the window, as on the original desktop, and not in a desktop-wide
    // bar that some desktops offer.
    bar->setNativeMenuBar(false);
    WindowCore::attach(*this, bar, windowId, owner, owner, IRectangle());
    // Without a template the bar stays empty but is still attached and shown.
    if (auto items = IResourceLibrary::menu(menuResourceId)) {
      ioc::addMenuItems(*bar, *items, owner != nullptr ? owner->handle() : IWindowHandle());
    }
    // The cast gives null for a null parent or another kind of widget; the bar is then not handed
    // over.
    if (auto* frameWidget = dynamic_cast<ioc::FrameWidget*>(frame)) frameWidget->setMenuBar(bar);
    bar->show();
  });
}

IMenuBar::~IMenuBar() = default;
