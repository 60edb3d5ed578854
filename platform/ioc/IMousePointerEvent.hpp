// IMousePointerEvent: a window is asked which mouse pointer it shows (the
// Presentation Manager's WM_CONTROLPOINTER), as the pointer handlers see it.
//
// The request is made whenever the mouse enters or moves over a window. It
// goes to the window under the mouse and, while no handler takes it, on to
// that window's parent and further up; so a handler attached to a canvas
// answers for every window inside it that has no handler of its own that
// takes the request. The pointer that the handler sets is shown over the
// window under the mouse from then on. When no handler takes it, the window
// shows its own pointer (the arrow, for most windows).
#pragma once

#include "ioc/IEvent.hpp"
#include "ioc/IPointerHandle.hpp"

class IMousePointerEvent : public IEvent {
public:
  explicit IMousePointerEvent(const IEvent& event) noexcept;
  ~IMousePointerEvent() override;

  // The id of the window under the mouse; window() is the window whose
  // handler is asked, that window or one that contains it.
  unsigned long windowId() const noexcept { return parameter1().number1(); }
  // The pointer that the window would show by itself.
  IPointerHandle defaultMousePointer() const noexcept;

  // Makes `pointer` the answer to the request.
  IMousePointerEvent& setMousePointer(const IPointerHandle& pointer);
  IPointerHandle mousePointer() const noexcept;
};
