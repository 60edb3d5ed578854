// IMouseHandler: takes the mouse pointer requests (IMousePointerEvent) of
// the windows it is attached to and of the windows inside them.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class IMouseHandler : public IHandler {
public:
  IMouseHandler();
  ~IMouseHandler() override;

protected:
  // Answers true when it has set the pointer into the event; false passes
  // the request on to the windows further up and finally to the window's
  // own pointer. The base handles nothing.
  virtual bool mousePointerChange(IMousePointerEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
