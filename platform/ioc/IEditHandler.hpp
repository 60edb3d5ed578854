// IEditHandler: takes the change notifications of entry fields and
// multi-line edits: attached to a dialog, it hears of every change of the
// text of the dialog's edit controls (see IFrameWindow).
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class IEditHandler : public IHandler {
public:
  IEditHandler();
  ~IEditHandler() override;

protected:
  // The text of the control (IControlEvent::controlWindow) has changed.
  // Answers true when handled. The base handles nothing.
  virtual bool edit(IControlEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
