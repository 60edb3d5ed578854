#include "ioc/IHelpHandler.hpp"

#include "ioc/IHelpTutorialEvent.hpp"
#include "ioc/private/Messages.hpp"

IHelpHandler::IHelpHandler() = default;

IHelpHandler::~IHelpHandler() = default;

bool IHelpHandler::showTutorial(IHelpTutorialEvent&)
{
  return false;
}

bool IHelpHandler::dispatchHandlerEvent(IEvent& event)
{
  if (event.eventId() != ioc::helpTutorialMessage) return false;
  IHelpTutorialEvent tutorialEvent(event);
  if (!showTutorial(tutorialEvent)) return false;
  event.setResult(1);
  return true;
}
