// Internal to the class library: the Qt actions of a menu window, made from
// a template and found by id.
#pragma once

#include "ioc/IResourceLibrary.hpp"
#include "ioc/IWindowHandle.hpp"

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ioc {

// The property of an item's action that keeps the template's text.
inline constexpr char templateTextProperty[] = "iocTemplateText";

// Adds the template's items to `menu` (a QMenu or a QMenuBar); their
// commands go to the window behind `owner`, looked up when an item is chosen.
void addMenuItems(QWidget& menu, const std::vector<IMenuItemTemplate>& items, IWindowHandle owner);
// The action of the item with this id, also in submenus; none when no item has it.
QAction* findMenuAction(const QWidget& menu, unsigned long itemId);

}  // namespace ioc
