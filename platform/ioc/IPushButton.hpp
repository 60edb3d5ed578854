// IPushButton: a push button of a dialog. Pressing it (a click, Space
// while it has the focus, Enter while it or, for the default button, any
// control that leaves Enter alone has the focus) posts its id as a command
// (WM_COMMAND, source CMDSRC_PUSHBUTTON) to its owner, the dialog.
#pragma once

#include "ioc/ITextControl.hpp"

class IPushButton : public ITextControl {
public:
  // Controls the push button with this id in the dialog `dialog`.
  IPushButton(unsigned long id, IWindow* dialog);
  ~IPushButton() override;

  // The default button is drawn with a heavier border and is pressed by
  // Enter; making one button the default takes it from any other of the
  // dialog.
  IPushButton& enableDefault(bool enable = true);
  IPushButton& disableDefault();
  bool isDefault() const;
};
