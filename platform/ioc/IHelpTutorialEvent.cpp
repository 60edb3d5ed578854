/*
 * Adds no data of its own: the event is built from the general one it is given.
 */
#include "ioc/IHelpTutorialEvent.hpp"

IHelpTutorialEvent::IHelpTutorialEvent(const IEvent& event) noexcept : IEvent(event) {}

IHelpTutorialEvent::~IHelpTutorialEvent() = default;
