// IKeyboardHandler: takes the key events of the windows it is attached to,
// before the window's own handling of the key.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class IKeyboardHandler : public IHandler {
public:
  IKeyboardHandler();
  ~IKeyboardHandler() override;

protected:
  // Called for every key-down event that carries a virtual key. Answers
  // true when handled; false leaves the key to the window, which handles it
  // as usual. The base handles nothing.
  virtual bool virtualKeyPress(IKeyboardEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
