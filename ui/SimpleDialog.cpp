// The About box.
#include "ui/SimpleDialog.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/IResourceId.hpp"
#include "resources/ids.hpp"

SimpleDialog::SimpleDialog(IWindow* owner) : IFrameWindow(IResourceId(dialogAbout), owner), ICommandHandler()
{
  // The dialog is its own command handler: without this call the button's command would not reach
  // command(), which dismisses with 1.
  handleEventsFor(this);
}

SimpleDialog::~SimpleDialog() = default;

bool SimpleDialog::command(ICommandEvent& event)
{
  if (event.commandId() == controlOk) dismiss(1);
  return true;
}
