// The main window's command handler.
#include "ui/MirelkanFrame.hpp"

#include "ioc/ICommandEvent.hpp"

// No command is acted on yet: every command is left to the default
// processing.
bool MirelkanFrame::command(ICommandEvent&)
{
  return false;
}
