// ISelectHandler: takes the Enter notification of the list boxes it is
// attached to: the Enter key pressed in the list (when no keyboard handler
// took the key) or an item double-clicked; and the selection notification
// of check boxes and radio buttons, when the user has clicked one. Attached
// to a dialog (or a notebook page), it hears of those of its controls.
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
  // A check box or radio button was clicked and has its new state. Answers
  // true when handled. The base handles nothing.
  virtual bool selected(IControlEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
