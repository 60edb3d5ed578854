// Internal to the class library: the message ids that the layer itself
// dispatches; the values are the Presentation Manager's.
#pragma once

namespace ioc {

inline constexpr unsigned long commandMessage = 0x0020;  // WM_COMMAND
inline constexpr unsigned long closeMessage = 0x0029;    // WM_CLOSE
// WM_CONTROLPOINTER: parameter 1 holds the id of the window under the mouse
// (low half), parameter 2 the pointer it would show by itself; the result
// is the pointer to show.
inline constexpr unsigned long controlPointerMessage = 0x0038;
// The library's own: the mouse has left the window. Parameter 1 holds the
// id of the window it left (low half). Like the pointer request it goes to
// that window and on up through its parents.
inline constexpr unsigned long mouseLeaveMessage = 0x0FF1;
// The library's own: the help window asks the window it is associated with
// for the tutorial (IHelpHandler::showTutorial); sent, no parameters. The
// result is 1 when a handler took the request.
inline constexpr unsigned long helpTutorialMessage = 0x0FF2;

}  // namespace ioc
