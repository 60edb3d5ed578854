/*
 * Fills a QMenu from a menu resource and pops it up at a point of the owner, converting from
 * coordinates that grow upwards to Qt's, which grow downwards.
 */
#include "ioc/IPopUpMenu.hpp"

#include "ioc/IRectangle.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/MenuItems.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QMenu>

using ioc::WindowCore;

IPopUpMenu::IPopUpMenu(unsigned long resourceId, IWindow* owner)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    auto* menu = new QMenu(WindowCore::parentWidget(owner));
    WindowCore::attach(*this, menu, resourceId, owner, owner, IRectangle());
    if (auto items = IResourceLibrary::menu(resourceId)) {
      ioc::addMenuItems(*menu, *items, owner != nullptr ? owner->handle() : IWindowHandle());
    }
  });
}

IPopUpMenu::~IPopUpMenu() = default;

IPopUpMenu& IPopUpMenu::show(const IPoint& position)
{
  ioc::onUiThread([&] {
    auto* menu = qobject_cast<QMenu*>(WindowCore::of(*this).widget.data());
    if (menu == nullptr) return;
    QPoint at(static_cast<int>(position.x()), static_cast<int>(-position.y()));
    if (QWidget* area = menu->parentWidget()) {
      // Flips y against the area's height before mapping to the screen, which is what popup
      // expects: in an area 200 high, y 50 becomes 150 from the top.
      at = area->mapToGlobal(QPoint(static_cast<int>(position.x()), area->height() - static_cast<int>(position.y())));
    }
    menu->popup(at);
  });
  return *this;
}
