// IMenuHandler: takes the pop-up menu requests of the windows it is
// attached to.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class IMenuHandler : public IHandler {
public:
  IMenuHandler();
  ~IMenuHandler() override;

protected:
  // Answers true when handled. The base handles nothing: no menu appears.
  virtual bool makePopUpMenu(IMenuEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
