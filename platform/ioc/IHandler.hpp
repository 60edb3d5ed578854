// IHandler: the base of the handlers that take a window's events.
//
// A handler attached to a window (handleEventsFor) is offered each event of
// that window before the window's default processing; several windows may
// share one handler. The typed handlers (ICommandHandler, ...) turn the
// events they understand into calls of their virtual operations. A handler
// that is deleted detaches itself from every window first.
//
// Handlers are attached and detached on the user-interface thread; a call
// from another thread is carried out there.
#pragma once

#include "ioc/Forward.hpp"

#include <memory>
#include <vector>

class IHandler {
public:
  IHandler(const IHandler&) = delete;
  IHandler& operator=(const IHandler&) = delete;
  virtual ~IHandler();

  virtual IHandler& handleEventsFor(IWindow* window);
  virtual IHandler& stopHandlingEventsFor(IWindow* window);

protected:
  IHandler();

  // Answers true when the handler took the event; false offers it to the
  // next handler and finally to the window's default processing.
  virtual bool dispatchHandlerEvent(IEvent& event) = 0;

private:
  friend class ioc::WindowCore;
  std::vector<std::weak_ptr<ioc::WindowCore>> windows_;
};
