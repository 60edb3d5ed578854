/*
 * Builds a command event as a copy of a general one.
 */
#include "ioc/ICommandEvent.hpp"

ICommandEvent::ICommandEvent(const IEvent& event) noexcept : IEvent(event) {}

ICommandEvent::~ICommandEvent() = default;
