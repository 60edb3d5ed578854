// SimpleDialog: the About box. The program's picture, its name and version,
// and the button "了解", which closes it.
#pragma once

#include "ioc/ICommandHandler.hpp"
#include "ioc/IFrameWindow.hpp"

class SimpleDialog : public IFrameWindow, public ICommandHandler {
public:
  // The dialog of template 102 on the desktop, owned by `owner`; not shown
  // until showModally.
  explicit SimpleDialog(IWindow* owner);
  ~SimpleDialog() override;

protected:
  // "了解" (1) dismisses the dialog with result 1. Every command is taken,
  // so none reaches the default processing, which would close the box: a
  // command other than 1 leaves it open.
  bool command(ICommandEvent& event) override;
};
