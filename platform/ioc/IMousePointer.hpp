// IMousePointer: the mouse pointer that the desktop shows now.
//
// show puts a pointer up at once, wherever the mouse is; it stays until the
// mouse next moves over a window of the program, which then asks for its
// own pointer again (IMouseHandler). shown answers the pointer that shows
// now: the one that show put up, or the one that the window under the mouse
// answered its last pointer request with.
//
// Any thread; off the user-interface thread a call is carried out there while
// the caller waits.
#pragma once

#include "ioc/IPointerHandle.hpp"

class IMousePointer {
public:
  // False, and nothing changes, for a handle that names no pointer the
  // library knows. The null handle hides the pointer.
  static bool show(const IPointerHandle& pointer);
  static IPointerHandle shown();

  IMousePointer() = delete;
};
