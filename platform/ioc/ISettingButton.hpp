// ISettingButton: the base of the buttons that are set or not: check boxes
// and radio buttons.
//
// The program's select and deselect change the state silently; a click of
// the user (or Space while the button has the focus) changes it and then
// sends the selection event (ISelectHandler::selected) to the handlers of
// the button and of its owner. Disabling a button keeps its state.
#pragma once

#include "ioc/ITextControl.hpp"

class ISettingButton : public ITextControl {
public:
  ~ISettingButton() override;

  // A radio button that is selected clears the other buttons of its group.
  ISettingButton& select(bool selectButton = true);
  ISettingButton& deselect();
  bool isSelected() const;

protected:
  ISettingButton();
};
