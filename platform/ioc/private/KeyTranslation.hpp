// Internal to the class library: a Qt key event as the key message that the
// keyboard handlers take.
#pragma once

#include "ioc/IEventData.hpp"

class QKeyEvent;

namespace ioc {

struct KeyMessage {
  IEventParameter1 parameter1;
  IEventParameter2 parameter2;
};

KeyMessage keyMessageOf(const QKeyEvent& event);

}  // namespace ioc
