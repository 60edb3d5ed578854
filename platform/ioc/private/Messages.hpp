// Internal to the class library: the message ids that the layer itself
// dispatches; the values are the Presentation Manager's.
#pragma once

namespace ioc {

inline constexpr unsigned long commandMessage = 0x0020;  // WM_COMMAND
inline constexpr unsigned long closeMessage = 0x0029;    // WM_CLOSE

}  // namespace ioc
