// AmouseHandler: the mouse pointer over the main window's client area: the
// wait pointer while the frame is busy, the arrow otherwise.
//
// The frame attaches its one handler to its split client canvas and keeps
// it until the process ends. Pointer requests go to the window under the
// mouse and up through its parents until a handler takes them, so the
// handler answers for the whole client area: both views with their title
// lines, info lines and lists, and the split bar.
#pragma once

#include "ioc/IMouseHandler.hpp"

class MirelkanFrame;

class AmouseHandler : public IMouseHandler {
public:
  // `frame` is not owned.
  explicit AmouseHandler(MirelkanFrame* frame);
  ~AmouseHandler() override;

  MirelkanFrame* frame;

protected:
  // Sets the wait pointer while the frame's busy flag is set, else the
  // arrow; always answers true, so no other pointer is chosen.
  bool mousePointerChange(IMousePointerEvent& event) override;
};
