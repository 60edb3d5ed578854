// ISelectHandler: takes the Enter notification of the list boxes it is
// attached to: the Enter key pressed in the list (when no keyboard handler
// took the key) or an item double-clicked.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class ISelectHandler : public IHandler {
public:
  ISelectHandler();
  ~ISelectHandler() override;

protected:
  // Answers true when handled. The base handles nothing.
  virtual bool enter(IControlEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
