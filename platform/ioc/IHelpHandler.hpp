// IHelpHandler: takes the help window's requests to the windows it is
// attached to; attach it to the frame that the help window is associated
// with (handleEventsFor).
//
// The request here is the tutorial: the help window asks for it when the
// user takes up its offer (IHelpWindow). A request that no handler takes
// shows nothing: the help manager of this platform has no tutorial of its
// own.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class IHelpTutorialEvent;

class IHelpHandler : public IHandler {
public:
  IHelpHandler();
  ~IHelpHandler() override;

protected:
  // Called on the user-interface thread. Answers true when the handler has
  // dealt with the request, whether it showed the tutorial or told the user
  // why not; false leaves it to the next handler. The base handles nothing.
  virtual bool showTutorial(IHelpTutorialEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
