// The help tables: the main window's, whose one entry names the help
// subtable of the window's controls and the panel of its extended help. The
// subtable has no entries, so no control of the main window has help of its
// own.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

void registerHelpTables()
{
  IResourceLibrary::addHelpTable(helpTableMain, {{helpWindowMain, helpSubtableMain, helpPanelMainExtended}});
  IResourceLibrary::addHelpSubtable(helpSubtableMain, {});
}
