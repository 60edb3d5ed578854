/*
 * Passes pointer messages on to a state object that works with the two help windows, the delays
 * and the string table offsets. Constructor, destructor and offset accessors reach that state
 * through onUiThread, while dispatchHandlerEvent uses it directly and so relies on being called on
 * that thread. Events are observed and never taken.
 */
#include "ioc/IFlyOverHelpHandler.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/IFlyText.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/private/FlyOverState.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/UiCallQueue.hpp"

#include <climits>

namespace {

int milliseconds(unsigned long value)
{
  // Capped, because a larger value, such as 3,000,000,000 with a 32-bit int, would not fit and
  // could turn into a negative delay.
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

IFlyOverHelpHandler::IFlyOverHelpHandler(IFlyText* flyText, IStaticText* longText, unsigned long initialDelay,
                                         unsigned long delay)
{
  // Either text may be null; its handle then stays a default one.
  const IWindowHandle flyHandle = flyText != nullptr ? flyText->handle() : IWindowHandle();
  const IWindowHandle longHandle = longText != nullptr ? longText->handle() : IWindowHandle();
  // The timer belongs to the user-interface thread.
  ioc::onUiThread([&] {
    state_ =
        std::make_unique<ioc::FlyOverState>(flyHandle, longHandle, milliseconds(initialDelay), milliseconds(delay));
  });
}

IFlyOverHelpHandler::~IFlyOverHelpHandler()
{
  // The state goes on the thread that its timer belongs to, instead of on whichever thread
  // destroys the handler.
  ioc::onUiThread([this] { state_.reset(); });
}

IFlyOverHelpHandler& IFlyOverHelpHandler::setFlyTextStringTableOffset(long offset)
{
  ioc::onUiThread([&] { state_->flyTextOffset = offset; });
  return *this;
}

IFlyOverHelpHandler& IFlyOverHelpHandler::setLongStringTableOffset(long offset)
{
  ioc::onUiThread([&] { state_->longTextOffset = offset; });
  return *this;
}

long IFlyOverHelpHandler::flyTextStringTableOffset() const
{
  return ioc::onUiThread<long>(0, [this] { return state_->flyTextOffset; });
}

long IFlyOverHelpHandler::longStringTableOffset() const
{
  return ioc::onUiThread<long>(0, [this] { return state_->longTextOffset; });
}

bool IFlyOverHelpHandler::dispatchHandlerEvent(IEvent& event)
{
  const unsigned long windowId = event.parameter1().number1();
  if (event.window() == nullptr) return false;
  switch (event.eventId()) {
  case ioc::controlPointerMessage: state_->mouseOver(event.window()->handle(), windowId); break;
  case ioc::mouseLeaveMessage: state_->mouseLeft(event.window()->handle(), windowId); break;
  default: break;
  }
  // False even after the state has acted, so that other handlers and the default processing still
  // get the event.
  return false;
}
