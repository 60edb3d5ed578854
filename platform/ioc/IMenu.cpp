/*
 * Finds a menu item's QAction by id and reads or changes its state there, so no copy of the state
 * is kept beside Qt's. Each operation does its lookup and its access within one onUiThread call.
 * An unknown id changes nothing and reads as false or empty text.
 */
#include "ioc/IMenu.hpp"

#include "ioc/private/MenuItems.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAction>

using ioc::onUiThread;
using ioc::WindowCore;

namespace {

// Null when the menu has no widget or no item has the id; the callers test for it.
QAction* actionOf(const IMenu& menu, unsigned long itemId)
{
  QWidget* widget = WindowCore::of(menu).widget.data();
  if (widget == nullptr) return nullptr;
  return ioc::findMenuAction(*widget, itemId);
}

}  // namespace

IMenu::IMenu() = default;

IMenu::~IMenu() = default;

IMenu& IMenu::checkItem(unsigned long itemId, bool check)
{
  onUiThread([&] {
    if (QAction* action = actionOf(*this, itemId)) {
      // Needed first, since an action that is not checkable shows no mark. The item stays
      // checkable after it is unchecked.
      action->setCheckable(true);
      action->setChecked(check);
    }
  });
  return *this;
}

IMenu& IMenu::uncheckItem(unsigned long itemId)
{
  return checkItem(itemId, false);
}

bool IMenu::isItemChecked(unsigned long itemId) const
{
  return onUiThread<bool>(false, [&] {
    QAction* action = actionOf(*this, itemId);
    // False does not tell an unchecked item from an unknown id.
    return action != nullptr && action->isChecked();
  });
}

IMenu& IMenu::enableItem(unsigned long itemId, bool enable)
{
  onUiThread([&] {
    if (QAction* action = actionOf(*this, itemId)) action->setEnabled(enable);
  });
  return *this;
}

IMenu& IMenu::disableItem(unsigned long itemId)
{
  return enableItem(itemId, false);
}

bool IMenu::isItemEnabled(unsigned long itemId) const
{
  return onUiThread<bool>(false, [&] {
    QAction* action = actionOf(*this, itemId);
    return action != nullptr && action->isEnabled();
  });
}

IString IMenu::itemText(unsigned long itemId) const
{
  return onUiThread<IString>(IString(), [&] {
    QAction* action = actionOf(*this, itemId);
    if (action == nullptr) return IString();
    // Taken from the stored property, not from the action's own text, which is what Qt displays.
    return IString(action->property(ioc::templateTextProperty).toString().toStdString());
  });
}
