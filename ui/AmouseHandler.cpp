#include "ui/AmouseHandler.hpp"

#include "ioc/IMousePointerEvent.hpp"
#include "ioc/ISystemPointerHandle.hpp"
#include "ui/MirelkanFrame.hpp"

AmouseHandler::AmouseHandler(MirelkanFrame* frame) : IMouseHandler(), frame(frame) {}

AmouseHandler::~AmouseHandler() = default;

// The busy flag may be cleared by the scan thread at any moment; a stale
// read only shows the wrong pointer until the next request.
bool AmouseHandler::mousePointerChange(IMousePointerEvent& event)
{
  const bool busy = frame->busy.load() != 0;
  event.setMousePointer(ISystemPointerHandle(busy ? ISystemPointerHandle::wait : ISystemPointerHandle::arrow));
  return true;
}
