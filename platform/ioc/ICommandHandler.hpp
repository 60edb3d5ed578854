// ICommandHandler: takes the command events (WM_COMMAND) of the windows it
// is attached to: menu items, accelerators, buttons and the commands that
// the program sends or posts itself.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class ICommandHandler : public IHandler {
public:
  ICommandHandler();
  ~ICommandHandler() override;

protected:
  // Answers true when the command was handled; false leaves it to the next
  // handler and the window's default processing. The base handles nothing.
  virtual bool command(ICommandEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
