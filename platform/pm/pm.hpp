// The Presentation Manager calls that the program uses, with their types and
// constants, on the class library's windows.
//
// A window handle (HWND) is the opaque handle of a class library window
// (IWindow::handle); HWND_DESKTOP stands for the desktop. Message
// parameters are machine words: the MPFROM... helpers pack numbers into
// them and the ...FROMMP helpers take them out again.
#pragma once

#include "dos/os2types.hpp"
#include "ioc/IPointerHandle.hpp"
#include "ioc/IWindowHandle.hpp"

#include <cstdint>

using HWND = IWindowHandle::Value;
using MPARAM = void*;
using MRESULT = void*;
using BOOL = ULONG;
using HPOINTER = IPointerHandle::Value;

inline const HWND HWND_DESKTOP = reinterpret_cast<HWND>(IWindowHandle::desktopValue);

// --- Messages ------------------------------------------------------------------

inline constexpr ULONG WM_COMMAND = 0x0020;
inline constexpr ULONG WM_SYSCOMMAND = 0x0021;
inline constexpr ULONG WM_CONTROL = 0x0030;
inline constexpr ULONG WM_CONTROLPOINTER = 0x0038;

// The system command of the help manager's extended help (WM_SYSCOMMAND).
inline constexpr USHORT SC_HELPEXTENDED = 0x8014;

// The notification of a pressed button (WM_CONTROL, high half).
inline constexpr USHORT BN_CLICKED = 1;

// Sources of a command, in the low half of a command's second parameter.
inline constexpr USHORT CMDSRC_OTHER = 0;
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;

inline constexpr MPARAM MPVOID = nullptr;

inline MPARAM MPFROMSHORT(USHORT value) noexcept
{
  return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(value));
}
inline MPARAM MPFROM2SHORT(USHORT low, USHORT high) noexcept
{
  return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(low) | (static_cast<std::uintptr_t>(high) << 16));
}
inline MPARAM MPFROMLONG(ULONG value) noexcept
{
  return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(value));
}
inline USHORT SHORT1FROMMP(MPARAM parameter) noexcept
{
  return static_cast<USHORT>(reinterpret_cast<std::uintptr_t>(parameter) & 0xFFFF);
}
inline USHORT SHORT2FROMMP(MPARAM parameter) noexcept
{
  return static_cast<USHORT>((reinterpret_cast<std::uintptr_t>(parameter) >> 16) & 0xFFFF);
}
inline ULONG LONGFROMMP(MPARAM parameter) noexcept
{
  return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(parameter));
}

// Queues the message for the window and returns at once, also when called
// on another thread; the window's handlers get it on the user-interface
// thread after everything the calling thread queued before. FALSE when the
// handle names no window or the message loop has ended.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// --- Mouse pointer -------------------------------------------------------------

// System pointers, for WinQuerySysPointer.
inline constexpr LONG SPTR_ARROW = 1;
inline constexpr LONG SPTR_TEXT = 2;
inline constexpr LONG SPTR_WAIT = 3;
inline constexpr LONG SPTR_SIZE = 4;
inline constexpr LONG SPTR_MOVE = 5;
inline constexpr LONG SPTR_SIZENWSE = 6;
inline constexpr LONG SPTR_SIZENESW = 7;
inline constexpr LONG SPTR_SIZEWE = 8;
inline constexpr LONG SPTR_SIZENS = 9;
inline constexpr LONG SPTR_ILLEGAL = 18;

// The handle of a system pointer; `hwndDesktop` must be HWND_DESKTOP. With
// `copy` TRUE the platform would make a copy for the caller to change; the
// system pointers here never change, so the handle is the same either way
// and needs no release. The null handle for an id that names no system
// pointer or another window than the desktop.
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG id, BOOL copy);

// Shows the pointer at once, wherever the mouse is, until the mouse next
// moves over a window of the program, which then shows its own pointer or
// the one its pointer handler answers (IMouseHandler). The null handle hides
// the pointer. FALSE, and nothing changes, when `hwndDesktop` is not
// HWND_DESKTOP or the handle names no pointer. Any thread.
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER pointer);

// The pointer that shows now (see WinSetPointer); the null handle for
// another window than HWND_DESKTOP. Any thread.
HPOINTER WinQueryPointer(HWND hwndDesktop);

// --- Message boxes -------------------------------------------------------------

// Buttons (one of).
inline constexpr ULONG MB_OK = 0x0000;
inline constexpr ULONG MB_OKCANCEL = 0x0001;
inline constexpr ULONG MB_RETRYCANCEL = 0x0002;
inline constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
inline constexpr ULONG MB_YESNO = 0x0004;
inline constexpr ULONG MB_YESNOCANCEL = 0x0005;
inline constexpr ULONG MB_CANCEL = 0x0006;
inline constexpr ULONG MB_ENTER = 0x0007;
inline constexpr ULONG MB_ENTERCANCEL = 0x0008;
// Icons (one of).
inline constexpr ULONG MB_NOICON = 0x0000;
inline constexpr ULONG MB_ICONQUESTION = 0x0010;
inline constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
inline constexpr ULONG MB_ICONASTERISK = 0x0030;
inline constexpr ULONG MB_ICONHAND = 0x0040;
inline constexpr ULONG MB_QUERY = MB_ICONQUESTION;
inline constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
inline constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
inline constexpr ULONG MB_CRITICAL = MB_ICONHAND;
inline constexpr ULONG MB_ERROR = MB_ICONHAND;
// Default button (one of).
inline constexpr ULONG MB_DEFBUTTON1 = 0x0000;
inline constexpr ULONG MB_DEFBUTTON2 = 0x0100;
inline constexpr ULONG MB_DEFBUTTON3 = 0x0200;
// Modality and frame.
inline constexpr ULONG MB_APPLMODAL = 0x0000;
inline constexpr ULONG MB_SYSTEMMODAL = 0x1000;
inline constexpr ULONG MB_MOVEABLE = 0x4000;

// Answers: the button pressed, or MBID_ERROR when the box could not be shown
// or answered (its owner was destroyed, the message loop has ended).
inline constexpr ULONG MBID_OK = 1;
inline constexpr ULONG MBID_CANCEL = 2;
inline constexpr ULONG MBID_ABORT = 3;
inline constexpr ULONG MBID_RETRY = 4;
inline constexpr ULONG MBID_IGNORE = 5;
inline constexpr ULONG MBID_YES = 6;
inline constexpr ULONG MBID_NO = 7;
inline constexpr ULONG MBID_ENTER = 9;
inline constexpr ULONG MBID_ERROR = 0xFFFF;

// Shows a modal message box and answers the button pressed; any thread,
// blocking only the caller. The box belongs to `owner`, or to `parent` when
// there is no owner and the parent is not the desktop. A title of nullptr
// takes the owner's frame title. `id` is the box's window id; no window of
// the program looks at it.
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG id, ULONG style);

// The drawing calls of owner-drawn items.
#include "pm/pmgpi.hpp"
