// IRadioButton: one of a group of automatic radio buttons, of which at
// most one is set. A group runs from a control of the template that starts
// a group (the group style, a group box for instance) to the next one: the
// two buttons inside a group box are a pair.
#pragma once

#include "ioc/ISettingButton.hpp"

class IRadioButton : public ISettingButton {
public:
  // Controls the radio button with this id in the dialog `dialog`.
  IRadioButton(unsigned long id, IWindow* dialog);
  ~IRadioButton() override;
};
