/*
 * Runs the seven registration parts one after another, menus first.
 */
#include "resources/resources.hpp"

void registerResources()
{
  registerMenus();
  registerAccelerators();
  registerStrings();
  registerBitmaps();
  registerIcons();
  registerDialogs();
  registerHelpTables();
}
