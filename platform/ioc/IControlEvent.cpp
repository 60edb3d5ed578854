/*
 * Builds a control's notification event as a copy of a general one.
 */
#include "ioc/IControlEvent.hpp"

IControlEvent::IControlEvent(const IEvent& event) noexcept : IEvent(event) {}

IControlEvent::~IControlEvent() = default;
