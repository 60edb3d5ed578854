/*
 * Turns menu templates into Qt actions, recursing into submenus, and finds an action again by its
 * item id. Each item's action carries the id as its data and the untouched template text as a
 * property, while its label is converted to Qt's mnemonic notation. Choosing a plain item posts a
 * command or system command message to the owner's handle.
 */
#include "ioc/private/MenuItems.hpp"

#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ioc {
namespace {

constexpr unsigned short menuSource = 2;  // CMDSRC_MENU

// A tilde marks the mnemonic, where Qt takes an ampersand; an ampersand of
// the text itself must not become one.
QString labelOf(const std::string& text)
{
  QString label = QString::fromStdString(text);
  // Ampersands are doubled before the tildes are replaced; the other way round, the new mnemonic
  // marks would be doubled too. "~Cut & paste" becomes "&Cut && paste".
  label.replace(QLatin1Char('&'), QStringLiteral("&&"));
  label.replace(QLatin1Char('~'), QLatin1Char('&'));
  return label;
}

void appendAction(QWidget& menu, QAction* action)
{
  menu.addAction(action);
}

QMenu* newSubmenu(QWidget& menu, const QString& label)
{
  if (auto* bar = qobject_cast<QMenuBar*>(&menu)) return bar->addMenu(label);
  // The cast is unchecked: a menu that is not a QMenuBar has to be a QMenu.
  return static_cast<QMenu&>(menu).addMenu(label);
}

}  // namespace

void addMenuItems(QWidget& menu, const std::vector<IMenuItemTemplate>& items, IWindowHandle owner)
{
  for (const IMenuItemTemplate& item : items) {
    if ((item.style & IMenuItemTemplate::separatorStyle) != 0) {
      auto* separator = new QAction(&menu);
      separator->setSeparator(true);
      appendAction(menu, separator);
      continue;
    }
    if ((item.style & IMenuItemTemplate::submenuStyle) != 0) {
      QMenu* submenu = newSubmenu(menu, labelOf(item.text));
      submenu->menuAction()->setProperty(templateTextProperty, QString::fromStdString(item.text));
      submenu->menuAction()->setData(QVariant::fromValue(static_cast<qulonglong>(item.id)));
      submenu->menuAction()->setEnabled((item.attribute & IMenuItemTemplate::disabledAttribute) == 0);
      addMenuItems(*submenu, item.items, owner);
      continue;
    }
    // The menu is made the action's parent, because addAction does not take ownership.
    auto* action = new QAction(labelOf(item.text), &menu);
    action->setProperty(templateTextProperty, QString::fromStdString(item.text));
    action->setData(QVariant::fromValue(static_cast<qulonglong>(item.id)));
    action->setEnabled((item.attribute & IMenuItemTemplate::disabledAttribute) == 0);
    if ((item.attribute & IMenuItemTemplate::checkedAttribute) != 0) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    const unsigned long message =
        (item.style & IMenuItemTemplate::systemCommandStyle) != 0 ? systemCommandMessage : commandMessage;
    const auto id = static_cast<unsigned short>(item.id);
    QObject::connect(action, &QAction::triggered, [owner, message, id] {
      // Posted, as a menu does: the owner handles it once the menu has gone.
      WindowCore::post(owner, message, IEventData(id, static_cast<unsigned short>(0)),
                       IEventData(menuSource, static_cast<unsigned short>(0)));
    });
    appendAction(menu, action);
  }
}

QAction* findMenuAction(const QWidget& menu, unsigned long itemId)
{
  for (QAction* action : menu.actions()) {
    // A separator has no data, which would read as id 0 and match a search for 0.
    if (action->isSeparator()) continue;
    // Searches depth first and tests a submenu's own id before its contents; with duplicate ids
    // the first in that order is found.
    if (action->data().toULongLong() == itemId) return action;
    if (QMenu* submenu = action->menu()) {
      if (QAction* found = findMenuAction(*submenu, itemId)) return found;
    }
  }
  return nullptr;
}

}  // namespace ioc
