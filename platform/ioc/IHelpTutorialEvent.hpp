// IHelpTutorialEvent: the help window asks the window it is associated with
// for the tutorial, which the help handlers attached there answer
// (IHelpHandler::showTutorial). IEvent::window is that window.
#pragma once

#include "ioc/IEvent.hpp"

class IHelpTutorialEvent : public IEvent {
public:
  explicit IHelpTutorialEvent(const IEvent& event) noexcept;
  ~IHelpTutorialEvent() override;
};
