// ISystemPointerHandle: the handle of one of the system's mouse pointers.
// The identifiers are the Presentation Manager's SPTR_ numbers. Any thread;
// a system pointer's handle is the same for the life of the process and
// needs no release.
#pragma once

#include "ioc/IPointerHandle.hpp"

class ISystemPointerHandle : public IPointerHandle {
public:
  enum Identifier : unsigned long {
    arrow = 1,     // SPTR_ARROW, the ordinary pointer
    text = 2,      // SPTR_TEXT, the I-beam over editable text
    wait = 3,      // SPTR_WAIT, the busy pointer
    size = 4,      // SPTR_SIZE, sizing in all directions
    move = 5,      // SPTR_MOVE
    sizeNWSE = 6,  // SPTR_SIZENWSE, the diagonal from upper left to lower right
    sizeNESW = 7,  // SPTR_SIZENESW
    sizeWE = 8,    // SPTR_SIZEWE, left and right (a vertical split bar)
    sizeNS = 9,    // SPTR_SIZENS, up and down
    illegal = 18,  // SPTR_ILLEGAL, the "not here" pointer
  };

  // The null handle for a number that names no system pointer.
  explicit ISystemPointerHandle(Identifier id) noexcept;

  // The identifier whose handle this is; 0 for any other handle.
  static unsigned long identifierOf(const IPointerHandle& handle) noexcept;
};
