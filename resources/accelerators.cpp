// The accelerator table of the main window.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <vector>

namespace {

// Ctrl with a letter. A character key matches in one case only, so each
// letter is in the table twice: upper case for the keystroke with Shift (or
// Caps Lock), lower case for the one without.
std::vector<IAcceleratorEntry> mainTable()
{
  struct Key {
    char upperCase;
    unsigned long command;
  };
  // There is none for "no sorting" (2019).
  static constexpr Key keys[] = {
      {'A', cmdFloppy},    {'S', cmdExtract}, {'C', cmdCommit},   {'D', cmdSelectDirs}, {'H', cmdHelpKey},
      {'X', cmdExit},      {'Z', cmdAbout},   {'N', cmdSortName}, {'B', cmdSortExt},    {'M', cmdSortSize},
      {'L', cmdShowBytes}, {'O', cmdOptions}, {'Q', cmdCancel},
  };
  constexpr unsigned short flags = IAcceleratorEntry::charFlag | IAcceleratorEntry::controlFlag;
  constexpr char toLowerCase = 'a' - 'A';

  std::vector<IAcceleratorEntry> table;
  for (const Key& key : keys) table.push_back({flags, static_cast<unsigned short>(key.upperCase), key.command});
  for (const Key& key : keys)
    table.push_back({flags, static_cast<unsigned short>(key.upperCase + toLowerCase), key.command});
  return table;
}

}  // namespace

void registerAccelerators()
{
  IResourceLibrary::addAcceleratorTable(acceleratorMain, mainTable());
}
