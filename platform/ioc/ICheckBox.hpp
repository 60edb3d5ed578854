// ICheckBox: a box the user ticks and clears (an automatic check box).
#pragma once

#include "ioc/ISettingButton.hpp"

class ICheckBox : public ISettingButton {
public:
  // Controls the check box with this id in the dialog `dialog`.
  ICheckBox(unsigned long id, IWindow* dialog);
  ~ICheckBox() override;
};
