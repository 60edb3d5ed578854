// IFlyText: the small window of fly-over help, a short text that appears
// beside a control while the mouse rests on it (IFlyOverHelpHandler).
//
// It is a window of its own above the owner's window, hidden until it is
// shown beside a control, and sized to its text. It never takes the focus
// or the mouse.
#pragma once

#include "ioc/IStaticText.hpp"

class IFlyText : public IStaticText {
public:
  IFlyText(unsigned long id, IWindow* owner);
  ~IFlyText() override;

  // Shows the text just below `control`, at its left edge; where the screen
  // ends there, above it. An empty text hides the window instead.
  IFlyText& showBeside(const IWindow& control, const char* text);
};
